// Reading and rewriting the game's two small text files, "settings" and "highscores".
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Dovorud/SavedFiles.h"

namespace RozoRuzavaZed {

// Neither file is ever this long; anything beyond it is treated as the end of the file, so a
// damaged or odd file (a device, a huge dump) cannot keep the reader busy or eat memory.
constexpr std::size_t kStoredFileLimit = 64 * 1024;

// The largest number read back from either file. It fits the signed counters that the game
// draws its digits from, so no value from a damaged file can turn negative on screen.
constexpr uint32_t kStoredNumberLimit = 0x7FFFFFFF;

// The whole file, up to the limit; whole turns false when the file goes on beyond it. A file
// that cannot be read stops the program with a message naming it, before anything else
// happens to it.
std::string ReadStoredFile(const char* file, bool& whole);

// Replaces the file's contents as a whole, through the one writer of the game's files: on the
// disk it is always either the old file or the new one, even after a power cut, and a link is
// followed to the file it leads to. The file must already exist and be a regular file; if not,
// or the write fails, the program stops with a message naming the file and the old contents
// stay as they were.
void RewriteStoredFile(const char* file, std::string_view contents);

// Keeps the file as it is now under "<file>.damaged", replacing an older copy, and says so on
// the console. When no copy can be made the program stops, so that nothing rewrites the file
// without its copy.
void KeepDamagedCopy(const char* file);

// Makes the file with these contents for a new player, on the disk with its folder. Answers
// false and touches nothing when something by that name is there already, even a link to
// nowhere; any other failure stops the program with a message naming the file, and leaves no
// part-written file behind.
bool CreateStoredFile(const char* file, std::string_view contents);

// What an update makes of the text it found in a file: the text to save in its place, and
// whether the found text was read whole; when not, it is kept aside first, as "<file>.damaged".
struct StoredUpdate {
  std::string text;
  bool readWhole = true;
};

// Reads the file, and saves what `update` makes of its text, all with the data folder's lock
// held: another copy of the game that saves the same file meanwhile waits, so that what each
// adds survives the other. `update` runs with the lock held and must neither save nor stop the
// game. A file that cannot be read or written stops the program as above. Once the file is
// saved, `alongside` runs, the lock still held, to save what goes with the file's new text; it
// must not stop the game.
void UpdateStoredFile(const char* file, const std::function<StoredUpdate(std::string_view text)>& update,
                      const std::function<void(const Dovorud::SaveLock& lock)>& alongside = {});

// Takes the next line off the text: the line without its end ("\n" or "\r\n").
std::string_view TakeLine(std::string_view& text);

// value in decimal, padded with spaces on the left to width characters; a longer number
// takes the room it needs.
std::string RightAligned(uint32_t value, std::size_t width);

// A read position in a stored file's text.
struct StoredText {
  std::string_view text;
  std::size_t pos = 0;
  // Set once the reader had to skip, cap or fall back on anything: the text was not read whole,
  // and writing it back in the game's own form would lose what it held.
  bool damaged = false;

  // Skips spaces, tabs, line ends and 0x1A, then takes the characters up to the next of
  // those (consuming that one) as a decimal number. Anything from the first non-digit on is
  // ignored, an over-long number stops at kStoredNumberLimit, and no number at all reads as 0;
  // each of these marks the text damaged. lineEnded tells whether the number was the last
  // thing on its line.
  uint32_t ReadNumber(bool& lineEnded);
  // Drops what is left of the current line, including its line end; answers whether that was
  // more than blanks.
  bool SkipRestOfLine();
  // The characters up to the end of the line, the end of the text or a 0x1A, at most
  // maxLength; a line end right after them is consumed. A longer name, whose rest is left to
  // the next read, marks the text damaged.
  std::string_view ReadName(std::size_t maxLength);
  // Marks the text damaged if anything but separators is left unread.
  void ExpectEnd();
};

}  // namespace RozoRuzavaZed

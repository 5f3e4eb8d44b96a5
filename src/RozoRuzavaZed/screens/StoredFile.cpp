/*
 * Wraps the Dovorud file calls for the game's small text files. Every write goes through
 * SaveLocked, which holds the folder's lock for the save and turns a FileError into a stop with a
 * message only after the lock is released. UpdateStoredFile does the read, the update, the
 * kept-aside copy, the save and the work alongside in one locked pass. The rest is a small reader:
 * TakeLine, and StoredText, which moves pos through the text and sets damaged for anything it had
 * to skip, cap or fall back on.
 */
#include "RozoRuzavaZed/screens/StoredFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "Dovorud/Dovorud.h"
#include "Dovorud/SavedFiles.h"

namespace RozoRuzavaZed {

namespace {

constexpr char kEndOfText = 0x1A;

// 0x1A counts as a separator, so text that ends in it reads as having ended.
bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == kEndOfText; }

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == kEndOfText; }

// Where the file is, in full and through any links, for the player to find it.
std::string PlaceOf(const std::string& file) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(file, error);
  // If absolute fails, the name is shown as given; if weakly_canonical fails, the absolute path is
  // shown.
  if (error) return file;
  const std::filesystem::path found = std::filesystem::weakly_canonical(absolute, error);
  return (error ? absolute : found).string();
}

// The words of a stop over a file: what failed, where the file is and what the player can do,
// in lines short enough for a message box.
std::string WordsFor(const Dovorud::FileError& error) {
  // A failure to open or read, or a non-regular file, is something in the way that the player can
  // move; any other failure is treated as a failed write, with advice about space and permissions.
  const bool inTheWay = std::strcmp(error.failed, "open") == 0 || std::strcmp(error.failed, "read") == 0 ||
                        error.reason == Dovorud::kNotARegularFile;
  return std::string("cannot ") + error.failed + " the file \"" + error.file + "\": " + error.reason +
         "\nThe file is " + PlaceOf(error.file) + ".\n" +
         (inTheWay ? "Make it a file you can read and write, or move it away\n"
                     "for the game to start a new one, then start the game again."
                   : "Free some space on its disk, or make its folder writable for you,\n"
                     "then start the game again.");
}

void StopIfFailed(const Dovorud::FileError& error) {
  if (error) Dovorud::StopForPlayer(WordsFor(error));
}

std::string DamagedCopyOf(const char* file) { return std::string(file) + ".damaged"; }

void SayKeptAside(const char* file) {
  std::fprintf(stderr, "ZANDoPLEX: the file \"%s\" could not be read whole; it is kept as it was in \"%s\".\n", file,
               DamagedCopyOf(file).c_str());
}

// Runs save with the lock of the file's folder held, and stops the game over what failed only
// once the lock is let go: the window's own file is saved on the way out, under the same lock.
template <typename Save>
void SaveLocked(const char* file, Save save) {
  Dovorud::FileError error;
  {
    // The inner block ends the lock's life before StopIfFailed runs.
    const Dovorud::SaveLock lock(Dovorud::LockFolderOf(file));
    error = save(lock);
  }
  StopIfFailed(error);
}

}  // namespace

std::string ReadStoredFile(const char* file, bool& whole) {
  std::string text;
  StopIfFailed(Dovorud::ReadFile(file, kStoredFileLimit, text, whole));
  return text;
}

void RewriteStoredFile(const char* file, std::string_view contents) {
  SaveLocked(file, [&](const Dovorud::SaveLock& lock) { return Dovorud::SaveFile(lock, file, contents); });
}

void KeepDamagedCopy(const char* file) {
  SaveLocked(file,
             [&](const Dovorud::SaveLock& lock) { return Dovorud::SaveCopy(lock, file, DamagedCopyOf(file).c_str()); });
  SayKeptAside(file);
}

bool CreateStoredFile(const char* file, std::string_view contents) {
  bool made = false;
  // made stays false when something by that name is already there.
  SaveLocked(file, [&](const Dovorud::SaveLock& lock) { return Dovorud::SaveNewFile(lock, file, contents, made); });
  return made;
}

void UpdateStoredFile(const char* file, const std::function<StoredUpdate(std::string_view text)>& update,
                      const std::function<void(const Dovorud::SaveLock& lock)>& alongside) {
  SaveLocked(file, [&](const Dovorud::SaveLock& lock) {
    std::string text;
    bool whole = false;
    // The read happens under the same lock as the save, so no other copy can write in between.
    Dovorud::FileError error = Dovorud::ReadFile(file, kStoredFileLimit, text, whole);
    if (error) return error;
    const StoredUpdate next = update(text);
    // The copy is made when the file ran past kStoredFileLimit or update found damage, and always
    // before the overwrite; if the copy fails, the file is left as it was.
    if (!whole || !next.readWhole) {
      error = Dovorud::SaveCopy(lock, file, DamagedCopyOf(file).c_str());
      if (error) return error;
      SayKeptAside(file);
    }
    error = Dovorud::SaveFile(lock, file, next.text);
    // alongside runs only after the save succeeded.
    if (!error && alongside) alongside(lock);
    return error;
  });
}

std::string_view TakeLine(std::string_view& text) {
  // A last line without '\n' is taken whole, and text becomes empty.
  const std::size_t end = std::min(text.find('\n'), text.size());
  std::string_view line = text.substr(0, end);
  text.remove_prefix(std::min(end + 1, text.size()));
  // This also handles "\r\n" endings.
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

std::string RightAligned(uint32_t value, std::size_t width) {
  std::string digits = std::to_string(value);
  // E.g. 3 at width 2 gives " 3", and 123 gives "123".
  if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

uint32_t StoredText::ReadNumber(bool& lineEnded) {
  while (pos < text.size() && IsSeparator(text[pos])) ++pos;
  uint32_t value = 0;
  bool digits = true;
  const std::size_t start = pos;
  while (pos < text.size() && !IsSeparator(text[pos])) {
    const char c = text[pos++];
    // After a non-digit the rest of the word is still consumed but ignored: "12ab" reads as 12.
    if (c < '0' || c > '9') digits = false;
    if (!digits) continue;
    const uint32_t digit = static_cast<uint32_t>(c - '0');
    // Caps before value * 10 + digit could exceed the limit. E.g. 214748364 followed by 8:
    // (2147483647 - 8) / 10 = 214748363 is smaller, so the value stays at the limit, as it does
    // for any further digits.
    if (value > (kStoredNumberLimit - digit) / 10) {
      value = kStoredNumberLimit;
      damaged = true;
    } else {
      value = value * 10 + digit;
    }
  }
  if (!digits || pos == start) damaged = true;
  // Only a '\r' or '\n' separator, or the end of the text, ends the line; of "\r\n" just the '\r'
  // is consumed, and the next read skips the '\n'.
  lineEnded = pos >= text.size() || IsLineEnd(text[pos]);
  if (pos < text.size()) ++pos;
  return value;
}

bool StoredText::SkipRestOfLine() {
  bool more = false;
  for (; pos < text.size() && !IsLineEnd(text[pos]); ++pos) {
    if (!IsBlank(text[pos])) more = true;
  }
  // Consumes "\r\n", a lone "\n" or a lone "\r".
  if (pos < text.size() && text[pos] == '\r') ++pos;
  if (pos < text.size() && text[pos] == '\n') ++pos;
  return more;
}

std::string_view StoredText::ReadName(std::size_t maxLength) {
  const std::size_t start = pos;
  while (pos < text.size() && pos - start < maxLength && !IsLineEnd(text[pos]) && text[pos] != kEndOfText) {
    ++pos;
  }
  const std::string_view name = text.substr(start, pos - start);
  if (pos < text.size() && IsLineEnd(text[pos])) {
    SkipRestOfLine();
  } else if (pos < text.size() && text[pos] != kEndOfText) {
    damaged = true;
  }
  return name;
}

void StoredText::ExpectEnd() {
  // Only looks; pos is not moved.
  if (std::any_of(text.begin() + static_cast<std::ptrdiff_t>(pos), text.end(),
                  [](char c) { return !IsSeparator(c); })) {
    damaged = true;
  }
}

}  // namespace RozoRuzavaZed

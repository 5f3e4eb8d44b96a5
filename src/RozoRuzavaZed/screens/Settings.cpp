/*
 * Reads and writes the three settings (game mode, sound, music) as three lines, each a
 * right-aligned number, a blank and a label, ending in "\r\n". LoadSettings reads them inside
 * UpdateStoredFile, under the data folder's lock, into the globals, then writes them straight back
 * in SettingsText's layout; a read that found damage first has the file kept aside. WrSettings and
 * CreateDefaultSettings build the same text.
 */
#include "RozoRuzavaZed/screens/Settings.h"

#include <string>
#include <string_view>

#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/StoredFile.h"

namespace RozoRuzavaZed {

namespace {

// Values 1..4 need one digit, so each is written as " 3" and the labels line up.
constexpr std::size_t kValueWidth = 2;

// One line: its number, and the label after it, which nothing reads. The screens pick
// pictures by these values, so anything but 1..4 falls back to the default.
int32_t ReadSettingLine(StoredText& in, int32_t fallback) {
  bool lineEnded = false;
  const uint32_t value = in.ReadNumber(lineEnded);
  // ReadNumber has already consumed the character after the number; only when that was not a line
  // end is the label left to skip.
  if (!lineEnded) in.SkipRestOfLine();
  // A 0 or 5 here marks the text damaged, so LoadSettings keeps the file aside before writing the
  // fallback back.
  if (value >= 1 && value <= 4) return static_cast<int32_t>(value);
  in.damaged = true;
  return fallback;
}

void AppendSettingLine(std::string& text, int32_t value, std::string_view label) {
  text += RightAligned(static_cast<uint32_t>(value), kValueWidth);
  text += ' ';
  text += label;
  text += "\r\n";
}

}  // namespace

bool ReadSettingsText(std::string_view text) {
  StoredText in{text};
  gGameMode = ReadSettingLine(in, kDefaultGameMode);
  gSoundCheck = ReadSettingLine(in, kDefaultLevel);
  gMusicCheck = ReadSettingLine(in, kDefaultLevel);
  // Text after the third line, such as a fourth setting, counts as damage.
  in.ExpectEnd();
  return !in.damaged;
}

void WrSettings() { RewriteStoredFile(kSettingsFile, SettingsText(gGameMode, gSoundCheck, gMusicCheck)); }

bool CreateDefaultSettings() {
  return CreateStoredFile(kSettingsFile, SettingsText(kDefaultGameMode, kDefaultLevel, kDefaultLevel));
}

std::string SettingsText(int32_t gameMode, int32_t soundCheck, int32_t musicCheck) {
  std::string text;
  AppendSettingLine(text, gameMode, "Game Mode");
  AppendSettingLine(text, soundCheck, "Sound Volume");
  AppendSettingLine(text, musicCheck, "Music Volume");
  return text;
}

void LoadSettings() {
  UpdateStoredFile(kSettingsFile, [](std::string_view text) {
    const bool whole = ReadSettingsText(text);
    return StoredUpdate{SettingsText(gGameMode, gSoundCheck, gMusicCheck), whole};
  });
}

}  // namespace RozoRuzavaZed

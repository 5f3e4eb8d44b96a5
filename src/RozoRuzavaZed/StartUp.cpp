/*
 * Runs the game module's start-up once per window: pictures first, then the audio system, sounds
 * and songs, then the board's layout and colours, then the player's files. A flag guards the whole
 * run, and ForgetStartUp clears it so the next call runs everything again.
 */
#include "RozoRuzavaZed/StartUp.h"

#include <cstdio>
#include <filesystem>

#include "Music/Music.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/Assets.h"
#include "RozoRuzavaZed/screens/HighscoreTable.h"
#include "RozoRuzavaZed/screens/Preferences.h"
#include "RozoRuzavaZed/screens/Settings.h"
#include "RozoRuzavaZed/view/Geometry.h"

namespace RozoRuzavaZed {

namespace {

bool gInitialised = false;

// Prints the file's absolute path, or the bare name when that path cannot be formed.
void SayCreated(const char* file, const char* with) {
  std::error_code error;
  const std::filesystem::path where = std::filesystem::absolute(file, error);
  std::printf("Created %s with %s.\n", error ? file : where.c_str(), with);
}

}  // namespace

void InitRozoRuzavaZed() {
  if (gInitialised) {
    return;
  }
  gInitialised = true;

  // Pictures come first, before any window exists.
  LoadBitmapsCube();
  // A failed audio start is reported but not fatal, and start-up goes on either way.
  if (Music::InitMusic()) {
    std::fputs("Music system initialized.\n\n", stdout);
  } else {
    std::fputs("Error while initializing music system!\n\n", stdout);
  }
  std::fflush(stdout);
  LoadSoundsCube();
  LoadSongsCube();

  MakeGameField();
  // Every square starts empty, once MakeGameField has laid the board out.
  for (auto& row : gGamefld) {
    for (auto& square : row) {
      square.clr = kEmptyColour;
    }
  }
  gStart = Point3D{680.0f, 280.0f, 0.0f};

  // The files in the game's own layout from now on.
  LoadSettings();
  LoadPreferences();
  LoadHighscores();
}

void CreateMissingPlayerFiles() {
  if (CreateDefaultSettings()) SayCreated("settings", "the default settings");
  if (CreateEmptyHighscores()) SayCreated("highscores", "empty tables");
  if (CreateDefaultPreferences()) SayCreated("preferences", "the default preferences");
  std::fflush(stdout);
}

void ForgetStartUp() { gInitialised = false; }

}  // namespace RozoRuzavaZed

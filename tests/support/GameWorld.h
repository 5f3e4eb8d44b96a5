// An in-process game world: a private data folder with "settings", "preferences" and
// "highscores", the build's pictures and sounds, the virtual platform and the fake audio
// installed, the start-up done and the window open with buffering on, as main leaves things
// before the title screen.
#pragma once

#include <cstdint>
#include <vector>

#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/Settings.h"
#include "support/FakeAudio.h"
#include "support/TempFolder.h"
#include "support/VirtualPlatform.h"

// The game's own defaults unless told otherwise.
struct WorldSettings {
  int32_t mode = RozoRuzavaZed::kDefaultGameMode;
  int32_t sound = RozoRuzavaZed::kDefaultLevel;
  int32_t music = RozoRuzavaZed::kDefaultLevel;
  bool symbols = false;
};

// The buffer's pixels of a w x h block with its top-left corner at (x, y), row by row.
std::vector<uint32_t> ReadBlock(int32_t x, int32_t y, int32_t w, int32_t h);

// What the picture looks like when drawn alone at (x, y) over a black buffer: the block it
// covers, w x h. Clears the buffer.
std::vector<uint32_t> PictureAlone(uint32_t picture, int32_t x, int32_t y, int32_t w, int32_t h);

// Paints the whole buffer black.
void ClearBuffer();

// The seven base colours in table order, as a cube's colour queue.
RozoRuzavaZed::Arr<uint32_t, 1, 7> BaseColourQueue();

class GameWorld {
 public:
  // With `outside` the game runs on that platform instead (benchmarks use real time), and with
  // `outsideAudio` it plays through that back end.
  explicit GameWorld(WorldSettings settings = {}, Dovorud::Platform* outside = nullptr,
                     Music::AudioBackend* outsideAudio = nullptr);
  ~GameWorld();
  GameWorld(const GameWorld&) = delete;
  GameWorld& operator=(const GameWorld&) = delete;

  VirtualPlatform platform;
  Music::FakeAudio audio;
  // The data folder, also the working folder while the world lives.
  WorkingFolder folder;
};

/*
 * Builds the world in a fixed order. The members come first: the virtual platform, the fake audio,
 * then the working folder, which makes a temporary folder current. Then come the data files, the
 * asset folder, the installed platform and audio, the start-up and the window. The destructor body
 * runs before the members go, so the window is closed while the platform still lives.
 */
#include "support/GameWorld.h"

#include "Dovorud/Dovorud.h"
#include "Dovorud/Platform.h"
#include "Music/AudioBackend.h"
#include "RozoRuzavaZed/Picture.h"
#include "RozoRuzavaZed/StartUp.h"
#include "RozoRuzavaZed/rules/Colours.h"
#include "RozoRuzavaZed/screens/Assets.h"

GameWorld::GameWorld(WorldSettings settings, Dovorud::Platform* outside, Music::AudioBackend* outsideAudio) {
  // Written before InitRozoRuzavaZed runs, into the working folder, under the bare names the game
  // uses.
  folder.Write("settings", RozoRuzavaZed::SettingsText(settings.mode, settings.sound, settings.music));
  folder.Write("preferences", settings.symbols ? "symbols = on\n" : "symbols = off\n");
  folder.Write("highscores", "0\r\n");
  RozoRuzavaZed::SetAssetFolder(ZANDOPLEX_BUILD_DIR);

  // An outside platform replaces the member one, which installed itself when it was built.
  Dovorud::InstallPlatform(outside != nullptr ? *outside : platform);
  Music::InstallAudioBackend(outsideAudio != nullptr ? *outsideAudio : audio);
  RozoRuzavaZed::ForgetStartUp();
  RozoRuzavaZed::InitRozoRuzavaZed();
  Dovorud::Window("ZANDoPLEX", RozoRuzavaZed::PICTURE_WIDTH, RozoRuzavaZed::PICTURE_HEIGHT);
  Dovorud::SetBuffering(true);
}

GameWorld::~GameWorld() {
  Dovorud::KillWindow();
  RozoRuzavaZed::SetAssetFolder({});
}

std::vector<uint32_t> ReadBlock(int32_t x, int32_t y, int32_t w, int32_t h) {
  std::vector<uint32_t> block;
  block.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
  // Row by row: the pixel at (col, row) lands at index (row - y) * w + (col - x).
  for (int32_t row = y; row < y + h; ++row) {
    for (int32_t col = x; col < x + w; ++col) {
      block.push_back(Dovorud::ReadPixel(col, row));
    }
  }
  return block;
}

void ClearBuffer() {
  Dovorud::Rectangle(0, 0, RozoRuzavaZed::PICTURE_WIDTH, RozoRuzavaZed::PICTURE_HEIGHT, 0x000000, true);
}

std::vector<uint32_t> PictureAlone(uint32_t picture, int32_t x, int32_t y, int32_t w, int32_t h) {
  // Cleared first, so pixels the picture leaves undrawn read black.
  ClearBuffer();
  Dovorud::DrawBitmap(picture, x, y);
  return ReadBlock(x, y, w, h);
}

RozoRuzavaZed::Arr<uint32_t, 1, 7> BaseColourQueue() {
  RozoRuzavaZed::Arr<uint32_t, 1, 7> queue;
  for (int i = 1; i <= 7; ++i) {
    // The queue is indexed 1 to 7, so entry i holds colour i - 1.
    queue[i] = RozoRuzavaZed::CARDtoCLR(static_cast<uint32_t>(i - 1));
  }
  return queue;
}

// The ways out that must not lose what the player did or leave them guessing: the saves a
// window close runs first, and the stop that shows the player why the game cannot go on.
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "Dovorud/Dovorud.h"
#include "Dovorud/Platform.h"
#include "Layer.h"

namespace Dovorud {
namespace {

// Game thread only, oldest first.
std::vector<const std::function<void()>*> savesOnClose;

}  // namespace

SaveOnClose::SaveOnClose(std::function<void()> work) : save(std::move(work)) { savesOnClose.push_back(&save); }

SaveOnClose::~SaveOnClose() { std::erase(savesOnClose, &save); }

void Layer::RunSavesOnClose() {
  const std::vector<const std::function<void()>*> saves = std::exchange(savesOnClose, {});
  for (auto save = saves.rbegin(); save != saves.rend(); ++save) (**save)();
}

void StopForPlayer(const std::string& words) {
  std::fprintf(stderr, "ZANDoPLEX: %s\n", words.c_str());
  // The platform that had the window shows the box, after the window has gone.
  Platform& platform = Layer::CurrentPlatform();
  KillWindow();
  platform.ShowMessage(words);
  EndProgram(EXIT_FAILURE);
}

}  // namespace Dovorud

// The ways out of the game, which must not lose what the player did, leave them guessing or
// leave a thread of the game running: the saves a window close runs first, what stops before
// the process ends, and the stop that shows the player why the game cannot go on.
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
std::vector<const std::function<void()>*> stopsAtEnd;

// The latest first. Each is taken out before it runs, so that one that ends the program itself
// ends it once.
void RunStopsAtEnd() {
  while (!stopsAtEnd.empty()) {
    const std::function<void()>* stop = stopsAtEnd.back();
    stopsAtEnd.pop_back();
    (*stop)();
  }
}

}  // namespace

SaveOnClose::SaveOnClose(std::function<void()> work) : save(std::move(work)) { savesOnClose.push_back(&save); }

SaveOnClose::~SaveOnClose() { std::erase(savesOnClose, &save); }

void Layer::RunSavesOnClose() {
  const std::vector<const std::function<void()>*> saves = std::exchange(savesOnClose, {});
  for (auto save = saves.rbegin(); save != saves.rend(); ++save) (**save)();
}

AtProgramEnd::AtProgramEnd(std::function<void()> stopIt) : stop(std::move(stopIt)) { stopsAtEnd.push_back(&stop); }

AtProgramEnd::~AtProgramEnd() { std::erase(stopsAtEnd, &stop); }

void EndProgram(int status) {
  RunStopsAtEnd();
  // With the other threads gone, ending the process races nothing of ours.
  KillWindow();
  std::exit(status);
}

void StopForPlayer(const std::string& words) {
  std::fprintf(stderr, "ZANDoPLEX: %s\n", words.c_str());
  // The sound ends with the game, not while the player reads the box.
  RunStopsAtEnd();
  // The platform that had the window shows the box, after the window has gone.
  Platform& platform = Layer::CurrentPlatform();
  KillWindow();
  platform.ShowMessage(words);
  EndProgram(EXIT_FAILURE);
}

}  // namespace Dovorud

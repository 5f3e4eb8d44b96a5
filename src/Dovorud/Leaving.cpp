// The way out that must not lose what the player did: the saves a window close runs first.
#include <utility>
#include <vector>

#include "Dovorud/Dovorud.h"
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

}  // namespace Dovorud

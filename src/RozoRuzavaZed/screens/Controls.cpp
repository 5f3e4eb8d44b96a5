/*
 * Keeps the action-to-key choices in the window layer, keyed by each action's virtual key, and
 * reads and writes them by key code for the preferences file.
 */
#include "RozoRuzavaZed/screens/Controls.h"

#include "Dovorud/Keys.h"
#include "RozoRuzavaZed/view/StatusDisplay.h"

namespace RozoRuzavaZed {

namespace {

// The actions read from the file so far.
std::array<bool, kActions.size()> gRead{};

}  // namespace

void ChooseDefaultKeys() {
  for (std::size_t action = 0; action < kActions.size(); ++action) {
    ChooseActionKey(action, Dovorud::KeyPositionOf(kActions[action].defaultKey));
  }
}

uint32_t ActionKey(std::size_t action) { return Dovorud::ChosenKey(kActions[action].virtualKey); }

void ChooseActionKey(std::size_t action, uint32_t position) {
  Dovorud::ChooseKey(kActions[action].virtualKey, position);
}

void StartReadingKeys() { gRead = {}; }

bool ReadActionKey(std::size_t action, std::string_view code) {
  const uint32_t position = Dovorud::KeyPositionOf(code);
  // A code that names no key a player may choose is refused before anything changes.
  if (!Dovorud::KeyCanBeChosen(position)) return false;
  for (std::size_t other = 0; other < kActions.size(); ++other) {
    // Only actions already read since StartReadingKeys count as a clash; a key that an unread
    // action still holds is taken over, and ChooseActionKey hands that action this one's key.
    if (other != action && gRead[other] && ActionKey(other) == position) return false;
  }
  ChooseActionKey(action, position);
  gRead[action] = true;
  return true;
}

std::string_view ActionKeyCode(std::size_t action) { return Dovorud::KeyCodeOf(ActionKey(action)); }

std::string ActionKeyName(std::size_t action) {
  const uint32_t position = ActionKey(action);
  std::string name = Dovorud::KeyName(position);
  return CanDrawString(name) ? name : std::string(Dovorud::UsKeyName(position));
}

bool PauseKeyAlsoPauses() {
  for (std::size_t action = 0; action < kActions.size(); ++action) {
    if (ActionKey(action) == Dovorud::KeyAt::PAUSE) return false;
  }
  return true;
}

}  // namespace RozoRuzavaZed

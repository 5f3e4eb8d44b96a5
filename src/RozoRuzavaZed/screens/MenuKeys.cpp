/*
 * Turns key presses into menu commands and moves a focus over items 1..count. NextMenuCommand
 * drains the waiting presses, applying Next and Previous to the focus itself and handing back the
 * first other command; StartMenu resets the focus and throws away earlier presses and pointer
 * moves before the first pass.
 */
#include "RozoRuzavaZed/screens/MenuKeys.h"

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

MenuCommand MenuCommandOf(uint32_t key) {
  switch (key) {
    case Dovorud::VK_DOWN:
      return MENU_NEXT;
    case Dovorud::VK_TAB:
      return Dovorud::KeyDown(Dovorud::VK_SHIFT) ? MENU_PREVIOUS : MENU_NEXT;
    case Dovorud::VK_UP:
      return MENU_PREVIOUS;
    case Dovorud::VK_LEFT:
      return MENU_LEFT;
    case Dovorud::VK_RIGHT:
      return MENU_RIGHT;
    case Dovorud::VK_RETURN:
    case Dovorud::VK_SPACE:
      return MENU_ACTIVATE;
    case Dovorud::VK_ESCAPE:
      return MENU_LEAVE;
    default:
      return MENU_NONE;
  }
}

void StartMenu(MenuFocus& focus) {
  focus.item = 1;
  Dovorud::FlushKeys();
  // The answer is dropped, so the next PointerMoved reports only moves made from now on.
  Dovorud::MouseMoved();
}

void StepFocus(MenuFocus& focus, int32_t step) {
  // Adding count keeps the remainder non-negative, since % can be negative here: count 5, item 1,
  // step -1 gives (-1 % 5 + 5) % 5 + 1 = 5, the last item.
  focus.item = ((focus.item - 1 + step) % focus.count + focus.count) % focus.count + 1;
}

MenuCommand NextMenuCommand(MenuFocus& focus) {
  uint32_t key = 0;
  // Presses that map to MENU_NONE are consumed and skipped.
  while (Dovorud::ReadKey(key)) {
    const MenuCommand command = MenuCommandOf(key);
    if (command == MENU_NEXT) {
      StepFocus(focus, 1);
    } else if (command == MENU_PREVIOUS) {
      StepFocus(focus, -1);
    } else if (command != MENU_NONE) {
      return command;
    }
  }
  return MENU_NONE;
}

bool PointerMoved() {
  // The news first: the position read after it is at least as new as the move.
  const bool moved = Dovorud::MouseMoved();
  Dovorud::MousePos(gMouseX, gMouseY);
  return moved;
}

}  // namespace RozoRuzavaZed

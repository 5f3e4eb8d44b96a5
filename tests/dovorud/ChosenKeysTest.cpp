// Keys by their place on the keyboard: the keys the player chose answer the game's questions,
// whatever the layout types on them, while the menus and the name entry keep what the layout
// types; and the keys' names. Positions are the USB HID usages of the keys.
#include <gtest/gtest.h>

#include <vector>

#include "Dovorud/Dovorud.h"
#include "Dovorud/Keys.h"
#include "Dovorud/Platform.h"
#include "SdlEvents.h"
#include "SdlEventsOf.h"
#include "support/VirtualPlatform.h"

namespace {

using Dovorud::KeyboardKey;
namespace At = Dovorud::KeyAt;

constexpr uint32_t kSemicolonAt = 0x33;
constexpr uint32_t kKeypad8At = 0x60;

std::vector<uint32_t> DrainKeys() {
  std::vector<uint32_t> keys;
  uint32_t k = 0;
  while (Dovorud::ReadKey(k)) keys.push_back(k);
  return keys;
}

TEST(ChosenKeys, AChosenKeyAnswersItsQuestionAndNoOther) {
  VirtualPlatform platform;
  Dovorud::ChooseKey(Dovorud::VK_LEFT, At::A);
  const KeyboardKey a{At::A, 'A'};
  platform.Hold(a);
  EXPECT_TRUE(Dovorud::KeyDown(Dovorud::VK_LEFT));
  EXPECT_FALSE(Dovorud::KeyDown('A'));
  // The menus and the name entry still get the letter.
  EXPECT_EQ(DrainKeys(), std::vector<uint32_t>{'A'});
  platform.Release(a);
  EXPECT_FALSE(Dovorud::KeyDown(Dovorud::VK_LEFT));

  const KeyboardKey leftArrow{At::LEFT, Dovorud::VK_LEFT};
  platform.Hold(leftArrow);
  EXPECT_FALSE(Dovorud::KeyDown(Dovorud::VK_LEFT));
  EXPECT_EQ(DrainKeys(), std::vector<uint32_t>{Dovorud::VK_LEFT});
  platform.Release(leftArrow);

  // A swipe or a page button has no place, and a pad holds what it stands for.
  platform.Hold(Dovorud::VK_LEFT);
  EXPECT_TRUE(Dovorud::KeyDown(Dovorud::VK_LEFT));
  platform.Release(Dovorud::VK_LEFT);
  Dovorud::InputPadKey(Dovorud::VK_LEFT, true);
  EXPECT_TRUE(Dovorud::KeyDown(Dovorud::VK_LEFT));
  Dovorud::InputPadKey(Dovorud::VK_LEFT, false);
  EXPECT_FALSE(Dovorud::KeyDown(Dovorud::VK_LEFT));
}

// On a French keyboard the key in the place of a US W types Z.
TEST(ChosenKeys, ArePlacesWhateverTheLayoutTypesThere) {
  VirtualPlatform platform;
  Dovorud::ChooseKey(Dovorud::VK_UP, At::W);
  platform.Hold(KeyboardKey{At::W, 'Z'});
  EXPECT_TRUE(Dovorud::KeyDown(Dovorud::VK_UP));
  EXPECT_FALSE(Dovorud::KeyDown('Z'));
  EXPECT_EQ(DrainKeys(), std::vector<uint32_t>{'Z'});
}

TEST(ChosenKeys, AKeyTakenFromAnotherQuestionSwapsWithIt) {
  VirtualPlatform platform;
  Dovorud::ChooseKey(Dovorud::VK_LEFT, At::LEFT);
  Dovorud::ChooseKey(Dovorud::VK_UP, At::UP);
  Dovorud::ChooseKey(Dovorud::VK_LEFT, At::UP);
  EXPECT_EQ(Dovorud::ChosenKey(Dovorud::VK_LEFT), At::UP);
  EXPECT_EQ(Dovorud::ChosenKey(Dovorud::VK_UP), At::LEFT);
  // A free key takes no other's place.
  Dovorud::ChooseKey(Dovorud::VK_LEFT, At::A);
  EXPECT_EQ(Dovorud::ChosenKey(Dovorud::VK_LEFT), At::A);
  EXPECT_EQ(Dovorud::ChosenKey(Dovorud::VK_UP), At::LEFT);
  // Taken from a question that had none before: the other is the layout's again.
  Dovorud::ChooseKey(Dovorud::VK_P, At::A);
  EXPECT_EQ(Dovorud::ChosenKey(Dovorud::VK_P), At::A);
  EXPECT_EQ(Dovorud::ChosenKey(Dovorud::VK_LEFT), 0u);
  platform.Hold(KeyboardKey{At::LEFT, Dovorud::VK_LEFT});
  EXPECT_TRUE(Dovorud::KeyDown(Dovorud::VK_UP));
  EXPECT_FALSE(Dovorud::KeyDown(Dovorud::VK_LEFT));
}

TEST(ChosenKeys, AreForgottenWithTheLayerButNotWithTheWindow) {
  VirtualPlatform platform;
  Dovorud::ChooseKey(Dovorud::VK_ESCAPE, At::W);
  Dovorud::InputKeyCharacter(At::W, "z");
  Dovorud::InputWindowClosed();
  EXPECT_EQ(Dovorud::ChosenKey(Dovorud::VK_ESCAPE), At::W);
  EXPECT_EQ(Dovorud::KeyName(At::W), "Z");
  Dovorud::ResetLayer();
  EXPECT_EQ(Dovorud::ChosenKey(Dovorud::VK_ESCAPE), 0u);
  EXPECT_EQ(Dovorud::KeyName(At::W), "W");
}

TEST(KeyPresses, TellThePlaceAndComeAlsoForKeysWithoutAVirtualKey) {
  VirtualPlatform platform;
  const KeyboardKey semicolon{kSemicolonAt, 0};
  platform.Hold(semicolon);
  platform.Release(semicolon);
  EXPECT_TRUE(DrainKeys().empty());
  platform.Hold(semicolon);
  platform.Hold(KeyboardKey{At::W, 'Z'});
  Dovorud::InputPadKey(Dovorud::VK_RETURN, true);
  Dovorud::KeyPress press;
  ASSERT_TRUE(Dovorud::ReadKeyPress(press));
  EXPECT_EQ(press.virtualKey, 0u);
  EXPECT_EQ(press.position, kSemicolonAt);
  ASSERT_TRUE(Dovorud::ReadKeyPress(press));
  EXPECT_EQ(press.virtualKey, uint32_t{'Z'});
  EXPECT_EQ(press.position, At::W);
  ASSERT_TRUE(Dovorud::ReadKeyPress(press));
  EXPECT_EQ(press.virtualKey, Dovorud::VK_RETURN);
  EXPECT_EQ(press.position, 0u);
  EXPECT_FALSE(Dovorud::ReadKeyPress(press));
  // Nobody asks about a key without a virtual key.
  EXPECT_FALSE(Dovorud::KeyDown(0));
}

TEST(KeyNames, AreTheLayoutsCharacterOrTheKeysOwnName) {
  VirtualPlatform platform;
  const struct {
    uint32_t position;
    const char* name;
  } names[] = {{At::UP, "UP ARROW"}, {At::ESCAPE, "ESC"}, {At::P, "P"}, {kSemicolonAt, ";"}, {kKeypad8At, "KEYPAD 8"},
               {0xE1, "LEFT SHIFT"}, {0x2C, "SPACE"},     {0, ""},      {0xFF, ""}};
  for (const auto& n : names) EXPECT_EQ(Dovorud::KeyName(n.position), n.name) << n.position;
  // A French layout types A in the place of Q.
  Dovorud::InputKeyCharacter(0x14, "a");
  EXPECT_EQ(Dovorud::KeyName(0x14), "A");
  EXPECT_EQ(Dovorud::UsKeyName(0x14), "Q");
  Dovorud::InputKeyCharacter(0x14, "");
  EXPECT_EQ(Dovorud::KeyName(0x14), "Q");
}

TEST(KeyCodes, NameThePlacesAsAPageDoes) {
  EXPECT_EQ(Dovorud::KeyPositionOf("KeyW"), 0x1Au);
  EXPECT_EQ(Dovorud::KeyPositionOf("ArrowUp"), 0x52u);
  EXPECT_EQ(Dovorud::KeyPositionOf("Numpad8"), kKeypad8At);
  EXPECT_EQ(Dovorud::KeyPositionOf("ShiftRight"), 0xE5u);
  EXPECT_EQ(Dovorud::KeyPositionOf("Fn"), 0u);
  EXPECT_EQ(Dovorud::KeyPositionOf(""), 0u);
  EXPECT_EQ(Dovorud::KeyCodeOf(kSemicolonAt), "Semicolon");
  EXPECT_EQ(Dovorud::KeyCodeOf(0), "");
  EXPECT_TRUE(Dovorud::KeyCanBeChosen(At::A));
  EXPECT_TRUE(Dovorud::KeyCanBeChosen(kKeypad8At));
  EXPECT_FALSE(Dovorud::KeyCanBeChosen(At::F11));
  EXPECT_FALSE(Dovorud::KeyCanBeChosen(0));
  EXPECT_FALSE(Dovorud::KeyCanBeChosen(0xF0));
}

TEST(SdlEvents, KeysComeByTheirPlaceAndAsTheLayoutTypesThem) {
  VirtualPlatform platform;
  Dovorud::ChooseKey(Dovorud::VK_UP, At::W);
  SDL_Event event = Key(SDLK_z, true);
  event.key.keysym.scancode = SDL_SCANCODE_W;
  EXPECT_TRUE(Dovorud::TranslateEvent(event));
  EXPECT_TRUE(Dovorud::KeyDown(Dovorud::VK_UP));
  EXPECT_EQ(DrainKeys(), std::vector<uint32_t>{'Z'});
  event = Key(SDLK_z, false);
  event.key.keysym.scancode = SDL_SCANCODE_W;
  EXPECT_TRUE(Dovorud::TranslateEvent(event));
  EXPECT_FALSE(Dovorud::KeyDown(Dovorud::VK_UP));
}

}  // namespace

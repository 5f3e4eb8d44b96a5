// The browser edge's reading of the page's input, on the desktop: a finger's gesture and the
// keys by the names the page gives them.
#include <gtest/gtest.h>

#include "Dovorud/Dovorud.h"
#include "PageInput.h"

namespace {

using Dovorud::Web::Gesture;

TEST(Gestures, AFingerThatStaysCloseTapsAndOneThatMovesSwipesTheWayItWentFurthest) {
  const struct {
    double x0, y0, x1, y1;
    Gesture gesture;
  } cases[] = {
      {100, 100, 100, 100, Gesture::TAP},   {100, 100, 111, 111, Gesture::TAP},  // 15.6 CSS pixels
      {100, 100, 112, 112, Gesture::RIGHT}, {100, 100, 60, 90, Gesture::LEFT},    {100, 100, 95, 20, Gesture::UP},
      {100, 100, 130, 170, Gesture::DOWN},  {100, 100, 116, 100, Gesture::RIGHT}, {100, 100, 100, 84, Gesture::UP},
      {100, 100, 80, 120, Gesture::LEFT},  // a diagonal goes the horizontal way
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Dovorud::Web::ReadGesture(c.x0, c.y0, c.x1, c.y1), c.gesture) << c.x1 << "," << c.y1;
  }
}

TEST(Gestures, SwipesAreTheArrowsOfTheirDirection) {
  EXPECT_EQ(Dovorud::Web::ArrowOf(Gesture::LEFT), Dovorud::VK_LEFT);
  EXPECT_EQ(Dovorud::Web::ArrowOf(Gesture::UP), Dovorud::VK_UP);
  EXPECT_EQ(Dovorud::Web::ArrowOf(Gesture::RIGHT), Dovorud::VK_RIGHT);
  EXPECT_EQ(Dovorud::Web::ArrowOf(Gesture::DOWN), Dovorud::VK_DOWN);
  EXPECT_EQ(Dovorud::Web::ArrowOf(Gesture::TAP), 0u);
}

TEST(PageKeys, AreTheVirtualKeysOfTheDesktop) {
  const struct {
    const char* key;
    const char* code;
    uint32_t vk;
  } cases[] = {
      {"a", "KeyA", 'A'},
      {"Z", "KeyZ", 'Z'},
      {"q", "KeyA", 'Q'},         // the layout's letter
      {"\xd1\x84", "KeyA", 'A'},  // a letter of another script: where the key sits
      {"7", "Digit7", '7'},
      {"ArrowLeft", "ArrowLeft", Dovorud::VK_LEFT},
      {"Enter", "NumpadEnter", Dovorud::VK_RETURN},
      {" ", "Space", Dovorud::VK_SPACE},
      {"Escape", "Escape", Dovorud::VK_ESCAPE},
      {"Tab", "Tab", Dovorud::VK_TAB},
      {"Backspace", "Backspace", Dovorud::VK_BACK},
      {"Pause", "Pause", Dovorud::VK_PAUSE},
      {"F11", "F11", 122},
      {"F1", "F1", 112},
      {"F13", "F13", 0},
      {"Dead", "BracketLeft", 0},
      {"!", "Digit1", 0},
      {"", "", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Dovorud::Web::KeyOf(c.key, c.code), c.vk) << c.key << " " << c.code;
}

// The place is the key's USB HID usage, which the code names, whatever the layout types.
TEST(PageKeys, SitWhereTheirCodeSays) {
  const Dovorud::KeyboardKey w = Dovorud::Web::KeyboardKeyOf("z", "KeyW");  // a French keyboard
  EXPECT_EQ(w.position, 0x1Au);
  EXPECT_EQ(w.virtualKey, uint32_t{'Z'});
  const Dovorud::KeyboardKey semicolon = Dovorud::Web::KeyboardKeyOf("\xc3\xb6", "Semicolon");  // a German one
  EXPECT_EQ(semicolon.position, 0x33u);
  EXPECT_EQ(semicolon.virtualKey, 0u);
  const Dovorud::KeyboardKey unknown = Dovorud::Web::KeyboardKeyOf("a", "");  // an on-screen keyboard
  EXPECT_EQ(unknown.position, 0u);
  EXPECT_EQ(unknown.virtualKey, uint32_t{'A'});
}

TEST(PageKeys, NameThemselvesByOneCharacterTheyType) {
  const struct {
    const char* key;
    const char* typed;
  } cases[] = {{"z", "z"},
               {"\xc3\xb6", "\xc3\xb6"},
               {"\xe2\x82\xac", "\xe2\x82\xac"},
               {";", ";"},
               {"Enter", ""},
               {"Dead", ""},
               {" ", ""},
               {"", ""},
               {"\xc3\xb6x", ""}};
  for (const auto& c : cases) EXPECT_EQ(Dovorud::Web::CharacterTyped(c.key), c.typed) << c.key;
}

TEST(PageKeys, LayoutCharactersBecomeUtf8) {
  EXPECT_EQ(Dovorud::Web::Utf8Of('z'), "z");
  EXPECT_EQ(Dovorud::Web::Utf8Of(0xF6), "\xc3\xb6");        // ö
  EXPECT_EQ(Dovorud::Web::Utf8Of(0x20AC), "\xe2\x82\xac");  // €
  EXPECT_EQ(Dovorud::Web::Utf8Of(0x1F600), "\xf0\x9f\x98\x80");
  EXPECT_EQ(Dovorud::Web::Utf8Of(0), "");
  EXPECT_EQ(Dovorud::Web::Utf8Of(0xD800), "");
  EXPECT_EQ(Dovorud::Web::Utf8Of(0x110000), "");
}

}  // namespace

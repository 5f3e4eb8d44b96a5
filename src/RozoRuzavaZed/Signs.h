// The signs the text drawer has pictures of besides the letters, the digits, the slash, the
// exclamation mark and the colon: every other printable character of US ASCII, so that the name
// of any key on a US keyboard can be written. Each has its picture's width and the step the
// drawer takes after it. The picture generator draws them and the game loads them, in this order.
#pragma once

#include <array>

namespace RozoRuzavaZed {

struct SignPicture {
  char sign;
  const char* name;  // of its picture file, "sign_<name>"
  int width;
};

// The drawer steps this far beyond a sign's picture, as past the letters' own.
constexpr int kSignGap = 2;

constexpr std::array<SignPicture, 29> kSignPictures = {{
    {'"', "quote", 10},      {'#', "hash", 16},         {'$', "dollar", 14},    {'%', "percent", 18},
    {'&', "ampersand", 17},  {'\'', "apostrophe", 6},   {'(', "paren_left", 8}, {')', "paren_right", 8},
    {'*', "asterisk", 12},   {'+', "plus", 16},         {',', "comma", 6},      {'-', "minus", 9},
    {'.', "period", 6},      {';', "semicolon", 6},     {'<', "less", 16},      {'=', "equal", 16},
    {'>', "greater", 16},    {'?', "question", 13},     {'@', "at", 20},        {'[', "bracket_left", 8},
    {'\\', "backslash", 11}, {']', "bracket_right", 8}, {'^', "caret", 16},     {'_', "underscore", 13},
    {'`', "grave", 8},       {'{', "brace_left", 10},   {'|', "bar", 6},        {'}', "brace_right", 10},
    {'~', "tilde", 16},
}};

}  // namespace RozoRuzavaZed

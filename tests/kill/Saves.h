// Saves that tell themselves apart: a mix of two saves, or a part of one, reads as neither.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "RozoRuzavaZed/screens/StoredFile.h"

// Save number k: its number on the first line, then lines whose count and text depend on k.
inline std::string Save(uint32_t k) {
  std::string text = std::to_string(k) + "\r\n";
  for (uint32_t line = 0; line < 20 + k % 37; ++line) {
    text += RozoRuzavaZed::RightAligned(k * 7919 + line, 10) + " save " + std::to_string(k) + "\r\n";
  }
  return text;
}

// The number of the save the text is, or -1 when it is not a whole save.
inline int64_t WholeSave(const std::string& text) {
  const uint32_t k = static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
  return text == Save(k) ? int64_t{k} : -1;
}

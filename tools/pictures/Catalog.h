// Every picture the game loads: its file name (without folder and ".bmp"), size and painter.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace Pictures {

struct PictureEntry {
  std::string name;
  int width = 0;
  int height = 0;
  std::function<Canvas()> draw;
};

// In the game's load order.
std::vector<PictureEntry> Catalog();

}  // namespace Pictures

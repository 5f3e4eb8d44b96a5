// Sheets for looking at the pictures: every picture with its name, and the screens of the
// game put together from the pictures the way the game draws them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Canvas.h"

namespace Pictures {

struct Drawn {
  std::string name;
  Canvas picture;
};

Canvas ContactSheet(const std::vector<Drawn>& pictures);

// (screen name, screen) pairs.
std::vector<std::pair<std::string, Canvas>> Previews(const std::vector<Drawn>& pictures);

}  // namespace Pictures

// Anti-aliased text from the DejaVu fonts, rendered as coverage that painters colour.
#pragma once

#include <string>

#include "Coverage.h"

namespace Pictures {

enum class Face { SANS_BOLD, MONO_BOLD, SANS };

// The ink of a text, cut to the pixels it covers; `rise` is how far the ink's top stands
// above the baseline, so texts of one size can share a baseline.
struct Ink {
  Coverage shape;
  int rise = 0;
};

bool OpenFonts(const std::string& folder);
void CloseFonts();

Ink RenderText(Face face, int pointSize, const std::string& text);

// The largest point size at which the text's ink fits in width x height.
int FittingSize(Face face, const std::string& text, int width, int height);

}  // namespace Pictures

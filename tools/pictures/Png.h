// PNG files with an alpha channel, which desktop icons need and BMP cannot carry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Pictures {

// Writes width x height pixels of four bytes each (red, green, blue, opacity), row by row.
bool SavePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace Pictures

#pragma once

#include <cstdint>
#include <vector>

// Pixels decoded from a bitmap for drawing: rows top-down, three bytes
// (red, green, blue) a pixel.
struct MetaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

#pragma once

// POSTNET bar codes read back off a page rasterised in grey: every row of
// bars found on the page (runs of bar-wide dark stretches one bar pitch
// apart), each bar full or half by its height, and the digits the bars
// stand for when they make a valid code (frame bars, two full bars in every
// five, a check digit that makes the sum a multiple of ten).

#include <string>
#include <vector>

#include "tests/support/print/GreyRaster.h"

class PostnetScan {
 public:
  struct Code {
    int left = 0;      // the first bar's left column, pixels
    int right = 0;     // the last bar's right column
    int baseline = 0;  // the row the bars stand on
    int top = 0;       // the top row of the tallest bar
    std::string bars;  // '|' a full bar, '.' a half bar
    std::string digits;  // the data digits (without the check digit); empty when the bars make no valid code
  };

  // The codes on the raster, rendered at dpi dots per inch, top to bottom
  // and left to right.
  static std::vector<Code> Find(const GreyRaster& raster, int dpi);
  // The data digits of a POSTNET bar pattern ('|' full, '.' half); empty
  // when it is no valid code.
  static std::string Decode(const std::string& bars);
};

#pragma once

// The POSTNET bar code of a United States address: a frame bar, five bars
// for each digit of the ZIP code (and of the delivery point of a ZIP+4),
// five for the check digit, a frame bar. Each digit has two full bars among
// its five, by the weights 7, 4, 2, 1, 0 (0 is 7 + 4). The bars are drawn as
// filled rectangles, 1/22 inch apart: full bars 0.125 inch, half bars 0.050
// inch high, each 0.020 inch wide, standing on one line.

#include <string>

#include "printengine/PrintCanvas.h"

class CPostnet {
 public:
  // Bar geometry in hundredths of an inch.
  static constexpr double kPitch = 100.0 / 22;
  static constexpr double kBarWidth = 2.0;
  static constexpr double kFullBar = 12.5;
  static constexpr double kHalfBar = 5.0;
  // The line's height in whole hundredths: a full bar, rounded up.
  static constexpr int kLineHeight = 13;
  // The bars of the longest code (eleven digits and the check digit).
  static constexpr int kLongBars = 62;
  // The bars of a ZIP+4 without its delivery point.
  static constexpr int kZipPlus4Bars = 52;
  // The bars of a five-digit ZIP code with its check digit.
  static constexpr int kShortBars = 32;

  // The bar-code text of a ZIP text and the street line of its address:
  // "!", the ZIP's digits, for a ZIP+4 the delivery point (the last two
  // digits of a street number of at least two digits that a blank follows),
  // the check digit, "!". Only five digits or a ZIP+4 (12345-6789, 12345
  // 6789 or 123456789, blanks around it ignored) make a code; any other text
  // gives an empty one.
  static std::string Compose(const std::string& zip, const std::string& street);
  // The longest code of the address that is at most `room` wide: the whole
  // code (kLongBars for a ZIP+4 with its delivery point), else the ZIP+4
  // alone (kZipPlus4Bars), else the five-digit ZIP (kShortBars); empty when
  // none fits or the ZIP makes no code.
  static std::string Fitting(const std::string& zip, const std::string& street, double room);

  // Whether an address with that country is in the United States, where
  // POSTNET codes are read: no country, or the country in any usual
  // spelling (US, USA, U.S.A., United States, United States of America),
  // in any case, with or without its dots and blanks.
  static bool IsUnitedStates(const std::string& country);
  // Whether a ZIP text is typed but makes no code (not five digits nor a
  // ZIP+4, such as "68102-").
  static bool IsMalformedZip(const std::string& zip);

  // The bars of a bar-code text, '|' a full bar and '.' a half bar: a frame
  // bar for each '!', five bars for each digit; other characters give none.
  static std::string Pattern(const std::string& code);

  // The width from the first bar's left edge to the last bar's right edge.
  static double Width(int bars);
  // The width kept for a record's code before it is composed: kShortBars
  // bars for a ZIP text of at most five characters, else kLongBars.
  static double SampleWidth(const std::string& zip);

  // Draws the code's bars from x, the tops of full bars at y.
  static void Draw(CPrintCanvas& canvas, double x, double y, const std::string& code);
};

#pragma once

// Column widths of a template grid in their three units: screen pixels (what
// the grid holds), hundredths of an inch (what the template stores, as inches)
// and the user's unit (inches, or millimetres with "Metric Display" on).
//
// Pixels and hundredths are converted by one rule both ways, rounded to the
// nearest whole unit, so a width read from the grid and written back is the
// width that was there: saving a template again never changes its widths.

#include <string>

class CABGridUnits {
 public:
  // A typed width is taken within these bounds (both accepted).
  static constexpr double kMinInches = 0.5;
  static constexpr double kMaxInches = 11.0;
  static constexpr double kMinMillimetres = 11.0;
  static constexpr double kMaxMillimetres = 279.4;
  static constexpr double kHundredthsPerMillimetre = 3.937007874015748;

  // pixelsPerInch of the grid's screen; a value below 1 is taken as 96.
  explicit CABGridUnits(int pixelsPerInch);

  int HundredthsToPixels(int hundredths) const;
  int PixelsToHundredths(int pixels) const;
  int InchesToPixels(float inches) const { return HundredthsToPixels(InchesToHundredths(inches)); }
  float PixelsToInches(int pixels) const { return static_cast<float>(PixelsToHundredths(pixels)) / 100.0f; }
  static int InchesToHundredths(float inches);

  // The header's label of a width: "1.50" and the inch mark, or "38 mm".
  static std::string FormatLabel(int hundredths, bool metric);
  // The value the Column Width dialog opens with: inches, or whole
  // millimetres (a half rounds up).
  static double DialogValue(int hundredths, bool metric);
  // Whether a typed value lies within the bounds of its unit.
  static bool InRange(double value, bool metric);
  // A typed value in whole hundredths of an inch (the fraction dropped).
  static int TypedToHundredths(double value, bool metric);

 private:
  int pixelsPerInch_;
};

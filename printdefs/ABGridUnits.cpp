/*
 * Converts column widths between screen pixels, hundredths of an inch and the inches or
 * millimetres shown to the user. Hundredths are the middle unit through which the other
 * conversions pass. Stored and screen values are rounded to the nearest unit, while typed values
 * are cut down to whole hundredths.
 */
#include "printdefs/ABGridUnits.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int kFallbackPixelsPerInch = 96;
constexpr double kMillimetresPerHundredth = 0.254;
// Room for the binary error of a decimal typed value (2.3 x 100 is just
// below 230) before the fraction is dropped.
constexpr double kTypingTolerance = 1e-6;

int WholeMillimetres(int hundredths) { return static_cast<int>(std::floor(hundredths * kMillimetresPerHundredth + 0.5)); }

}  // namespace

// The fallback also keeps PixelsToHundredths from dividing by zero.
CABGridUnits::CABGridUnits(int pixelsPerInch)
    : pixelsPerInch_(pixelsPerInch >= 1 ? pixelsPerInch : kFallbackPixelsPerInch) {}

int CABGridUnits::HundredthsToPixels(int hundredths) const {
  return static_cast<int>(std::lround(static_cast<double>(hundredths) * pixelsPerInch_ / 100.0));
}

// At 96 pixels per inch, 144 pixels give 150 hundredths; a half rounds away from zero.
int CABGridUnits::PixelsToHundredths(int pixels) const {
  return static_cast<int>(std::lround(static_cast<double>(pixels) * 100.0 / pixelsPerInch_));
}

int CABGridUnits::InchesToHundredths(float inches) {
  return static_cast<int>(std::lround(static_cast<double>(inches) * 100.0));
}

std::string CABGridUnits::FormatLabel(int hundredths, bool metric) {
  char text[32];
  if (metric)
    std::snprintf(text, sizeof text, "%i mm", WholeMillimetres(hundredths));
  else
    std::snprintf(text, sizeof text, "%.2f\"", hundredths * 0.01);
  return text;
}

// Uses the same millimetre rounding as FormatLabel, so the dialog opens with the number the header
// shows.
double CABGridUnits::DialogValue(int hundredths, bool metric) {
  return metric ? WholeMillimetres(hundredths) : hundredths * 0.01;
}

bool CABGridUnits::InRange(double value, bool metric) {
  return metric ? value >= kMinMillimetres && value <= kMaxMillimetres : value >= kMinInches && value <= kMaxInches;
}

// 38 mm is 149.6 hundredths and becomes 149, which is 37.8 mm and so still shows as 38 mm.
int CABGridUnits::TypedToHundredths(double value, bool metric) {
  const double hundredths = metric ? value * kHundredthsPerMillimetre : value * 100.0;
  return static_cast<int>(std::floor(hundredths + kTypingTolerance));
}

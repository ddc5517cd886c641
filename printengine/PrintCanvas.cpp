/*
 * Converts between hundredths of an inch and device units from the resolution in caps_, with all
 * rounding done by MulDiv. Distances keep their sign, while points have y negated.
 */
#include "printengine/PrintCanvas.h"

#include <cstdint>

int MulDiv(int n, int numerator, int denominator) {
  if (denominator == 0) return 0;
  // Widened to 64 bits before multiplying, so the product of two ints cannot overflow.
  const int64_t product = static_cast<int64_t>(n) * numerator;
  // Adding half the divisor away from zero makes the truncating division round: 9 points give (900
  // + 36) / 72 = 13, hence a font height of -13.
  const int64_t half = (denominator > 0 ? denominator : -denominator) / 2;
  const int64_t rounded = product >= 0 ? product + half : product - half;
  return static_cast<int>(rounded / denominator);
}

PrintFont PrintFont::FromPoints(const std::string& face, int points, bool bold, bool italic) {
  PrintFont font;
  font.face = face;
  font.height = -MulDiv(points, 100, 72);
  font.weight = bold ? 700 : 400;
  font.italic = italic;
  return font;
}

PrintPoint CPrintCanvas::LogicalToDevice(PrintPoint p) const {
  return {HundredthsToDeviceX(p.x), -HundredthsToDeviceY(p.y)};
}

PrintPoint CPrintCanvas::DeviceToLogical(PrintPoint p) const {
  return {DeviceToHundredthsX(p.x), -DeviceToHundredthsY(p.y)};
}

int CPrintCanvas::HundredthsToDeviceX(int n) const { return MulDiv(n, caps_.ppiX, 100); }
int CPrintCanvas::HundredthsToDeviceY(int n) const { return MulDiv(n, caps_.ppiY, 100); }
int CPrintCanvas::DeviceToHundredthsX(int n) const { return MulDiv(n, 100, caps_.ppiX); }
int CPrintCanvas::DeviceToHundredthsY(int n) const { return MulDiv(n, 100, caps_.ppiY); }

PrintRect CPrintCanvas::GetPageRect() const {
  const PrintPoint corner = DeviceToLogical({caps_.pageWidth, caps_.pageHeight});
  return {0, 0, corner.x, corner.y};
}

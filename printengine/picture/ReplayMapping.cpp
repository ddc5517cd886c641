/*
 * Turns the replay settings and the current window state into an integer matrix with a common
 * divisor. The window setters change the top of the stack and Restore pops it, and both then
 * recompute the matrix; Save only copies the top, so the matrix stays as it is. Points and vectors
 * go through that matrix, while widths, heights, pens and colours depend on the settings alone.
 */
#include "printengine/picture/ReplayMapping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

constexpr float kFixedPointUnit = 10000;
constexpr uint32_t kPaletteIndexBit = 0x01000000, kPaletteRelativeBit = 0x02000000;
constexpr int32_t kFullComponent = 255;
// Weights of red, green and blue in a grey (over 21 × 255 = 5355).
constexpr int32_t kRedWeight = 6, kGreenWeight = 10, kBlueWeight = 5, kGreyScale = 5355;

int32_t Span(int32_t from, int32_t to) { return static_cast<int32_t>(std::min<int64_t>(std::abs(int64_t{to} - from), INT32_MAX)); }

int32_t Component(uint32_t reference, int shift) { return static_cast<int32_t>((reference >> shift) & 0xFF); }

// Casting a float outside the int32_t range is undefined, so such values are clamped. NaN fails
// the test as well and gives INT32_MIN.
int32_t ToInt(float value) {
  if (!(value > float(INT32_MIN) && value < float(INT32_MAX))) return value > 0 ? INT32_MAX : INT32_MIN;
  return static_cast<int32_t>(value);
}

// A value of 32-bit arithmetic, truncated from what the 64 bits hold.
int32_t Wrapped(int64_t value) { return static_cast<int32_t>(static_cast<uint64_t>(value)); }

// (value × numerator) / denominator rounded to the nearest integer, as the
// system's own; -1 when the denominator is 0 or the result leaves 32 bits.
int32_t MulDiv(int32_t value, int32_t numerator, int32_t denominator) {
  if (denominator == 0) return -1;
  const int64_t product = int64_t{value} * numerator;
  // Half the divisor is added to the magnitude and the sign put back afterwards, so ties move away
  // from zero: 7 × 1 / 2 gives 4 and -7 × 1 / 2 gives -4.
  const int64_t half = std::abs(int64_t{denominator}) / 2;
  const bool negative = (product < 0) != (denominator < 0);
  const int64_t quotient = (std::abs(product) + half) / std::abs(int64_t{denominator});
  const int64_t result = negative ? -quotient : quotient;
  return result < INT32_MIN || result > INT32_MAX ? -1 : static_cast<int32_t>(result);
}

}  // namespace

CReplayMapping::CReplayMapping(const ReplaySettings& settings) : settings_(settings) {
  if (!(settings_.flags & ReplaySettings::kSourceGiven)) settings_.source = settings_.destination;
  stack_.reserve(kStartCapacity);
  // The start state stays at the bottom, as Restore never pops it, so stack_.back() is always
  // valid. The matrix is still the identity until a window record or a Restore computes it.
  stack_.emplace_back();
}

void CReplayMapping::SetWindowOrigin(int32_t x, int32_t y) {
  stack_.back().originX = x;
  stack_.back().originY = y;
  Recompute();
}

void CReplayMapping::SetWindowExtent(int32_t x, int32_t y) {
  stack_.back().extentX = x;
  stack_.back().extentY = y;
  Recompute();
}

void CReplayMapping::OffsetWindowOrigin(int32_t x, int32_t y) {
  WindowState& state = stack_.back();
  SetWindowOrigin(Wrapped(int64_t{state.originX} + x), Wrapped(int64_t{state.originY} + y));
}

void CReplayMapping::ScaleWindowExtent(int32_t xNumerator, int32_t xDenominator, int32_t yNumerator,
                                       int32_t yDenominator) {
  const WindowState& state = stack_.back();
  SetWindowExtent(MulDiv(state.extentX, xNumerator, xDenominator), MulDiv(state.extentY, yNumerator, yDenominator));
}

void CReplayMapping::Save() {
  if (stack_.size() >= kDeepestStack) return;
  // Grows when at most one place is free: with 4 states and a capacity of 5 it becomes 4 + 5 = 9.
  if (capacity_ - stack_.size() <= 1) capacity_ = stack_.size() + kStartCapacity;
  stack_.reserve(capacity_);
  stack_.push_back(stack_.back());
}

bool CReplayMapping::Restore() {
  const bool popped = stack_.size() > 1;
  if (popped) stack_.pop_back();
  Recompute();
  return popped;
}

void CReplayMapping::SetIdentity() {
  a_ = d_ = divisor_ = 1;
  b_ = c_ = e_ = f_ = 0;
}

// A zero window extent or a source or destination without width or height
// would divide by zero: the identity stands in for that state.
void CReplayMapping::Recompute() {
  const WindowState& state = stack_.back();
  const ReplayRect& to = settings_.destination;
  const ReplayRect& from = settings_.source;
  const float W = float(Span(to.left, to.right)), H = float(Span(to.top, to.bottom));
  const float w = float(Span(from.left, from.right)), h = float(Span(from.top, from.bottom));
  const float ox = float(state.originX), oy = float(state.originY);
  const float ex = float(state.extentX), ey = float(state.extentY);
  if (W == 0 || H == 0 || w == 0 || h == 0 || ex == 0 || ey == 0) {
    SetIdentity();
    return;
  }
  const float sx = W / w, sy = H / h;
  // The shift, in window units, that puts the scaled source on the destination. With origin 0,
  // extent 1000, source 0 to 100 and destination 50 to 250, sx is 2 and tx is 50 × 1000 / 100 =
  // 500, so 0 goes to 500 and 1000 to 2500.
  const float tx = float(int64_t{to.left} - from.left) * ex / w + ox * (1 - sx);
  const float ty = float(int64_t{to.top} - from.top) * ey / h + oy * (1 - sy);
  const float fx = ox + float(int64_t{settings_.centreX} - from.left) * ex / w;
  const float fy = oy + float(int64_t{settings_.centreY} - from.top) * ey / h;
  // How many x units one y unit is worth, so that the turn stays a true rotation when the axes
  // have different scales. Extents 1000 by 500 over a 100 by 100 source give 2.
  const float k = std::abs(ex / ey) * h / w;
  float theta = float(settings_.angle) * std::numbers::pi_v<float> / 1800;
  // The angle is in tenths of a degree; its direction depends on whether both axes run the same
  // way, as in CReplayRecord::TurnedEscapement.
  if ((ex < 0) == (ey < 0)) theta = -theta;
  const float s = std::sin(theta), co = std::cos(theta);
  const float a = co * sx, b = -s * sx / k, c = k * s * sy, d = co * sy;
  const float e = fx + co * (tx - fx) + k * s * (ty - fy);
  const float f = fy - s * (tx - fx) / k + co * (ty - fy);
  const float largest = std::max({std::abs(a), std::abs(b), std::abs(c), std::abs(d)});
  // Entries above 1 lower the divisor, which keeps the scaled entries within about 10000 and the
  // sums in MapPoint within 64 bits. A largest entry of 2 gives 5000; one above 10000 gives 0,
  // hence the test below.
  divisor_ = largest > 1 ? ToInt(kFixedPointUnit / largest) : ToInt(kFixedPointUnit);
  if (divisor_ == 0) {
    SetIdentity();
    return;
  }
  // The division in MapPoint truncates, so just under half the divisor is folded into e_ and f_
  // beforehand.
  const float D = float(divisor_), half = float(divisor_ / 2 - 1);
  a_ = ToInt(a * D), b_ = ToInt(b * D), c_ = ToInt(c * D), d_ = ToInt(d * D);
  e_ = ToInt(e * D + half), f_ = ToInt(f * D + half);
}

void CReplayMapping::MapPoint(int32_t& x, int32_t& y) const {
  const int64_t nx = (int64_t{a_} * x + int64_t{c_} * y + e_) / divisor_;
  const int64_t ny = (int64_t{b_} * x + int64_t{d_} * y + f_) / divisor_;
  x = Wrapped(nx);
  y = Wrapped(ny);
}

void CReplayMapping::MapVector(int32_t& x, int32_t& y) const {
  // Under the identity this term would be 1 / 2 - 1 = -1 and turn 5 into 4, so Vector16 and
  // Vector32 return before calling here.
  const int64_t r = divisor_ / 2 - 1;
  const int64_t nx = (int64_t{a_} * x + int64_t{c_} * y + r) / divisor_;
  const int64_t ny = (int64_t{b_} * x + int64_t{d_} * y + r) / divisor_;
  x = Wrapped(nx);
  y = Wrapped(ny);
}

int32_t CReplayMapping::ScaleWidth(int32_t value) const {
  return MulDiv(value, Span(settings_.destination.left, settings_.destination.right),
                Span(settings_.source.left, settings_.source.right));
}

int32_t CReplayMapping::ScaleHeight(int32_t value) const {
  return MulDiv(value, Span(settings_.destination.top, settings_.destination.bottom),
                Span(settings_.source.top, settings_.source.bottom));
}

int32_t CReplayMapping::ScalePen(int32_t value) const {
  const int32_t h = Span(settings_.source.top, settings_.source.bottom);
  // The width's scale is used when it enlarges, otherwise the height's. For a 100 by 100 source
  // and a 50 by 30 destination, 50 is not above 100, so a pen of 10 becomes 3.
  const int32_t scaled = MulDiv(h, Span(settings_.destination.left, settings_.destination.right),
                                Span(settings_.source.left, settings_.source.right)) > h
                             ? ScaleWidth(value)
                             : ScaleHeight(value);
  return value != 0 && scaled == 0 ? 1 : scaled;
}

bool CReplayMapping::MapsColours() const {
  return settings_.brightness != ReplaySettings::kUnchangedBrightness ||
         (settings_.flags & (ReplaySettings::kTintAll | ReplaySettings::kTintedGrey));
}

uint32_t CReplayMapping::MapColour(uint32_t reference) const {
  if (reference & kPaletteIndexBit) return reference;
  int32_t rgb[3] = {Component(reference, 0), Component(reference, 8), Component(reference, 16)};
  const int32_t tint[3] = {settings_.tintRed, settings_.tintGreen, settings_.tintBlue};
  // Tinted grey wins when both flags are set. Black becomes the tint, white stays white, and greys
  // fall in between.
  if (settings_.flags & ReplaySettings::kTintedGrey) {
    const int32_t grey =
        MulDiv(kRedWeight * rgb[0] + kGreenWeight * rgb[1] + kBlueWeight * rgb[2], kFullComponent, kGreyScale);
    for (int i = 0; i < 3; ++i) rgb[i] = tint[i] + MulDiv(kFullComponent - tint[i], grey, kFullComponent);
  } else if (settings_.flags & ReplaySettings::kTintAll) {
    std::copy(tint, tint + 3, rgb);
  }
  // Scales the distance to 255 and relies on the & 0xFF below to bring the negative result back
  // into a byte: 0 at brightness 50 gives -128 - 1 = -129, which is stored as 127.
  if (settings_.brightness != ReplaySettings::kUnchangedBrightness)
    for (int32_t& component : rgb) component = MulDiv(component - kFullComponent, settings_.brightness, 100) - 1;
  return (reference & kPaletteRelativeBit) | uint32_t(rgb[0] & 0xFF) | uint32_t(rgb[1] & 0xFF) << 8 |
         uint32_t(rgb[2] & 0xFF) << 16;
}

#pragma once

#include <cstdint>
#include <vector>

// The status bits of a replay.
namespace ReplayStatus {
constexpr uint32_t kRestoreWithoutSave = 1;
constexpr uint32_t kOutOfMemory = 4;
constexpr uint32_t kApproximate = 8;  // a record was adapted only approximately
constexpr uint32_t kEnumerationFailed = 32;
constexpr uint32_t kNoMetafile = 64;
}  // namespace ReplayStatus

// A rectangle of the replay settings: left, top, right, bottom.
struct ReplayRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// The settings of one metafile replay: where the source rectangle lands, a
// turn about a centre, and how colours change.
struct ReplaySettings {
  // Flag values.
  static constexpr uint16_t kTintAll = 1;        // every colour painted in the tint
  static constexpr uint16_t kTintedGrey = 2;     // a grey scale in the tint
  static constexpr uint16_t kSourceGiven = 4;    // else the source is the destination
  static constexpr int32_t kUnchangedBrightness = 100;

  uint16_t flags = 0;
  ReplayRect destination;
  int32_t angle = 0;  // tenths of a degree
  int32_t centreX = 0, centreY = 0;  // in source coordinates
  ReplayRect source;
  uint8_t tintRed = 0, tintGreen = 0, tintBlue = 0;
  int32_t brightness = kUnchangedBrightness;  // percent

  // The settings every replay of a picture uses: colours untouched,
  // coordinates through unchanged but for rounding.
  static ReplaySettings Default(const ReplayRect& rectangle);
};

// The arithmetic of a replay: the fixed-point matrix that maps the source
// onto the destination in the current window, the stack of saved window
// states, the scalings and the colour mapping.
class CReplayMapping {
 public:
  // How deep the saved states may go; deeper saves are dropped.
  static constexpr size_t kDeepestStack = 1024;
  static constexpr size_t kStartCapacity = 5;

  explicit CReplayMapping(const ReplaySettings& settings);

  // The window state records.
  void SetWindowOrigin(int32_t x, int32_t y);
  void SetWindowExtent(int32_t x, int32_t y);
  void OffsetWindowOrigin(int32_t x, int32_t y);
  void ScaleWindowExtent(int32_t xNumerator, int32_t xDenominator, int32_t yNumerator, int32_t yDenominator);
  void Save();
  // False when only the start state is left (nothing is popped then).
  bool Restore();

  bool IsIdentity() const { return a_ == d_ && a_ == divisor_ && b_ == 0 && c_ == 0 && e_ == 0 && f_ == 0; }
  bool MapsColours() const;
  bool RightAngle() const { return settings_.angle % 900 == 0; }
  int32_t Angle() const { return settings_.angle; }
  // The current window extent's signs, for rectangles and escapements.
  bool FlipsX() const { return stack_.back().extentX < 0; }
  bool FlipsY() const { return stack_.back().extentY < 0; }

  void MapPoint(int32_t& x, int32_t& y) const;
  // A size without translation.
  void MapVector(int32_t& x, int32_t& y) const;
  int32_t ScaleWidth(int32_t value) const;   // by W/w
  int32_t ScaleHeight(int32_t value) const;  // by H/h
  // A pen width; one that scales to 0 from another value becomes 1.
  int32_t ScalePen(int32_t value) const;
  uint32_t MapColour(uint32_t reference) const;

  size_t StackDepth() const { return stack_.size(); }
  size_t StackCapacity() const { return capacity_; }

  // The matrix entries and divisor, for tests of the arithmetic.
  struct Matrix {
    int32_t a, b, c, d, e, f, divisor;
  };
  Matrix GetMatrix() const { return {a_, b_, c_, d_, e_, f_, divisor_}; }

 private:
  struct WindowState {
    int32_t originX = 0, originY = 0, extentX = 1, extentY = 1;
  };
  void Recompute();
  void SetIdentity();

  ReplaySettings settings_;
  std::vector<WindowState> stack_;
  size_t capacity_ = kStartCapacity;
  int32_t a_ = 1, b_ = 0, c_ = 0, d_ = 1, e_ = 0, f_ = 0, divisor_ = 1;
};

// (value × numerator) / denominator rounded to the nearest integer, as the
// system's own; -1 when the denominator is 0 or the result leaves 32 bits.
int32_t MulDiv(int32_t value, int32_t numerator, int32_t denominator);

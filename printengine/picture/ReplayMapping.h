#pragma once

#include <cstdint>
#include <vector>

#include "printengine/picture/ReplaySettings.h"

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

#pragma once

#include <string>

// The numbers behind a measurement edit, in the unit the edit shows: whole
// millimetres in metric mode, inches with two decimals otherwise, or a whole
// count. Callers give limits, steps and values in inches; metric mode turns
// them into millimetres (limits rounded inward, the step to the nearest
// whole millimetre, at least 1), so that limits and steps apply to the
// number the user sees and a value survives any number of round trips.
class MeasureFormat {
 public:
  enum class Unit { kInches, kMillimetres, kCount };

  // The longest text the edit takes and shows.
  static constexpr size_t kMaxText = 7;
  static constexpr double kMillimetresPerInch = 25.4;

  MeasureFormat() = default;
  MeasureFormat(Unit unit, double minimumInches, double maximumInches, double stepInches);

  Unit GetUnit() const { return unit_; }
  double GetMinimum() const { return minimum_; }
  double GetMaximum() const { return maximum_; }
  double GetStep() const { return step_; }

  // An inch value as the shown unit's number, and back.
  double FromInches(double inches) const;
  double ToInches(double shown) const;

  // The number of the text (its first 7 characters; its leading number, a
  // unit after it ignored), rounded to the unit; false when the text holds
  // no number.
  bool Parse(const std::string& text, double& value) const;
  // The value within the limits; `clamped` tells whether it had to move.
  double Clamp(double value, bool& clamped) const;
  // "%i" for a count, "%i mm" for millimetres, "%.2f\"" for inches.
  std::string Format(double value) const;
  // The value rounded to what the unit shows (hundredths of an inch, whole
  // millimetres, a count truncated).
  double Round(double value) const;

 private:
  Unit unit_ = Unit::kInches;
  double minimum_ = 0;
  double maximum_ = 0;
  double step_ = 0;
};

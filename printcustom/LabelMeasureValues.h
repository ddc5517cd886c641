#pragma once

// What the label Measurements page edits: how many labels across (the
// definition's columns) and down (its rows), and each label's size and
// pitches in inches.

#include <cstdint>

#include "printdefs/ABBaseReportDef.h"

struct LabelMeasureValues {
  int32_t across = 0;
  int32_t down = 0;
  float labelHeight = 0;
  float labelWidth = 0;
  float horizontalPitch = 0;
  float verticalPitch = 0;
  bool operator==(const LabelMeasureValues&) const = default;

  static LabelMeasureValues Load(const ReportDefFields& definition);
  void Store(CABBaseReportDef& definition) const;
  // A count as a count edit gives it, its fraction dropped.
  static int32_t WholeCount(double shown);
};

/*
 * Carries the label counts, sizes and pitches between a definition and the Measurements page.
 */
#include "printcustom/LabelMeasureValues.h"

LabelMeasureValues LabelMeasureValues::Load(const ReportDefFields& definition) {
  // Positional: columns go to across and rows to down, so the order must follow the struct's
  // members.
  return {definition.columns,         definition.rows,         definition.labelHeight, definition.labelWidth,
          definition.horizontalPitch, definition.verticalPitch};
}

void LabelMeasureValues::Store(CABBaseReportDef& definition) const {
  definition.SetRows(down);
  definition.SetColumns(across);
  definition.SetLabelWidth(labelWidth);
  definition.SetLabelHeight(labelHeight);
  definition.SetHorizontalPitch(horizontalPitch);
  definition.SetVerticalPitch(verticalPitch);
}

// The cast cuts toward zero: 2.9 gives 2.
int32_t LabelMeasureValues::WholeCount(double shown) { return static_cast<int32_t>(shown); }

#include "printcustom/LabelMeasureValues.h"

LabelMeasureValues LabelMeasureValues::Load(const CABBaseReportDef& definition) {
  LabelMeasureValues values;
  values.across = definition.GetColumns();
  values.down = definition.GetRows();
  values.labelHeight = definition.GetLabelHeight();
  values.labelWidth = definition.GetLabelWidth();
  values.horizontalPitch = definition.GetHorizontalPitch();
  values.verticalPitch = definition.GetVerticalPitch();
  return values;
}

void LabelMeasureValues::Store(CABBaseReportDef& definition) const {
  definition.SetRows(down);
  definition.SetColumns(across);
  definition.SetLabelWidth(labelWidth);
  definition.SetLabelHeight(labelHeight);
  definition.SetHorizontalPitch(horizontalPitch);
  definition.SetVerticalPitch(verticalPitch);
}

int32_t LabelMeasureValues::WholeCount(double shown) { return static_cast<int32_t>(shown); }

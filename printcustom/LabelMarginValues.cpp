#include "printcustom/LabelMarginValues.h"

#include "printcustom/DefFontIo.h"

LabelMarginValues LabelMarginValues::Load(const CABBaseReportDef& definition) {
  LabelMarginValues values;
  definition.GetMargins(values.top, values.bottom, values.left, values.right);
  values.font = definition.GetTextFont();
  values.marginsLocked = definition.GetOrientation() == kPinFeedOrientation;
  return values;
}

void LabelMarginValues::Store(CABBaseReportDef& definition) const {
  definition.SetMargins(top, bottom, left, right);
  StoreTextFont(definition, font);
}

/*
 * Maps the margins and text font of a definition onto the page's values and back; the lock flag is
 * derived here from the orientation.
 */
#include "printcustom/LabelMarginValues.h"

#include "printcustom/DefFontIo.h"

LabelMarginValues LabelMarginValues::Load(const ReportDefFields& definition) {
  return {definition.topMargin,   definition.bottomMargin, definition.leftMargin,
          definition.rightMargin, definition.textFont,     definition.orientation == kPinFeedOrientation};
}

void LabelMarginValues::Store(CABBaseReportDef& definition) const {
  definition.SetMargins(top, bottom, left, right);
  StoreTextFont(definition, font);
}

#include "printcustom/PlacementValues.h"

#include "printcustom/DefFontIo.h"

PlacementValues PlacementValues::Load(const CABBaseReportDef& definition) {
  PlacementValues values;
  definition.GetMargins(values.returnTop, values.returnLeft, values.deliveryTop, values.deliveryLeft);
  values.returnFont = definition.GetTitleFont();
  values.deliveryFont = definition.GetTextFont();
  return values;
}

void PlacementValues::Store(CABBaseReportDef& definition) const {
  definition.SetMargins(returnTop, returnLeft, deliveryTop, deliveryLeft);
  StoreTextFont(definition, deliveryFont);
  StoreTitleFont(definition, returnFont);
}

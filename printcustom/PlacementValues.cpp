/*
 * Maps the envelope's positions and fonts onto a definition's margin and font fields and back.
 */
#include "printcustom/PlacementValues.h"

#include "printcustom/DefFontIo.h"

PlacementValues PlacementValues::Load(const ReportDefFields& definition) {
  return {definition.topMargin,   definition.bottomMargin, definition.leftMargin,
          definition.rightMargin, definition.titleFont,    definition.textFont};
}

void PlacementValues::Store(CABBaseReportDef& definition) const {
  // Argument order is top, bottom, left, right: returnLeft lands in the bottom margin, where Load
  // reads it.
  definition.SetMargins(returnTop, returnLeft, deliveryTop, deliveryLeft);
  StoreTextFont(definition, deliveryFont);
  StoreTitleFont(definition, returnFont);
}

#pragma once

// What the envelope's Placement page edits: where the return address and the
// delivery address stand on the envelope, in inches from its top and left
// edges, and the font of each. An envelope definition keeps the four
// distances in its four margins (top, bottom, left, right) and the two fonts
// as its title font (return address) and text font (delivery address).

#include "printdefs/ABBaseReportDef.h"

struct PlacementValues {
  float returnTop = 0;
  float returnLeft = 0;
  float deliveryTop = 0;
  float deliveryLeft = 0;
  DefFont returnFont;
  DefFont deliveryFont;
  bool operator==(const PlacementValues&) const = default;

  static PlacementValues Load(const ReportDefFields& definition);
  void Store(CABBaseReportDef& definition) const;
};

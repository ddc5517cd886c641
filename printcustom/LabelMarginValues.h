#pragma once

// What the label Margins page edits: the sheet's four margins in inches and
// the label font (the definition's text font). A definition of pin-feed
// stock (orientation 1) keeps its margins: the page shows them but offers
// neither their edits nor Reset Defaults.

#include "printdefs/ABBaseReportDef.h"

struct LabelMarginValues {
  // The orientation value of pin-feed (continuous) label stock.
  static constexpr int32_t kPinFeedOrientation = 1;

  float top = 0;
  float bottom = 0;
  float left = 0;
  float right = 0;
  DefFont font;
  bool marginsLocked = false;  // loaded only; never stored
  bool operator==(const LabelMarginValues&) const = default;

  static LabelMarginValues Load(const ReportDefFields& definition);
  // The margins and the font; the orientation stays.
  void Store(CABBaseReportDef& definition) const;
};

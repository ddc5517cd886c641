#pragma once

// Reset Defaults of the label pages: the stored label definition at a
// position is rewritten from its default copy at once (it keeps its name),
// whatever the sheet does afterwards.

#include "printdefs/ABBaseReportDef.h"

class CLabelDefaults {
 public:
  // Restores the definition at the position in the store and returns its
  // content as now stored; the stored content unchanged when it has no
  // default copy, empty fields when the position names no definition.
  static ReportDefFields Restore(int position);
};

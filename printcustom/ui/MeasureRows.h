#pragma once

// The measurement edits of the customise pages, built from tables: each row
// a label and an edit with its spinner, set up with an initial value, limits
// and a step in inches, or as a whole count. Lengths pass to and from the
// edits in inches (shown in millimetres with the metric display), counts as
// plain numbers.

#include <span>
#include <vector>

#include "printcustom/ui/MeasureField.h"

class wxSizer;
class wxWindow;

struct MeasureSetup {
  double initial;
  double minimum;
  double maximum;
  double step;
  bool whole;
};

// A distance on the page: 1 inch at first, 0 to 10 inches in tenths.
inline constexpr MeasureSetup kInchMeasure{1.0, 0, 10, 0.1, false};
// A number of labels: 1 at first, 0 to 100.
inline constexpr MeasureSetup kLabelCount{1, 0, 100, 1, true};

struct MeasureRow {
  int id;
  const char* label;
  MeasureSetup setup;
};

// The rows' labels and edits, two to a line, added to sizer; the edits in
// the rows' order.
std::vector<CMeasureField> AddMeasureRows(wxWindow* parent, wxSizer* sizer, std::span<const MeasureRow> rows);

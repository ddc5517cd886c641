/*
 * Turns a table of rows into labels and edits in a grid and returns one field per row. The edits
 * are heap windows under the given parent; the returned fields merely point at them, so they must
 * not be used after the parent is destroyed.
 */
#include "printcustom/ui/MeasureRows.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "entry/controls/CCMeasureEdit.h"
#include "printcustom/ui/ControlGap.h"

namespace {

constexpr int kEditWidth = 72;
// Room right of an edit for its spinner.
constexpr int kSpinnerRoom = CCSpinner::kWidth + 8;
constexpr int kRowsPerLine = 2;

}  // namespace

std::vector<CMeasureField> AddMeasureRows(wxWindow* parent, wxSizer* sizer, std::span<const MeasureRow> rows) {
  // Four columns: label, edit, label, edit, so a table of six rows fills three lines.
  auto* grid = new wxFlexGridSizer(2 * kRowsPerLine, kControlGap, kControlGap);
  std::vector<CMeasureField> edits;
  for (const MeasureRow& row : rows) {
    auto* edit = new CCMeasureEdit;
    const MeasureSetup& s = row.setup;
    edit->Attach(row.id, parent, s.initial, s.minimum, s.maximum, s.step, s.whole, wxDefaultPosition,
                 wxSize(kEditWidth, -1));
    grid->Add(new wxStaticText(parent, wxID_ANY, row.label), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(edit, 0, wxRIGHT, kSpinnerRoom);
    edits.emplace_back(edit);
  }
  sizer->Add(grid, 0, wxALL, kControlGap);
  return edits;
}

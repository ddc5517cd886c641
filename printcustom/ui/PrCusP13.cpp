/*
 * Shows six measurements in a table-built grid and moves them to and from a LabelMeasureValues.
 * The page keeps no values of its own: the edits hold them between LoadFromDefinition and
 * StoreToDefinition, and ShowValues serves both loading and Reset Defaults. Resetting rewrites the
 * store right away, while the page's definition object takes the shown values at the next
 * StoreToDefinition.
 */
#include "printcustom/ui/PrCusP13.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "printcustom/LabelDefaults.h"
#include "printcustom/LabelMeasureValues.h"
#include "printcustom/ui/CusPagesIds.h"
#include "printcustom/ui/MeasureRows.h"

namespace {

constexpr MeasureRow kMeasureRows[] = {
    {kIdLabelsAcross, "&Number across:", kLabelCount},        {kIdLabelsDown, "Number &down:", kLabelCount},
    {kIdLabelHeight, "&Label height:", kInchMeasure},         {kIdLabelWidth, "Label &width:", kInchMeasure},
    {kIdHorizontalPitch, "&Horizontal pitch:", kInchMeasure}, {kIdVerticalPitch, "&Vertical pitch:", kInchMeasure},
};
// The values of the edits, in their order: two counts, then four lengths.
constexpr int32_t LabelMeasureValues::*kCounts[] = {&LabelMeasureValues::across, &LabelMeasureValues::down};
constexpr float LabelMeasureValues::*kLengths[] = {&LabelMeasureValues::labelHeight, &LabelMeasureValues::labelWidth,
                                                   &LabelMeasureValues::horizontalPitch,
                                                   &LabelMeasureValues::verticalPitch};
constexpr size_t kCountEdits = std::size(kCounts);
// The edits are addressed by index across both arrays, so a row added to the table without a
// matching member fails to compile: 6 = 2 + 4.
static_assert(std::size(kMeasureRows) == kCountEdits + std::size(kLengths));

}  // namespace

CPrCusP13::CPrCusP13(wxWindow* parent, CustomSheetContext& context)
    : CPrCusPage(parent, context, kIdLabelMeasurementsPage, kLabelMeasurementsPicture) {
  edits_ = AddMeasureRows(this, Body(), kMeasureRows);
  Body()->Add(new wxButton(this, kIdMeasurementsResetDefaults, "&Reset Defaults"), 0, wxALL, 4);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnResetDefaults(); }, kIdMeasurementsResetDefaults);
}

void CPrCusP13::LoadFromDefinition() { ShowValues(LabelMeasureValues::Load(Definition().GetFields())); }

void CPrCusP13::StoreToDefinition() {
  LabelMeasureValues values;
  for (size_t i = 0; i < kCountEdits; ++i) values.*kCounts[i] = LabelMeasureValues::WholeCount(edits_[i].Take());
  // Lengths follow the two counts: i = 0 reads edits_[2], the label height, and i = 3 reads
  // edits_[5], the vertical pitch.
  for (size_t i = 0; i < std::size(kLengths); ++i)
    values.*kLengths[i] = static_cast<float>(edits_[kCountEdits + i].Take());
  values.Store(Definition());
}

void CPrCusP13::ShowValues(const LabelMeasureValues& values) {
  for (size_t i = 0; i < kCountEdits; ++i) edits_[i].Show(values.*kCounts[i]);
  for (size_t i = 0; i < std::size(kLengths); ++i) edits_[kCountEdits + i].Show(values.*kLengths[i]);
}

void CPrCusP13::OnResetDefaults() {
  // A negative position names no stored definition, so there is nothing to revert.
  if (Context().position < 0) return;
  ShowValues(LabelMeasureValues::Load(CLabelDefaults::Restore(Context().position)));
}

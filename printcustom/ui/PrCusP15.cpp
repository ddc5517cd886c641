/*
 * Edits four margins and one font through values_, the page's working copy. Loading fills it and
 * the controls; storing reads the edits back into it and writes margins and font to the
 * definition. A chosen font is kept in values_, since its label is display text, whereas the
 * margins are read from the edits.
 */
#include "printcustom/ui/PrCusP15.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "entry/controls/CCMeasureEdit.h"
#include "printcustom/LabelDefaults.h"
#include "printcustom/ui/CusPagesIds.h"
#include "printcustom/ui/FontRow.h"
#include "printcustom/ui/MeasureRows.h"

namespace {

constexpr MeasureRow kLabelMarginRows[] = {
    {kIdLabelTop, "&Top:", kInchMeasure},
    {kIdLabelBottom, "&Bottom:", kInchMeasure},
    {kIdLabelLeft, "&Left:", kInchMeasure},
    {kIdLabelRight, "&Right:", kInchMeasure},
};
// Same order as kLabelMarginRows, since edits_ and kMargins are paired by index.
constexpr float LabelMarginValues::*kMargins[] = {&LabelMarginValues::top, &LabelMarginValues::bottom,
                                                  &LabelMarginValues::left, &LabelMarginValues::right};

}  // namespace

CPrCusP15::CPrCusP15(wxWindow* parent, CustomSheetContext& context)
    : CPrCusPage(parent, context, kIdLabelMarginsPage, context.marginsPictureId) {
  edits_ = AddMeasureRows(this, Body(), kLabelMarginRows);
  AddFontRow(this, Body(), kIdLabelFont, "&Font", kIdLabelFontLabel);
  Body()->Add(new wxButton(this, kIdMarginsResetDefaults, "Reset &Defaults"), 0, wxALL, 4);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnFont(); }, kIdLabelFont);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnResetDefaults(); }, kIdMarginsResetDefaults);
}

void CPrCusP15::LoadFromDefinition() {
  values_ = LabelMarginValues::Load(Definition().GetFields());
  ShowMargins(values_);
  ShowFont();
  if (!values_.marginsLocked) return;
  // Disabled edits are still read by StoreToDefinition; text that stays as Show set it makes Take
  // return the loaded margin.
  for (const CMeasureField& edit : edits_) edit.Edit()->Enable(false);
  FindWindow(kIdMarginsResetDefaults)->Enable(false);
}

void CPrCusP15::StoreToDefinition() {
  for (size_t i = 0; i < edits_.size(); ++i) values_.*kMargins[i] = static_cast<float>(edits_[i].Take());
  values_.Store(Definition());
}

void CPrCusP15::ShowMargins(const LabelMarginValues& values) {
  for (size_t i = 0; i < edits_.size(); ++i) edits_[i].Show(values.*kMargins[i]);
}

void CPrCusP15::OnFont() {
  if (ChooseFont(values_.font)) ShowFont();
}

void CPrCusP15::ShowFont() { ShowFontLabel(kIdLabelFontLabel, values_.font); }

void CPrCusP15::OnResetDefaults() {
  if (Context().position < 0) return;
  // Just the margins are shown from the restored fields; values_.font and its label keep the
  // current choice.
  ShowMargins(LabelMarginValues::Load(CLabelDefaults::Restore(Context().position)));
}

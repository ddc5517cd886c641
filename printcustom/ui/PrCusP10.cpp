/*
 * Builds two boxes, one per address, with two distance edits and a font row in each, and moves
 * their values between the controls and the definition. The base class calls LoadFromDefinition
 * once and StoreToDefinition from Store. values_ is the working copy: font choices go into it at
 * once, distances when the page is stored, and the definition is written at that point.
 */
#include "printcustom/ui/PrCusP10.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "printcustom/ui/CusPagesIds.h"
#include "printcustom/ui/FontRow.h"
#include "printcustom/ui/MeasureRows.h"

namespace {

// Access keys have to stay distinct within the page: F and R here, M and L for delivery, O and N
// for the two font buttons.
constexpr MeasureRow kReturnRows[] = {
    {kIdReturnTop, "&From Top:", kInchMeasure},
    {kIdReturnLeft, "F&rom Left:", kInchMeasure},
};
constexpr MeasureRow kDeliveryRows[] = {
    {kIdDeliveryTop, "Fro&m Top:", kInchMeasure},
    {kIdDeliveryLeft, "From &Left:", kInchMeasure},
};
// The value of each edit, in the edits' order.
constexpr float PlacementValues::*kPositions[] = {&PlacementValues::returnTop, &PlacementValues::returnLeft,
                                                  &PlacementValues::deliveryTop, &PlacementValues::deliveryLeft};

}  // namespace

CPrCusP10::CPrCusP10(wxWindow* parent, CustomSheetContext& context)
    : CPrCusPage(parent, context, kIdPlacementPage, kPlacementPicture) {
  auto* returnBox = new wxStaticBoxSizer(wxVERTICAL, this, "Return Address");
  const auto returnEdits = AddMeasureRows(returnBox->GetStaticBox(), returnBox, kReturnRows);
  AddFontRow(returnBox->GetStaticBox(), returnBox, kIdReturnFont, "F&ont", kIdReturnFontLabel);
  auto* deliveryBox = new wxStaticBoxSizer(wxVERTICAL, this, "Delivery Address");
  const auto deliveryEdits = AddMeasureRows(deliveryBox->GetStaticBox(), deliveryBox, kDeliveryRows);
  AddFontRow(deliveryBox->GetStaticBox(), deliveryBox, kIdDeliveryFont, "Fo&nt", kIdDeliveryFontLabel);
  edits_ = returnEdits;
  // Return edits first, then delivery, because kPositions pairs with edits_ by index: edits_[2] is
  // deliveryTop.
  edits_.insert(edits_.end(), deliveryEdits.begin(), deliveryEdits.end());
  Body()->Add(returnBox, 0, wxEXPAND | wxBOTTOM, 8);
  Body()->Add(deliveryBox, 0, wxEXPAND);
  // Both buttons sit inside static boxes; command events travel up through the parents, so the
  // page receives them.
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnReturnFont(); }, kIdReturnFont);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnDeliveryFont(); }, kIdDeliveryFont);
}

void CPrCusP10::LoadFromDefinition() {
  values_ = PlacementValues::Load(Definition().GetFields());
  for (size_t i = 0; i < edits_.size(); ++i) edits_[i].Show(values_.*kPositions[i]);
  ShowReturnFont();
  ShowDeliveryFont();
}

void CPrCusP10::StoreToDefinition() {
  // Loaded floats pass through Take as doubles and cast back without loss, so untouched distances
  // keep their exact value.
  for (size_t i = 0; i < edits_.size(); ++i) values_.*kPositions[i] = static_cast<float>(edits_[i].Take());
  values_.Store(Definition());
}

void CPrCusP10::OnReturnFont() {
  if (ChooseFont(values_.returnFont)) ShowReturnFont();
}

void CPrCusP10::OnDeliveryFont() {
  if (ChooseFont(values_.deliveryFont)) ShowDeliveryFont();
}

void CPrCusP10::ShowReturnFont() { ShowFontLabel(kIdReturnFontLabel, values_.returnFont); }

void CPrCusP10::ShowDeliveryFont() { ShowFontLabel(kIdDeliveryFontLabel, values_.deliveryFont); }

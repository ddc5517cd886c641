/*
 * Shows the stored envelope options and collects them again for storing. The constructor loads the
 * options and passes the address part to the picker, while the page itself holds the check boxes,
 * feed buttons and copies edit. Options() gathers the parts into a new record, and Store() writes
 * that to the wizard's state. Feed buttons are known by their position in feeds_, which is also
 * the value stored.
 */
#include "printwizard/ui/PrWizP10.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "entry/controls/PictureToggleButton.h"
#include "printwizard/OptionPageIds.h"
#include "printwizard/ui/PrWizAddressPicker.h"
#include "printwizard/ui/PrWizControls.h"
#include "printwizard/ui/PrWizSht.h"

namespace {

// One row ties a control id, its label and its option together. The same table creates, sets and
// reads the boxes, so an option added here needs no further code on this page.
constexpr CheckRow<EnvelopeOptions> kEnvelopeChecks[] = {
    {kIdCapitalizeEnvelope, "&Capitalize entire address", &EnvelopeOptions::capitalize},
    {kIdBarCodeEnvelope, "Prin&t bar code", &EnvelopeOptions::barCode},
    {kIdRemovePunctuation, "&Remove Punctuation", &EnvelopeOptions::removePunctuation},
};

constexpr CPrWizAddressPicker::Ids kEnvelopePickerIds{kIdRangeAll, kIdGroupEnvelope, kIdSortCheck, kIdSortEnvelope,
                                                      false, false};

// The feed buttons in feed-position order: the envelope laid horizontally
// at the left, centre or right of the feeder, then upright.
constexpr struct {
  int id;
  const char* picture;
} kFeeds[CPrWizP10::kFeedPositions] = {
    {kIdFeedHorizontalLeft, "IDB_EHL"}, {kIdFeedHorizontalCentre, "IDB_EHC"}, {kIdFeedHorizontalRight, "IDB_EHR"},
    {kIdFeedVerticalLeft, "IDB_EVL"},   {kIdFeedVerticalCentre, "IDB_EVC"},   {kIdFeedVerticalRight, "IDB_EVR"},
};

}  // namespace

CPrWizP10::CPrWizP10(CPrWizSht* sheet) : CPrWizOptionPage(sheet, kIdEnvelopeOptionsPage) {
  PrintWizardState& state = sheet->State();
  const EnvelopeOptions options = LoadEnvelopeOptions(state);
  picker_ = new CPrWizAddressPicker(this, kEnvelopePickerIds, options.addresses);
  auto* right = new wxBoxSizer(wxVERTICAL);
  AddChecks<EnvelopeOptions>(this, right, kEnvelopeChecks);
  // Finds the boxes by id among the page's children, so it must come after AddChecks().
  ShowChecks<EnvelopeOptions>(this, kEnvelopeChecks, options);

  auto* feedBox = new wxStaticBoxSizer(wxVERTICAL, this, "Envelope Feed ");
  // Two rows of 6 / 2 = 3 buttons: positions 0 to 2 fill the upper row and 3 to 5 the lower, as in
  // kFeeds.
  auto* feedGrid = new wxGridSizer(2, kFeedPositions / 2, 4, 4);
  for (size_t position = 0; position < feeds_.size(); ++position) {
    // The button whose position equals the stored one starts pressed; a stored position outside 0
    // to 5 matches none. Position 0 alone carries wxRB_GROUP, to start the group.
    feeds_[position] = new CPictureToggleButton(feedBox->GetStaticBox(), kFeeds[position].id, kFeeds[position].picture,
                                                static_cast<int>(position) == options.feedPosition,
                                                wxDefaultPosition, wxDefaultSize, position == 0 ? wxRB_GROUP : 0);
    feedGrid->Add(feeds_[position], 0, wxEXPAND);
  }
  feedBox->Add(feedGrid, 0, wxALL, 4);
  right->Add(feedBox, 0, wxALL, 3);
  copies_ = AddCountEdit(this, right, kIdCopiesEnvelope, "&Print:", "copies", options.copies);

  PlaceColumns(picker_, right);
}

EnvelopeOptions CPrWizP10::Options() const {
  // Starts from the record's defaults. If no feed button is pressed, feedPosition keeps its
  // default.
  EnvelopeOptions options;
  ReadChecks<EnvelopeOptions>(this, kEnvelopeChecks, options);
  options.addresses = picker_->Choice();
  for (size_t position = 0; position < feeds_.size(); ++position)
    if (feeds_[position]->GetCheck()) options.feedPosition = static_cast<int32_t>(position);
  options.copies = CountOf(*copies_);
  return options;
}

void CPrWizP10::Store() { StoreEnvelopeOptions(Options(), Sheet().State()); }

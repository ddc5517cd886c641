#pragma once

#include <optional>

#include "printwizard/WizardAddressList.h"
#include "printwizard/WizardReturnAddress.h"
#include "printwizard/ui/PrWizOptionPage.h"

class CPrCusGraphicPreview;
class wxCheckBox;
class wxListBox;
class wxTextCtrl;

// The return address of envelopes and return labels: its text, typed or
// composed by choosing a name of the browser's list, and a graphic printed
// beside it, with an example of its placement. Envelopes keep them in the
// envelope record, return labels (which always print their text) in the
// label record.
class CPrCusP11 : public CPrWizOptionPage {
 public:
  explicit CPrCusP11(CPrWizSht* sheet);

  // The first time the page shows, a graphic of the record that is missing
  // is told.
  void OnSetActive() override;

  // Keeps the page's values in the record of the wizard's printout.
  void Store() override;
  // Shows the return address of the sheet's printout.
  bool Refill() override;
  void SaveToEnvelopeSettings();
  void SaveToReturnLabelSettings();

  ReturnAddressOptions Options() const;
  // The return address of the name chosen in the list replaces the text;
  // nothing happens while no name is chosen.
  void ComposeFromChosenName();
  // Asks for the graphic in the picture open dialog.
  void OnSelectGraphic();
  CPrCusGraphicPreview& Preview() const { return *preview_; }

 private:
  bool ForReturnLabels() const;
  void LayOutControls();
  void FillNames();
  // Puts the record's values into the controls; an empty text is composed
  // from the first name of the list.
  void ShowOptions(ReturnAddressOptions options);
  // Shows the return address stored for the sheet's printout.
  void ShowStoredOptions();
  // The graphic of the record, else the one proposed (the path becomes it).
  void LoadGraphic(std::string& path);

  // The record's graphic that was not found, until it is told.
  std::string missingGraphic_;
  std::optional<WizardAddressList> names_;
  wxListBox* nameList_;
  wxTextCtrl* text_;
  wxCheckBox* includeText_;
  wxTextCtrl* graphicPath_;
  wxCheckBox* includeGraphic_;
  CPrCusGraphicPreview* preview_;
};

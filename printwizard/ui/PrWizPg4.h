#pragma once

#include <string>

#include "printcustom/CustomWizardChoice.h"
#include "printwizard/ui/PrWizPage.h"

class wxStaticText;

// The wizard's last page: the chosen definition's title as its heading,
// what the customise sheet can change for the printout, the picture at its
// side, "Customize" (the customise sheet over the chosen definition; a
// definition saved there under a new name becomes the chosen one) and the
// closing line, which says whether Finish prints or previews.
class CPrWizPg4 : public CPrWizPage {
 public:
  // The hint lines and their icons, six of each, and the Customize button.
  static constexpr int kIdFirstHint = 1728;
  static constexpr int kIdFirstHintIcon = 1734;
  static constexpr int kHintRows = 6;
  static constexpr int kIdCustomize = 1428;
  // The picture at the page's side.
  static constexpr int kBitmapFinish = 357;

  explicit CPrWizPg4(CPrWizSht* sheet);

  void OnSetActive() override;
  // Shows the hints of the sheet's printout.
  bool Refill() override;

  // The chosen definition's title (at most 64 characters) as the heading
  // shows it.
  const std::string& Title() const { return title_; }

  // Runs the customise sheet over the chosen definition.
  void OnCustomize();

 private:
  void FillHints();
  // Reads the chosen definition's name, description and title (into the
  // heading) from the store.
  void LoadTitle();

  std::string title_;
  // The chosen definition as the customise sheet takes it.
  CustomWizardChoice stored_;
  wxStaticText* heading_;
};

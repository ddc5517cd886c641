#pragma once

#include <array>

#include "printwizard/WizardPageOptions.h"
#include "printwizard/ui/PrWizOptionPage.h"

class CCMeasureEdit;
class CPictureToggleButton;
class CPrWizAddressPicker;

// The options of envelopes: which addresses in which order, capitals, bar
// code, punctuation, how the envelope is fed and how many of each.
class CPrWizP10 : public CPrWizOptionPage {
 public:
  static constexpr int kFeedPositions = 6;

  explicit CPrWizP10(CPrWizSht* sheet);

  void Store() override;

  EnvelopeOptions Options() const;
  CPictureToggleButton& FeedButton(int position) const { return *feeds_[static_cast<size_t>(position)]; }

 private:
  CPrWizAddressPicker* picker_;
  std::array<CPictureToggleButton*, kFeedPositions> feeds_{};
  CCMeasureEdit* copies_;
};

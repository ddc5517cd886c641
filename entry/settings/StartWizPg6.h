#pragma once

#include "entry/settings/PreviewSample.h"
#include "entry/settings/StartWizPage.h"

// Step 6 of the Options Wizard: the layout of the preview pane, each shown
// as a sample in the program's current name order.
class CStartWizPg6 : public CStartWizPage {
 public:
  static constexpr int kId = 1600;
  static constexpr int kNameLine = 1131, kBody = 1311;

  struct Kind {
    int radio;
    const char* text;
    PreviewSample sample;
  };
  // The kinds in the order of the buttons.
  static const Kind kKinds[6];

  CStartWizPg6(wxWizard* parent, bool lastFirst);

  void SetKind(int kind);
  int GetKind() const { return kind_; }
  PreviewSample GetSample() const { return kKinds[kind_].sample; }

  void OnSetActive() override;

 private:
  void ShowSample();

  int kind_ = 0;
  bool lastFirst_;
};

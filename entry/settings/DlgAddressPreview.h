#pragma once

#include <wx/dialog.h>

#include "entry/settings/PreviewSample.h"

// The Address Preview dialog: one of the six layouts of the preview pane,
// each shown as a sample while its button is chosen.
class CDlgAddressPreview : public wxDialog {
 public:
  static constexpr int kId = 252;
  static constexpr int kNameLine = 1131, kBody = 1311, kHelp = 1027;

  // The layouts in the order of their values, with their buttons.
  struct Layout {
    int radio;
    const char* text;
    PreviewSample sample;
  };
  static const Layout kLayouts[6];

  // The layout value (0-5) and the name order the samples follow.
  CDlgAddressPreview(wxWindow* parent, int layout, bool lastFirst);

  int GetLayout() const { return layout_; }

  bool TransferDataFromWindow() override;

 private:
  void ShowSample(int layout);

  int layout_;
  bool lastFirst_;
};

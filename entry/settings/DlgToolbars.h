#pragma once

#include <wx/dialog.h>

#include "core/record/ConfigRecords.h"

// The Toolbars dialog: whether the tool bar shows and, while it does, its
// colour, button size and tool tips. Clearing "Standard" disables the other
// three without changing them.
class CDlgToolbars : public wxDialog {
 public:
  static constexpr int kId = 1584;
  static constexpr int kColorButtons = 1114, kLargeButtons = 1115, kToolTips = 1116, kStandard = 1117;
  static constexpr int kHelp = 907;

  CDlgToolbars(wxWindow* parent, const ToolbarValues& values);

  // The values chosen (after OK); the others are those given.
  const ToolbarValues& GetValues() const { return values_; }

  bool TransferDataFromWindow() override;
  bool TransferDataToWindow() override;

 private:
  void EnableLook();

  ToolbarValues values_;
  bool colour_, large_, tips_, standard_;
};

#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include "core/record/CommandIds.h"
#include "core/ui/ScreenPlacedDialog.h"
#include "resources/StringIds.h"

class wxFont;
class wxStaticText;

// The Tip of the Day: shows the tip after the given one on its picture
// (every showing moves on by one tip, from the last back to the first),
// "Next Tip" moves on again, and "Show tips at Start Up" keeps whether it
// comes at start-up, however the dialog is closed. The tips are the strings
// 482 to 579. It stands in the middle of the screen.
class CDlgTipOfDay : public wxDialog, public ScreenPlacedDialog {
 public:
  static constexpr int kId = 262;
  static constexpr int kShowCheck = 1318;
  static constexpr int kTipText = 1322;
  static constexpr int kNextTipButton = 1331;
  static constexpr int kMoreTipsButton = 691;
  static constexpr int kHelpButton = WxCommandId(kCmdDialogHelp);

  // tipIndex is the index of the tip shown last (-1 for none yet); the tip
  // text takes the list font when one is given.
  CDlgTipOfDay(wxWindow* parent, int tipIndex, bool showAtStartup, const wxFont* listFont);

  int GetTipIndex() const { return tipIndex_; }
  bool GetShowAtStartup() const { return showAtStartup_; }
  // The tip shown (without the line breaks of its wrapping).
  wxString GetTipText() const { return tip_; }

  // The index after `index`: from the last tip back to the first.
  static int NextTipIndex(int index);

  int ShowModal() override;
  wxPoint StepFromScreenMiddle() const override { return {}; }

 private:
  void ShowNextTip();
  void PlaceTipText();
  void OnPaint(wxPaintEvent& event);

  int tipIndex_;
  bool showAtStartup_;
  wxBitmap picture_;
  wxString tip_;
  wxStaticText* tipText_ = nullptr;
};

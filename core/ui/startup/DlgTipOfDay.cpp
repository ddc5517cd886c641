/*
 * Shows one tip at a time as wrapped text standing on a picture. The constructor builds the
 * controls; ShowModal then moves to the next tip, sets the check box, places the text and runs the
 * dialog. "Next Tip" goes through the same ShowNextTip. The tip index and the check box state live
 * in members, so the caller can read both after the dialog has closed.
 */
#include "core/ui/startup/DlgTipOfDay.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

#include "core/ui/draw/BitmapResource.h"
#include "core/record/Cp1252.h"
#include "core/services/HelpIds.h"
#include "core/services/HelpLayer.h"
#include "core/ui/ModalPresenter.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

namespace {

// The dialog's fixed layout: the picture's area (400 by 250), the tip text
// on it (370 by 130), and the buttons in a column to the right.
const wxSize kClientSize(530, 320);
const wxSize kPictureSize(400, 250);
const wxSize kTextSize(370, 130);
const wxSize kButtonSize(100, 30);
constexpr int kButtonColumn = 420;

constexpr const char* kMoreTipsFile = "KELVOR.HLP";

// The list font's face and style at no less than the dialog's own size: the
// list font's few points are small on this screen for a paragraph of text.
wxFont ReadableFont(const wxFont& listFont, const wxFont& dialogFont) {
  // Works on a copy, so the caller's font keeps its size. A list font of 8 points beside a dialog
  // font of 11 comes out at 11; one of 14 stays at 14.
  wxFont font = listFont;
  if (font.GetFractionalPointSize() < dialogFont.GetFractionalPointSize())
    font.SetFractionalPointSize(dialogFont.GetFractionalPointSize());
  return font;
}

}  // namespace

CDlgTipOfDay::CDlgTipOfDay(wxWindow* parent, int tipIndex, bool showAtStartup, const wxFont* listFont)
    : wxDialog(parent, kId, "Tip of the Day"), tipIndex_(tipIndex), showAtStartup_(showAtStartup) {
  SetClientSize(kClientSize);
  LoadBitmapResource("TIP264", picture_);

  const struct {
    int id;
    const char* label;
  } buttons[] = {{wxID_OK, "OK"}, {kNextTipButton, "&Next Tip"}, {kMoreTipsButton, "&More Tips..."},
                 {kHelpButton, "&Help"}};
  // Each button starts 40 below the one before it (30 high and a gap of 10): 30, 70, 110 and 150.
  int y = 30;
  for (const auto& button : buttons) {
    new wxButton(this, button.id, button.label, wxPoint(kButtonColumn, y), kButtonSize);
    y += kButtonSize.y + 10;
  }
  wxWindow* ok = FindWindow(wxID_OK);
  static_cast<wxButton*>(ok)->SetDefault();
  ModalPresenter::PresentOnShow(*this, *ok);
  const bool haveHelp = HelpLayer::Installed() != nullptr;
  FindWindow(kMoreTipsButton)->Enable(haveHelp);
  FindWindow(kHelpButton)->Enable(haveHelp);
  new wxCheckBox(this, kShowCheck, "&Show tips at Start Up", wxPoint(20, kClientSize.y - 32));

  // Without wxST_NO_AUTORESIZE the control would shrink or grow to fit each new label and lose its
  // fixed area.
  tipText_ = new wxStaticText(this, kTipText, wxString(), wxDefaultPosition, kTextSize, wxST_NO_AUTORESIZE);
  tipText_->SetBackgroundColour(*wxWHITE);
  tipText_->SetForegroundColour(*wxBLACK);
  if (listFont && listFont->IsOk()) tipText_->SetFont(ReadableFont(*listFont, GetFont()));

  Bind(wxEVT_PAINT, &CDlgTipOfDay::OnPaint, this);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowNextTip(); }, kNextTipButton);
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
    // Asked again at the click, since the layer seen while the dialog was built may be gone by
    // then.
    if (HelpLayer* layer = HelpLayer::Installed()) layer->ShowFileContext(kMoreTipsFile, kHelpMoreTips);
  }, kMoreTipsButton);
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
    if (HelpLayer* layer = HelpLayer::Installed()) layer->ShowContext(kHelpTipOfDay);
  }, kHelpButton);
}

int CDlgTipOfDay::NextTipIndex(int index) {
  // With the tips at 482 to 579, index 96 gives 97, the last tip; 97 reaches 579 and wraps to 0. A
  // stored index out of range, such as -5 or 500, also starts again at 0.
  if (index < -1 || index + kStrFirstTip >= kStrLastTip) index = -1;
  return index + 1;
}

int CDlgTipOfDay::ShowModal() {
  ShowNextTip();
  static_cast<wxCheckBox*>(FindWindow(kShowCheck))->SetValue(showAtStartup_);
  CentreOnScreen();
  PlaceTipText();
  const int result = wxDialog::ShowModal();
  // However the dialog was closed (OK, Escape, its close box), the check box
  // counts.
  showAtStartup_ = static_cast<wxCheckBox*>(FindWindow(kShowCheck))->GetValue();
  return result;
}

void CDlgTipOfDay::ShowNextTip() {
  tipIndex_ = NextTipIndex(tipIndex_);
  const char* tip = StringTable::Find(kStrFirstTip + tipIndex_);
  tip_ = wxString::FromUTF8(Cp1252::ToUtf8(tip ? tip : ""));
  // Wrap writes its line breaks into the label itself, so the plain text is kept in tip_.
  tipText_->SetLabel(tip_);
  tipText_->Wrap(kTextSize.x);
}

// The text stands on the picture, centred left of the button column.
void CDlgTipOfDay::PlaceTipText() {
  const wxSize size = GetClientSize();
  const int helpWidth = FindWindow(kHelpButton)->GetSize().x;
  // In a client area of 530 by 320 with a button 100 wide, the text starts at (25, 95), which is
  // 10 right of the picture's left edge and 60 below its top.
  tipText_->SetSize((size.x - helpWidth) / 2 - 190, size.y / 2 - 65, kTextSize.x, kTextSize.y);
}

void CDlgTipOfDay::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxSize size = GetClientSize();
  const int okWidth = FindWindow(wxID_OK)->GetSize().x;
  // With the same sizes the picture starts at (15, 35) and ends at 415, just short of the button
  // column at 420.
  const wxRect area(wxPoint((size.x - okWidth) / 2 - 200, size.y / 2 - 125), kPictureSize);
  if (!picture_.IsOk()) {
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(area);
    return;
  }
  dc.DrawBitmap(picture_, area.GetPosition());
}

/*
 * Lays out a page as an optional side picture and a body column, and decides when the derived page
 * may load and store. wxEVT_INIT_DIALOG leads to InitialiseOnce, which calls LoadFromDefinition at
 * most once; Store calls StoreToDefinition just after that has happened. The rest are helpers for
 * derived pages: the font chooser, font labels, number reading with an error message, and help,
 * whose context is derived from the template id.
 */
#include "printcustom/ui/PrCusPage.h"

#include <wx/fontdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/record/CommandIds.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/HelpLayer.h"
#include "platform/cups/CupsQueues.h"
#include "printcustom/FontLabel.h"
#include "printcustom/NumberText.h"
#include "printcustom/ui/SidePicture.h"
#include "printdefs/ABBaseReportDef.h"

namespace {

// The left and top distances of the side picture's frame.
constexpr int kPictureLeft = 10;
constexpr int kPictureTop = 15;

wxFont FontOf(const DefFont& font) {
  // A size of 0 or less falls back to the point size of the normal GUI font.
  wxFontInfo info(font.size > 0 ? font.size : wxNORMAL_FONT->GetPointSize());
  info.FaceName(wxString::FromUTF8(font.face)).Bold(font.bold != 0).Italic(font.italic != 0);
  return wxFont(info);
}

}  // namespace

CPrCusPage::CPrCusPage(wxWindow* parent, CustomSheetContext& context, int templateId, int pictureId,
                       bool stretchPicture)
    : wxPanel(parent, templateId), context_(context), pictureId_(pictureId) {
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  if (pictureId != 0) {
    picture_ = new CSidePicture(this, stretchPicture);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(kPictureTop);
    column->Add(picture_);
    top->Add(column, 0, wxLEFT, kPictureLeft);
  }
  body_ = new wxBoxSizer(wxVERTICAL);
  top->Add(body_, 1, wxEXPAND | wxALL, kPictureLeft);
  SetSizer(top);
  Bind(wxEVT_INIT_DIALOG, &CPrCusPage::OnInitDialog, this);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowHelp(); }, kCmdDialogHelp);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowHelp(); }, kCmdDialogHelp);
}

void CPrCusPage::InitialiseOnce() {
  if (initialised_) return;
  if (context_.HasDefinition()) LoadFromDefinition();
  // Set even when there was no definition to load, so a later call does not load one either.
  initialised_ = true;
}

void CPrCusPage::Store() {
  // Definition() dereferences the pointer, so it is checked before the derived page runs.
  if (initialised_ && context_.definition) StoreToDefinition();
}

void CPrCusPage::ShowHelp() {
  if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(kHelpDialogBase + GetTemplateId());
}

wxString CPrCusPage::FontLabel(const DefFont& font) { return wxString::FromUTF8(FontLabelText(font)); }

bool CPrCusPage::ChooseFont(DefFont& font) {
  if (!CupsQueues::IsReachable("")) return false;
  wxFontData data;
  data.SetInitialFont(FontOf(font));
  // Leaves out colour, underline and strikeout, which the result below does not carry.
  data.EnableEffects(false);
  wxFontDialog dialog(this, data);
  if (dialog.ShowModal() != wxID_OK) return false;
  const wxFont chosen = dialog.GetFontData().GetChosenFont();
  DefFont result;
  result.face = chosen.GetFaceName().ToStdString();
  // Whole points, cut down: 10.5 becomes 105, then 105 / 10 = 10 in integer division.
  result.size = static_cast<int32_t>(chosen.GetFractionalPointSize() * 10) / 10;
  // Weights other than exactly bold, such as semi-bold, count as not bold.
  result.bold = chosen.GetNumericWeight() == wxFONTWEIGHT_BOLD ? 1 : 0;
  result.italic = chosen.GetStyle() == wxFONTSTYLE_ITALIC ? 1 : 0;
  // Compared after the reduction above, so a pick that differs merely in what was dropped counts
  // as unchanged.
  if (result == font) return false;
  font = result;
  return true;
}

void CPrCusPage::ShowFontLabel(int labelId, const DefFont& font) {
  if (wxWindow* label = FindWindow(labelId)) label->SetLabel(FontLabel(font));
}

bool CPrCusPage::TakeNumber(wxTextCtrl* edit, double& value) {
  if (ParsePlainNumber(edit->GetValue().ToStdString(), value)) return true;
  theUtility.MessageBoxText(kEnterNumberMessage, wxOK | wxICON_EXCLAMATION, kHelpDialogBase + GetTemplateId());
  return false;
}

bool CPrCusPage::TakeInteger(wxTextCtrl* edit, int& value) {
  if (ParsePlainInteger(edit->GetValue().ToStdString(), value)) return true;
  theUtility.MessageBoxText(kEnterIntegerMessage, wxOK | wxICON_EXCLAMATION, kHelpDialogBase + GetTemplateId());
  return false;
}

void CPrCusPage::OnInitDialog(wxInitDialogEvent&) { InitialiseOnce(); }

void CPrCusPage::SetShown(bool shown) {
  if (picture_) picture_->FollowPage(shown, pictureId_);
}

/*
 * Edits one print definition through a set of tabs chosen by the printout's kind. Build creates
 * the definition, puts it into the context shared by the pages, makes the pages and shows the
 * first; Run then enters the modal loop. Page changes go through ShowTab, while Save and Save As
 * first gather the pages into the definition and then hand it to the saver. The choice, document,
 * options and band text must be set before Build, because the pages are made from them.
 */
#include "printcustom/ui/PrCusSht.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/imaglist.h>
#include <wx/sizer.h>

#include <algorithm>

#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/HelpLayer.h"
#include "core/services/WindowText.h"
#include "core/ui/draw/BitmapResource.h"
#include "printcustom/CustomDefinitionSaver.h"
#include "printcustom/CustomSheetIds.h"
#include "printcustom/CustomSheetKeys.h"
#include "printcustom/ui/PrCusPage.h"
#include "printcustom/ui/PrCusPg1.h"
#include "printcustom/ui/PrCusPg2.h"
#include "printcustom/ui/PrCusP10.h"
#include "printcustom/ui/PrCusP13.h"
#include "printcustom/ui/PrCusP15.h"
#include "printcustom/ui/PrCusPg4.h"
#include "printcustom/ui/PrCusPg5.h"
#include "printcustom/ui/PrCusPg6.h"
#include "printcustom/ui/SaveReportDlg.h"
#include "printdefs/ABBaseReportDef.h"
#include "printdefs/ui/ABLayoutPage.h"

namespace {

constexpr int kIconSize = 16;

using PageMaker = wxWindow* (*)(wxWindow* book, CustomSheetContext& context);

// Gives the page classes one common function signature, so MakerOf can return a plain pointer for
// each kind.
template <class Page>
wxWindow* Make(wxWindow* book, CustomSheetContext& context) {
  return new Page(book, context);
}

// The Layout page, set up for the definition's template and the book.
wxWindow* MakeLayout(wxWindow* book, CustomSheetContext& context) {
  // This reads the definition at once, so the context must already point to it; Build sees to that
  // before it calls AddPages.
  auto* page = new CABLayoutPage(book);
  page->SetDocument(context.document);
  page->SetCallLogOnly(CustomKindOf(context.kind).callLogFields);
  page->SetOptions(context.options);
  page->SetTemplateName(context.definition->GetTemplateName());
  return page;
}

// What makes a page.
PageMaker MakerOf(CustomPage page) {
  // A new page kind needs its own case here, since AddPages calls the returned pointer directly.
  switch (page) {
    case CustomPage::Paper: return Make<CPrCusPg1>;
    case CustomPage::TitleFooter: return Make<CPrCusPg2>;
    case CustomPage::Layout: return MakeLayout;
    case CustomPage::Records: return Make<CPrCusPg4>;
    case CustomPage::ColumnOrder: return Make<CPrCusPg5>;
    case CustomPage::LineStyle: return Make<CPrCusPg6>;
    case CustomPage::Placement: return Make<CPrCusP10>;
    case CustomPage::Measurements: return Make<CPrCusP13>;
    case CustomPage::Margins: return Make<CPrCusP15>;
  }
  return nullptr;
}

struct ButtonRow {
  int id;
  const char* label;
};
constexpr ButtonRow kButtons[] = {{kIdCustomSave, "Save"},
                                  {kIdCustomSaveAs, "Save As"},
                                  {kIdCustomCancel, "Cancel"},
                                  {kIdCustomHelp, "Help"}};

}  // namespace

CPrCusSht::CPrCusSht(wxWindow* parent, const wxString& caption)
    : wxPropertySheetDialog(parent, wxID_ANY, caption) {
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  for (const ButtonRow& row : kButtons) buttons->Add(new wxButton(this, row.id, row.label), 0, wxLEFT, 6);
  // The spacer keeps free the strip above the buttons in which OnPaint draws the band text, so it
  // must come before the button row and have the same height.
  GetInnerSizer()->AddSpacer(kCustomBandHeight);
  GetInnerSizer()->Add(buttons, 0, wxALIGN_RIGHT | wxBOTTOM | wxRIGHT, 8);
  dynamic_cast<wxButton*>(FindWindow(kIdCustomSave))->SetDefault();
  FindWindow(kIdCustomHelp)->Enable(HelpLayer::Installed() != nullptr);
  // Escape now acts as the Cancel button, so it ends the sheet through the same handler.
  SetEscapeId(kIdCustomCancel);

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Save(); }, kIdCustomSave);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SaveAs(); }, kIdCustomSaveAs);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { End(kIdCustomCancel); }, kIdCustomCancel);
  Bind(wxEVT_BUTTON, &CPrCusSht::OnHelp, this, kIdCustomHelp);
  Bind(wxEVT_CHAR_HOOK, &CPrCusSht::OnCharHook, this);
  Bind(wxEVT_PAINT, &CPrCusSht::OnPaint, this);
  GetBookCtrl()->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, &CPrCusSht::OnPageChanged, this);
}

// Members are destroyed before the base class deletes its child windows. Without this call the
// pages would outlive definition_, which they reach through the context.
CPrCusSht::~CPrCusSht() {
  // The pages use the definition; they go first.
  GetBookCtrl()->DeleteAllPages();
}

// The position is kept twice: choice_ holds the one the wizard chose, and the context holds the
// one that Save As replaces. Save passes both to the saver.
void CPrCusSht::SetWizardChoice(const CustomWizardChoice& choice) {
  choice_ = choice;
  context_.kind = CustomKindOf(choice.kind).kind;
  context_.position = choice.position;
}

int CPrCusSht::Run() {
  Build();
  Centre();
  // The modal result is not passed on; the caller learns the outcome from GetDefinitionPosition.
  ShowModal();
  return 1;
}

// Meant to run once per sheet, as a second run would add the pages and the name again.
void CPrCusSht::Build() {
  const CustomKindInfo& info = CustomKindOf(context_.kind);
  definition_ = MakeCustomDefinition(context_.kind);
  // Position -1 means there is no stored definition to load, so the fresh one keeps its initial
  // values.
  if (context_.position != -1) definition_->LoadAt(context_.position);
  context_.definition = definition_.get();
  context_.marginsPictureId = info.marginsPictureId;
  AddPages();
  // The title "Book" and the name "Wide" give "Book - Wide"; without a title the band shows the
  // name alone.
  if (!bandText_.empty()) bandText_ += " - ";
  bandText_ += choice_.name;
  LayoutDialog();
  if (!pages_.empty()) ShowTab(0, true);
}

wxWindow* CPrCusSht::PageOf(CustomPage page) const {
  // kinds_ and pages_ run in parallel: AddPages appends to both, and the same index means the same
  // tab.
  for (size_t i = 0; i < pages_.size(); ++i)
    if (kinds_[i] == page) return pages_[i];
  return nullptr;
}

void CPrCusSht::AddPages() {
  auto* icons = new wxImageList(kIconSize, kIconSize, true);
  // The book control takes ownership of the image list, so it is not deleted here.
  GetBookCtrl()->AssignImageList(icons);
  for (const CustomTab& tab : CustomKindOf(context_.kind).tabs) {
    const PageMaker make = MakerOf(tab.page);
    wxBitmap icon;
    LoadBitmapResource("ICON" + std::to_string(tab.iconId), icon);
    // A tab whose icon cannot be loaded is still added, with its caption only.
    const int image = icon.IsOk() ? icons->Add(icon) : wxWithImages::NO_IMAGE;
    wxWindow* page = make(GetBookCtrl(), context_);
    // layout_ stays null for a printout without a Layout tab, and CopyTemplate relies on that.
    if (tab.page == CustomPage::Layout) layout_ = dynamic_cast<CABLayoutPage*>(page);
    kinds_.push_back(tab.page);
    pages_.push_back(page);
    GetBookCtrl()->AddPage(page, CustomPageCaption(tab.page), false, image);
  }
}

// InitDialog comes before MakeRoomFor because a page may create its controls only then, and its
// size is not known earlier. The Layout page is no CPrCusPage, so the cast skips SetShown for it.
void CPrCusSht::ShowTab(size_t index, bool shown) {
  if (index >= pages_.size()) return;
  if (shown) {
    pages_[index]->InitDialog();
    MakeRoomFor(pages_[index]);
  }
  if (auto* page = dynamic_cast<CPrCusPage*>(pages_[index])) page->SetShown(shown);
}

void CPrCusSht::MakeRoomFor(wxWindow* page) {
  // Drops the cached best size, which may date from before the page had its controls.
  page->InvalidateBestSize();
  const wxSize needed = GetSizer()->GetMinSize();
  const wxSize room = GetClientSize();
  if (needed.x <= room.x && needed.y <= room.y) return;
  // Each direction grows on its own and never shrinks: if 500 x 420 is needed and 460 x 440 is
  // there, the result is 500 x 440.
  SetClientSize(wxSize(std::max(needed.x, room.x), std::max(needed.y, room.y)));
  Layout();
}

void CPrCusSht::StorePages(bool saveLayout) {
  for (wxWindow* page : pages_) {
    if (auto* custom = dynamic_cast<CPrCusPage*>(page))
      custom->Store();
    else if (page == layout_ && saveLayout)
      layout_->SaveIfShown();
  }
}

void CPrCusSht::Save() {
  StorePages(true);
  // On failure the sheet stays open with the user's entries, so Save can be tried again or the
  // sheet cancelled.
  if (!CustomDefinitionSaver(context_.kind, *definition_).Save(context_.position, choice_.position)) {
    theUtility.MessageBoxFailed();
    return;
  }
  End(kIdCustomSave);
}

void CPrCusSht::SaveAs() {
  const CustomKindInfo& info = CustomKindOf(context_.kind);
  CSaveReportDlg dialog(this);
  dialog.SetTexts(info.saveCaption, info.savePrompt, info.saveDescriptionLabel);
  dialog.SetReportName(CustomDefinitionSaver::SaveAsName(choice_.name));
  dialog.SetReportDescription(choice_.description);
  // Cancelling the name dialog returns before any page is stored, so the definition is unchanged.
  if (dialog.ShowModal() != wxID_OK) return;
  // The Layout page is left out here; its template is copied under the new name by the callback
  // passed to the saver.
  StorePages(false);
  const int added = CustomDefinitionSaver(context_.kind, *definition_)
                        .SaveAs(dialog.GetReportName(), dialog.GetReportDescription(),
                                [this](const std::string& current, const std::string& copy) {
                                  return CopyTemplate(current, copy);
                                });
  // A negative result keeps the sheet open and the position as it was. Otherwise the position
  // moves to the added definition, which the caller reads after Run.
  if (added < 0) return;
  context_.position = added;
  End(kIdCustomSaveAs);
}

void CPrCusSht::End(int result) {
  // EndModal may be called only while the modal loop runs.
  if (IsModal()) {
    EndModal(result);
  } else {
    SetReturnCode(result);
    Hide();
  }
}

int CPrCusSht::CopyTemplate(const std::string& currentName, const std::string& newName) {
  if (!layout_) return -1;
  const int copied = layout_->SaveTemplateAs(currentName, newName);
  if (copied < 0) {
    // The page goes on editing the template it had.
    layout_->SetTemplateName(currentName);
    layout_->Template().SetName(currentName);
  }
  return copied;
}

void CPrCusSht::OnPageChanged(wxBookCtrlEvent& event) {
  // Skipping lets the other handlers of the page change run as well.
  event.Skip();
  // The old page is told it is hidden before the new one is shown. Either index can be
  // wxNOT_FOUND, which must not be cast to size_t.
  if (event.GetOldSelection() != wxNOT_FOUND) ShowTab(static_cast<size_t>(event.GetOldSelection()), false);
  if (event.GetSelection() != wxNOT_FOUND) ShowTab(static_cast<size_t>(event.GetSelection()), true);
}

void CPrCusSht::OnCharHook(wxKeyEvent& event) {
  const wxWindow* focus = wxWindow::FindFocus();
  // The buttons are direct children of the sheet, while the controls on a page have the page as
  // parent or ancestor. Keys typed in a page therefore pass through untouched.
  if (!focus || focus->GetParent() != this) return event.Skip();
  CustomSheetKey key;
  switch (event.GetKeyCode()) {
    case WXK_TAB: key = event.ShiftDown() ? CustomSheetKey::ShiftTab : CustomSheetKey::Tab; break;
    case WXK_RIGHT:
    case WXK_DOWN: key = CustomSheetKey::Forward; break;
    case WXK_LEFT:
    case WXK_UP: key = CustomSheetKey::Backward; break;
    default: return event.Skip();
  }
  const int target = CustomSheetKeyTarget(key, focus->GetId());
  // A target of 0 means there is no button to go to, and the key is left to the usual keyboard
  // navigation.
  if (wxWindow* button = target ? FindWindow(target) : nullptr)
    button->SetFocus();
  else
    event.Skip();
}

void CPrCusSht::OnHelp(wxCommandEvent&) {
  HelpLayer* help = HelpLayer::Installed();
  wxWindow* page = GetBookCtrl()->GetCurrentPage();
  // The help number is built from the page's window id, so changing a page id also changes its
  // help topic.
  if (help && page) help->ShowContext(kHelpDialogBase + page->GetId());
}

void CPrCusSht::OnPaint(wxPaintEvent&) {
  // The paint DC must be created even if nothing is drawn, because a paint handler has to validate
  // the window.
  wxPaintDC dc(this);
  const wxWindow* saveAs = FindWindow(kIdCustomSaveAs);
  if (bandText_.empty() || !saveAs) return;
  wxFont font = saveAs->GetFont();
  font.SetWeight(wxFONTWEIGHT_NORMAL);
  dc.SetFont(font);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  // The band is placed from the current position of the Save As button, so it follows the row when
  // the sheet grows. With the button at y 400 and a band height of 24 it would start at y 376.
  const wxRect band(0, saveAs->GetPosition().y - kCustomBandHeight, GetClientSize().GetWidth(), kCustomBandHeight);
  dc.DrawLabel(WindowText(bandText_), band, wxALIGN_CENTER);
}

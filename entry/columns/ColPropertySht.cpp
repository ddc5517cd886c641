/*
 * Builds a two-tab sheet over the book's column sets and writes back the pages that were shown.
 * Each page is bound to its set before it is added, because its tab label comes from the title
 * that binding gives it. Showing a page sets its flag, and the OK handler reads the flags to
 * decide what to store.
 */
#include "entry/columns/ColPropertySht.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/sizer.h>

#include "core/services/HelpIds.h"
#include "core/services/HelpLayer.h"
#include "entry/columns/ColPropPage.h"

CColPropertySht::CColPropertySht(wxWindow* parent, CKelvorDocData& data) {
  Create(parent, wxID_ANY, "Setup Columns");
  CreateButtons(wxOK | wxCANCEL | wxHELP);
  browser_ = new CColPropPage(GetBookCtrl());
  browser_->SetDocument(data, true);
  tracker_ = new CColPropPage(GetBookCtrl());
  tracker_->SetDocument(data, false);
  GetBookCtrl()->AddPage(browser_, browser_->GetTitle(), true);
  GetBookCtrl()->AddPage(tracker_, tracker_->GetTitle());
  LayoutDialog();
  // Marks the first tab by hand, since the page-changed handler is bound only below. Without it,
  // OK with no tab switch would store nothing.
  NotePageShown();
  FindWindow(kIdHelp)->Enable(HelpLayer::Installed() != nullptr);
  GetBookCtrl()->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    NotePageShown();
    event.Skip();
  });
  Bind(wxEVT_BUTTON, &CColPropertySht::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &CColPropertySht::OnHelp, this, kIdHelp);
}

bool CColPropertySht::RunSetupColumns(wxWindow* parent, CKelvorDocData& data) {
  CColPropertySht sheet(parent, data);
  return sheet.ShowModal() == wxID_OK;
}

void CColPropertySht::NotePageShown() {
  (GetBookCtrl()->GetCurrentPage() == browser_ ? browserOpened_ : trackerOpened_) = true;
}

void CColPropertySht::OnOK(wxCommandEvent& event) {
  if (browserOpened_) browser_->StoreColumns();
  if (trackerOpened_) tracker_->StoreColumns();
  // Skipping lets the dialog's own OK handling close the sheet after the store.
  event.Skip();
}

void CColPropertySht::OnHelp(wxCommandEvent&) {
  if (HelpLayer* help = HelpLayer::Installed())
    help->ShowContext(GetBookCtrl()->GetCurrentPage() == browser_ ? kHelpColumnsBrowser : kHelpColumnsTracker);
}

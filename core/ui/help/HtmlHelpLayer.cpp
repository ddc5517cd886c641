/*
 * Turns requests for help into page names and shows the page in one of two places. Context
 * numbers, the contents page and a window's own help all end in ShowPage, which takes a modal help
 * dialog while a modal dialog is up and the lasting help frame otherwise. The constructor only
 * checks that the book exists; the frame's controller reads it for its first page, and each modal
 * controller reads it anew.
 */
#include "core/ui/help/HtmlHelpLayer.h"

#include <wx/dialog.h>
#include <wx/html/helpdlg.h>
#include <wx/html/helpfrm.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/weakref.h>

#include <filesystem>
#include <system_error>

#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/ui/help/HelpContextSource.h"
#include "core/ui/help/HelpPageFilter.h"
#include "core/ui/ModalPresenter.h"
#include "platform/ProgramFolders.h"

namespace {

constexpr const char* kHelpFolder = "help";

}  // namespace

// A missing or unreadable book leaves the program without help, quietly:
// the windows then offer none.
CHtmlHelpLayer::CHtmlHelpLayer(const std::string& bookFile) : bookFile_(bookFile) {
  // A help frame left open must not keep the application running after its other windows have
  // closed.
  frameHelp_.SetShouldPreventAppExit(false);
  CHelpPageFilter::Install();
  // Given an error code, the check answers false for a path it cannot examine instead of throwing.
  std::error_code ec;
  open_ = std::filesystem::is_regular_file(bookFile_, ec);
}

// A book that cannot be read shows no page, quietly.
bool CHtmlHelpLayer::ReadBook() {
  // Only success sets read_, so a failed read is tried again at the next page.
  if (!read_ && open_) {
    wxLogNull quiet;
    read_ = frameHelp_.AddBook(wxFileName(wxString::FromUTF8(bookFile_)));
  }
  return read_;
}

CHtmlHelpLayer::~CHtmlHelpLayer() {
  // Another layer may have been installed since, and that one must stay.
  if (Installed() == this) Install(nullptr);
}

std::string CHtmlHelpLayer::FindBook() {
  namespace fs = std::filesystem;
  const fs::path program = wxStandardPaths::Get().GetExecutablePath().utf8_string();
  const fs::path candidates[] = {program.parent_path() / kHelpFolder / kHelpBookFile,
                                 fs::path(ProgramFolders::ResourceDir()) / kHelpFolder / kHelpBookFile};
  std::error_code ec;
  for (const fs::path& book : candidates)
    if (fs::is_regular_file(book, ec)) return book.string();
  return {};
}

void CHtmlHelpLayer::ShowContext(int context) { ShowPage(HelpPageOf(context)); }

void CHtmlHelpLayer::ShowContents() { ShowPage(kHelpContentsPage); }

void CHtmlHelpLayer::ShowFileContext(const std::string&, int context) { ShowContext(context); }

void CHtmlHelpLayer::ShowWindowHelp(const wxWindow* window) { ShowContext(ContextOfWindow(window)); }

int CHtmlHelpLayer::ContextOfWindow(const wxWindow* window) {
  if (theUtility.GetHelpId() >= 0) return theUtility.GetHelpId();
  // The walk ends with the top-level window, so a dialog does not pick up the context of the
  // window that owns it.
  for (const wxWindow* inside = window; inside; inside = inside->IsTopLevel() ? nullptr : inside->GetParent())
    if (const auto* source = dynamic_cast<const HelpContextSource*>(inside)) return source->GetHelpContext();
  const wxWindow* top = window ? wxGetTopLevelParent(const_cast<wxWindow*>(window)) : nullptr;
  if (!dynamic_cast<const wxDialog*>(top)) return kHelpMainWindow;
  // A dialog's window id is its template id; ids wx gives out are negative.
  return top->GetId() > 0 ? kHelpDialogBase + top->GetId() : kHelpNoContext;
}

bool CHtmlHelpLayer::IsHelpWindow(const wxWindow* window) {
  const wxWindow* top = window ? wxGetTopLevelParent(const_cast<wxWindow*>(window)) : nullptr;
  return dynamic_cast<const wxHtmlHelpFrame*>(top) || dynamic_cast<const wxHtmlHelpDialog*>(top);
}

wxHtmlHelpWindow* CHtmlHelpLayer::GetShownWindow() {
  return modalHelp_ ? modalHelp_->GetHelpWindow() : frameHelp_.GetHelpWindow();
}

void CHtmlHelpLayer::ShowPage(std::string_view page) {
  // Noted before anything is displayed, so the name is kept even when the book cannot be read.
  shownPage_ = page;
  const wxString name = wxString::FromUTF8(page.data(), page.size());
  if (wxDialog* owner = ModalPresenter::InnermostModal()) {
    ShowModalPage(*owner, name);
    return;
  }
  if (!ReadBook()) return;
  frameHelp_.Display(name);
  if (wxHtmlHelpFrame* frame = frameHelp_.GetFrame()) frame->Raise();
}

// A help window of its own, modal above the dialog, gone when closed; the
// dialog and its control that asked for help then have the focus again.
void CHtmlHelpLayer::ShowModalPage(wxDialog& owner, const wxString& page) {
  wxWindow* focus = wxWindow::FindFocus();
  // The control may be destroyed while the help is open; the weak reference then turns null
  // instead of dangling.
  const wxWeakRef<wxWindow> asking(focus && wxGetTopLevelParent(focus) == &owner ? focus : nullptr);
  modalHelp_ = std::make_unique<CLaidOutHelpController>(&owner, wxHF_DEFAULT_STYLE | wxHF_DIALOG | wxHF_MODAL);
  // Display of a modal help dialog returns only once it is closed, so the controller can be
  // dropped right after. Until then GetShownWindow finds it through modalHelp_.
  if (modalHelp_->AddBook(wxFileName(wxString::FromUTF8(bookFile_)))) modalHelp_->Display(page);
  modalHelp_.reset();
  ModalPresenter::Return(owner, asking.get());
}

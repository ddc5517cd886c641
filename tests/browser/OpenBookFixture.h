#pragma once

#include <gtest/gtest.h>
#include <wx/docmdi.h>

#include <filesystem>
#include <memory>
#include <string>

#include "browser/lists/ABListPanes.h"
#include "browser/KelvorView.h"
#include "core/record/CommandIds.h"
#include "core/document/KelvorDoc.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABConfigFile.h"
#include "core/store/ABOpenFileCache.h"
#include "core/store/ABProgramSettings.h"
#include "tests/browser/FullBook.h"
#include "tests/support/TempHome.h"

// A copy of the full book opened as the program opens a book: through the
// document manager, in a main window of its own, with the layout store in
// "ab6.cfg" and the list cache.
class OpenBookTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(FullBook::Get().path, book_);
    config_ = std::make_unique<CABConfigFile>();
    cache_ = std::make_unique<CABOpenFileCache>(*config_);
    CKelvorDoc::AppHooks hooks;
    hooks.options = &options_;
    hooks.config = config_.get();
    CKelvorDoc::SetAppHooks(std::move(hooks));
    CKelvorView::Services services;
    services.cache = cache_.get();
    services.options = &options_;
    CKelvorView::SetServices(services);
    new wxDocTemplate(&manager_, "Address Book", "*.AB2", "", "AB2", "Kelvor.Document", "Kelvor Document",
                      CLASSINFO(CKelvorDoc), CLASSINFO(CKelvorView));
    frame_ = new wxDocMDIParentFrame(&manager_, nullptr, wxID_ANY, "Kelvor", wxDefaultPosition, wxSize(800, 600));
    CKelvorView::SetMainFrame(frame_);
    frame_->Show();
  }
  void TearDown() override {
    manager_.CloseDocuments(true);
    CKelvorView::SetMainFrame(nullptr);
    CKelvorView::SetServices({});
    CKelvorDoc::SetAppHooks({});
    delete frame_;
  }

  bool Open() {
    doc_ = dynamic_cast<CKelvorDoc*>(manager_.CreateDocument(wxString::FromUTF8(book_), wxDOC_SILENT));
    view_ = doc_ ? dynamic_cast<CKelvorView*>(doc_->GetFirstView()) : nullptr;
    wxYield();
    return view_ != nullptr;
  }
  bool Close() {
    const bool closed = manager_.CloseDocument(doc_, true);
    doc_ = nullptr;
    view_ = nullptr;
    return closed;
  }

  // Sends a command to the view, or asks whether it is enabled.
  void Command(int command) {
    wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
    view_->ProcessEvent(event);
  }
  bool Enabled(int command) {
    wxUpdateUIEvent event(WxCommandId(command));
    view_->ProcessEvent(event);
    return event.GetEnabled();
  }

  CABListPanes& Panes() const { return view_->GetListPanes(); }
  CABAddressList* List() const { return Panes().GetActiveList(); }
  CKelvorDocData& Data() const { return doc_->GetData(); }
  CABDatabase* Db() const { return doc_->GetDatabase(); }

  TempHome home_;
  std::string book_ = home_.Path("Book.AB2");
  ProgramOptions options_;
  std::unique_ptr<CABConfigFile> config_;
  std::unique_ptr<CABOpenFileCache> cache_;
  wxDocManager manager_;
  wxDocMDIParentFrame* frame_ = nullptr;
  CKelvorDoc* doc_ = nullptr;
  CKelvorView* view_ = nullptr;
};

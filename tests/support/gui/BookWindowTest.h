#pragma once

#include <gtest/gtest.h>
#include <wx/docmdi.h>

#include <memory>
#include <string>

#include "browser/KelvorView.h"
#include "core/document/KelvorDoc.h"
#include "core/store/ABConfigFile.h"
#include "core/store/ABOpenFileCache.h"
#include "core/store/ABProgramSettings.h"
#include "tests/support/TempHome.h"

// The ground of a test that opens books as the program opens them: a
// temporary home, the books' and views' services, the document template and
// a main window of its own, shown; a book opens through the document
// manager.
class BookWindowTest : public testing::Test {
 protected:
  // Installs the services (with the list cache, when given; it lives on
  // the configuration file, config_) and shows the main window.
  void ShowMainWindow(CABOpenFileCache* cache = nullptr) {
    CKelvorDoc::AppHooks hooks;
    hooks.options = &options_;
    hooks.config = config_.get();
    CKelvorDoc::SetAppHooks(std::move(hooks));
    CKelvorView::Services services;
    services.cache = cache;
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

  // Opens the book at path as the program opens one; whether it has its
  // view.
  bool OpenDocument(const std::string& path) {
    doc_ = dynamic_cast<CKelvorDoc*>(manager_.CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT));
    view_ = doc_ ? dynamic_cast<CKelvorView*>(doc_->GetFirstView()) : nullptr;
    wxYield();
    return view_ != nullptr;
  }

  TempHome home_;
  ProgramOptions options_;
  // Made in the temporary home.
  std::unique_ptr<CABConfigFile> config_ = std::make_unique<CABConfigFile>();
  wxDocManager manager_;
  wxDocMDIParentFrame* frame_ = nullptr;
  CKelvorDoc* doc_ = nullptr;
  CKelvorView* view_ = nullptr;
};

#pragma once

#include <wx/docmdi.h>

#include <string>
#include <utility>

#include "browser/KelvorView.h"
#include "core/document/KelvorDoc.h"
#include "core/store/ABConfigFile.h"
#include "core/store/ABOpenFileCache.h"
#include "core/store/ABProgramSettings.h"

// The program's book windows without the program, for tests and benchmarks
// that open books as the program opens them: the books' and views' services
// over the caller's options and configuration file (and list cache, when
// given), the document template in the caller's document manager and a main
// window of its own (not shown). Taken down again, books first, when it goes.
class BookWindows {
 public:
  BookWindows(wxDocManager& manager, ProgramOptions& options, CABConfigFile& config, CABOpenFileCache* cache)
      : manager_(manager) {
    CKelvorDoc::AppHooks hooks;
    hooks.options = &options;
    hooks.config = &config;
    CKelvorDoc::SetAppHooks(std::move(hooks));
    CKelvorView::Services services;
    services.cache = cache;
    services.options = &options;
    CKelvorView::SetServices(services);
    new wxDocTemplate(&manager_, "Address Book", "*.AB2", "", "AB2", "Kelvor.Document", "Kelvor Document",
                      CLASSINFO(CKelvorDoc), CLASSINFO(CKelvorView));
    frame_ = new wxDocMDIParentFrame(&manager_, nullptr, wxID_ANY, "Kelvor", wxDefaultPosition, wxSize(800, 600));
    CKelvorView::SetMainFrame(frame_);
  }
  ~BookWindows() {
    manager_.CloseDocuments(true);
    CKelvorView::SetMainFrame(nullptr);
    CKelvorView::SetServices({});
    CKelvorDoc::SetAppHooks({});
    delete frame_;
  }
  BookWindows(const BookWindows&) = delete;
  BookWindows& operator=(const BookWindows&) = delete;

  wxDocMDIParentFrame* Frame() const { return frame_; }

  // Opens the book at path through the document manager; its view, or null
  // when it did not open.
  CKelvorView* Open(const std::string& path) {
    wxDocument* doc = manager_.CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT);
    return doc ? dynamic_cast<CKelvorView*>(doc->GetFirstView()) : nullptr;
  }

 private:
  wxDocManager& manager_;
  wxDocMDIParentFrame* frame_ = nullptr;
};

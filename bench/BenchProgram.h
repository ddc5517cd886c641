#pragma once

// The program's document manager, a main window and the services the book
// windows use, for benchmarks that open books to their views as the program
// does (a display is needed: HaveDisplay).

#include <wx/docmdi.h>
#include <wx/wx.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "browser/KelvorView.h"
#include "core/document/KelvorDoc.h"
#include "core/store/ABConfigFile.h"
#include "core/store/ABOpenFileCache.h"
#include "core/store/ABProgramSettings.h"

struct BenchProgram {
  ProgramOptions options;
  CABConfigFile config;
  CABOpenFileCache cache{config};
  wxDocManager manager;
  wxDocMDIParentFrame* frame;

  explicit BenchProgram(bool withCache) {
    CKelvorDoc::AppHooks hooks;
    hooks.options = &options;
    hooks.config = &config;
    CKelvorDoc::SetAppHooks(std::move(hooks));
    CKelvorView::Services services;
    services.cache = withCache ? &cache : nullptr;
    services.options = &options;
    CKelvorView::SetServices(services);
    new wxDocTemplate(&manager, "Address Book", "*.AB2", "", "AB2", "Kelvor.Document", "Kelvor Document",
                      CLASSINFO(CKelvorDoc), CLASSINFO(CKelvorView));
    frame = new wxDocMDIParentFrame(&manager, nullptr, wxID_ANY, "Bench", wxDefaultPosition, wxSize(800, 600));
    CKelvorView::SetMainFrame(frame);
  }
  ~BenchProgram() {
    manager.CloseDocuments(true);
    CKelvorView::SetMainFrame(nullptr);
    CKelvorView::SetServices({});
    CKelvorDoc::SetAppHooks({});
    delete frame;
  }

  // The book at path open in its window, its list holding rows rows.
  CKelvorView* Open(const std::string& path, int rows) {
    wxDocument* doc = manager.CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT);
    auto* view = doc ? dynamic_cast<CKelvorView*>(doc->GetFirstView()) : nullptr;
    if (!view || view->GetListPanes().GetActiveList()->GetCount() != rows) std::abort();
    return view;
  }
};

#pragma once

#include <wx/docmdi.h>

#include <cstdlib>
#include <string>

#include "browser/KelvorView.h"
#include "core/document/KelvorDoc.h"
#include "core/store/ABConfigFile.h"
#include "core/store/ABOpenFileCache.h"
#include "core/store/ABProgramSettings.h"

// The program's document manager, main window and services, for benchmarks
// that open books as the program does (with or without the list cache).
struct BookProgram {
  ProgramOptions options;
  CABConfigFile config;
  CABOpenFileCache cache{config};
  wxDocManager manager;
  wxDocMDIParentFrame* frame;

  explicit BookProgram(bool withCache) {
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
  ~BookProgram() {
    manager.CloseDocuments(true);
    CKelvorView::SetMainFrame(nullptr);
    CKelvorView::SetServices({});
    CKelvorDoc::SetAppHooks({});
    delete frame;
  }

  // The view of the book at path, whose list must show `records` rows.
  CKelvorView* Open(const std::string& path, int records) {
    wxDocument* doc = manager.CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT);
    auto* view = doc ? dynamic_cast<CKelvorView*>(doc->GetFirstView()) : nullptr;
    if (!view || view->GetListPanes().GetActiveList()->GetCount() != records) std::abort();
    return view;
  }
};

#pragma once

// The program's document manager, a main window and the services the book
// windows use, for benchmarks that open books to their views as the program
// does (a display is needed: HaveDisplay).

#include <wx/docmdi.h>
#include <wx/wx.h>

#include <cstdlib>
#include <string>

#include "browser/KelvorView.h"
#include "core/store/ABConfigFile.h"
#include "core/store/ABOpenFileCache.h"
#include "core/store/ABProgramSettings.h"
#include "tests/support/gui/BookWindows.h"

struct BenchProgram {
  ProgramOptions options;
  CABConfigFile config;
  CABOpenFileCache cache{config};
  wxDocManager manager;
  BookWindows windows;
  wxDocMDIParentFrame* frame;

  explicit BenchProgram(bool withCache)
      : windows(manager, options, config, withCache ? &cache : nullptr), frame(windows.Frame()) {}

  // The book at path open in its window, its list holding rows rows.
  CKelvorView* Open(const std::string& path, int rows) {
    CKelvorView* view = windows.Open(path);
    if (!view || view->GetListPanes().GetActiveList()->GetCount() != rows) std::abort();
    return view;
  }
};

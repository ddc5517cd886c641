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
#include "core/ui/frame/3WaySplitterFrame.h"
#include "tests/support/EventPump.h"
#include "tests/support/TempHome.h"
#include "tests/support/gui/BookWindows.h"
#include "tests/support/gui/ToolkitLayout.h"

// The ground of a test that opens books as the program opens them: a
// temporary home, the book windows (BookWindows) with their main window,
// shown; a book opens through the document manager.
class BookWindowTest : public testing::Test {
 protected:
  // Installs the services (with the list cache, when given; it lives on
  // the configuration file, config_) and shows the main window.
  void ShowMainWindow(CABOpenFileCache* cache = nullptr) {
    windows_ = std::make_unique<BookWindows>(manager_, options_, *config_, cache);
    frame_ = windows_->Frame();
    frame_->Show();
  }
  void TearDown() override {
    windows_.reset();
    frame_ = nullptr;
  }

  // Opens the book at path as the program opens one; whether it has its
  // view.
  bool OpenDocument(const std::string& path) {
    view_ = windows_->Open(path);
    doc_ = view_ ? dynamic_cast<CKelvorDoc*>(view_->GetDocument()) : nullptr;
    WaitForBookWindow();
    return view_ != nullptr;
  }
  // Waits until the view's book window, in front on the shown main window,
  // is laid out in its tab (which a busy machine does late).
  void WaitForBookWindow() {
    auto* window = view_ ? dynamic_cast<C3WaySplitterFrame*>(view_->GetFrame()) : nullptr;
    if (window && frame_ && frame_->IsShown())
      PumpUntil([window] { return LaidOutInItsTab(*window); });
    else
      wxYield();
  }

  TempHome home_;
  ProgramOptions options_;
  // Made in the temporary home.
  std::unique_ptr<CABConfigFile> config_ = std::make_unique<CABConfigFile>();
  wxDocManager manager_;
  std::unique_ptr<BookWindows> windows_;
  wxDocMDIParentFrame* frame_ = nullptr;
  CKelvorDoc* doc_ = nullptr;
  CKelvorView* view_ = nullptr;
};

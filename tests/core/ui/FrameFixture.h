#pragma once

#include <gtest/gtest.h>
#include <wx/docview.h>
#include <wx/evtloop.h>
#include <wx/utils.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "core/store/ABConfigFile.h"
#include "core/ui/frame/BookFrameView.h"
#include "core/record/CommandIds.h"
#include "core/ui/frame/MainFrame.h"
#include "tests/support/EventPump.h"
#include "tests/support/TempHome.h"

// A book with no records: it only says whether it may close.
class TestBook : public wxDocument {
 public:
  bool OnSaveModified() override { return mayClose; }
  bool mayClose = true;
  wxDECLARE_DYNAMIC_CLASS(TestBook);
};

// A book's view in a book window; its mode is set by the test.
class TestBookView : public wxView, public BookFrameView {
 public:
  bool OnCreate(wxDocument* doc, long) override;
  void OnDraw(wxDC*) override {}
  bool IsCardTrackerMode() const override { return cardTracker; }
  void RepaintEditedRow() override { ++repaints; }

  bool cardTracker = false;
  int repaints = 0;
  // The main window that book windows open in.
  static CMainFrame* mainFrame;
  wxDECLARE_DYNAMIC_CLASS(TestBookView);
};

// A main window over a fresh program folder, with a document template of
// test books.
class FrameTest : public testing::Test {
 protected:
  void SetUp() override {
    config_ = std::make_unique<CABConfigFile>();
    manager_ = std::make_unique<wxDocManager>();
    new wxDocTemplate(manager_.get(), "Book", "*.tst", "", "tst", "TestBook", "TestBookView", CLASSINFO(TestBook),
                      CLASSINFO(TestBookView));
  }

  void TearDown() override {
    CloseFrame();
    manager_.reset();
    config_.reset();
  }

  CMainFrame* MakeFrame() {
    frame_ = CMainFrame::Create(manager_.get(), config_.get(), "Address Book");
    TestBookView::mainFrame = frame_;
    return frame_;
  }

  void CloseFrame() {
    if (!frame_) return;
    manager_->CloseDocuments(true);
    delete frame_;
    frame_ = nullptr;
  }

  // A new book in its own window; its view.
  TestBookView* OpenBook() {
    wxDocument* book = manager_->CreateDocument(wxString(), wxDOC_NEW);
    return book ? static_cast<TestBookView*>(book->GetFirstView()) : nullptr;
  }

  // Whether the command's menu item is enabled after the update rules ran.
  bool IsEnabled(int command) {
    frame_->UpdateWindowUI();
    return frame_->GetMenuBar()->IsEnabled(WxCommandId(command));
  }

  // Gives the main window the command as the menu does.
  void Choose(int command) {
    wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
    frame_->ProcessWindowEvent(event);
  }

  TempHome home_;
  std::unique_ptr<CABConfigFile> config_;
  std::unique_ptr<wxDocManager> manager_;
  CMainFrame* frame_ = nullptr;
};

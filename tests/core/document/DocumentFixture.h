#pragma once

#include <gtest/gtest.h>
#include <wx/docview.h>
#include <wx/testing.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/record/CommandIds.h"
#include "core/services/WindowText.h"
#include "core/store/DocViewLink.h"
#include "core/document/KelvorDoc.h"
#include "exchange/DlgNewBookFile.h"
#include "exchange/NewBookDialogPrompt.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/TempHome.h"

// The plainest view a book can have: it notes the update hints it gets.
class HintView : public wxView {
 public:
  void OnDraw(wxDC*) override {}
  void OnUpdate(wxView* sender, wxObject* hint) override;
  std::vector<int> hints;

 private:
  wxDECLARE_DYNAMIC_CLASS(HintView);
};

// A book's main view as the data services see it; the in-place edit commits
// as told.
class FakeViewLink : public DocViewLink {
 public:
  int GetScrollOffset() override { return 0; }
  bool ActiveListHasRows() override { return !listed.empty(); }
  std::vector<int32_t> GetListedRecordIds() override { return listed; }
  std::vector<int32_t> GetSelectedRecordIds() override { return selected; }
  void RepaintActiveList() override { ++repaints; }
  void RefreshActiveList() override {}
  void ResortActiveList() override {}
  void GetSortKeys(bool, int32_t (&keys)[3]) override { keys[0] = keys[1] = keys[2] = -1; }
  void SetSortKeys(bool, const int32_t (&)[3]) override {}
  WinPlacementRec GetFramePlacement() override { return {}; }
  int CommitInPlaceEdit() override { return commits; }

  int commits = 1;
  int repaints = 0;
  std::vector<int32_t> listed;
  std::vector<int32_t> selected;
};

// Answers the New Address Book dialog: types each name in turn into the
// folder and presses OK, until the dialog takes one; cancels when none is
// taken.
class FillNewBook : public wxExpectModalBase<CDlgNewBookFile, FillNewBook> {
 public:
  FillNewBook(std::string folder, std::vector<std::string> names)
      : folder_(std::move(folder)), names_(std::move(names)) {}

 protected:
  int OnInvoked(CDlgNewBookFile* dialog) const override;

 private:
  std::string folder_;
  std::vector<std::string> names_;
};

// A document manager with one address-book template whose views are
// HintViews, in a temporary home with a "books" folder.
class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string Books() const { return home_.Path("books"); }
  std::string BookPath(const std::string& name) const { return home_.Path("books/" + name); }

  // Makes a book file with an address per last name, protected by password
  // when one is given.
  static void MakeBook(const std::string& path, const std::vector<std::string>& lastNames,
                       const std::string& password = std::string());
  // The addresses of a book file (opened with the password), -1 when it
  // cannot be opened.
  static int CountAddresses(const std::string& path, const std::string& password = std::string());

  // Opens through the document manager, as the Open command does.
  CKelvorDoc* Open(const std::string& path);
  // New through the document manager (answer its dialog with wxTEST_DIALOG).
  CKelvorDoc* New();
  size_t OpenDocuments() const { return manager_->GetDocumentsVector().size(); }

  TempHome home_;
  CNewBookDialogPrompt newBookPrompt_;
  wxDocManager* manager_ = nullptr;
};


/*
 * Checks how a column page lists, reorders, removes and inserts a book's columns, and how the
 * sheet writes them back. The tests work on two pages over the same data, which differ in title,
 * limit and first listed column. Edits change a page's own list; the book's set changes when
 * StoreColumns runs or the sheet gets OK. Modal dialogs are answered by expectation classes that
 * act as the user would, so no test waits for input.
 */
#include <gtest/gtest.h>
#include <wx/statbmp.h>
#include <wx/bookctrl.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/modalhook.h>
#include <wx/testing.h>

#include <string>
#include <cstring>
#include <vector>

#include "core/record/FieldIds.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/KelvorDocData.h"
#include "entry/columns/ColPropPage.h"
#include "entry/columns/ColPropertySht.h"
#include "entry/columns/DlgInsertItem.h"
#include "tests/support/ExpectMessageBox.h"

namespace {

// The column pages over a book's data services with the default sets: the
// Address Browser set shown, the Card Tracker set kept.
class ColumnSetupTest : public testing::Test {
 protected:
  void SetUp() override {
    parent_ = new wxDialog(nullptr, wxID_ANY, "Columns");
    browser_ = new CColPropPage(parent_);
    browser_->SetDocument(data_, true);
    tracker_ = new CColPropPage(parent_);
    tracker_->SetDocument(data_, false);
  }
  void TearDown() override { parent_->Destroy(); }

  // The set's fields from column `first` on.
  static std::vector<int> Fields(const LayoutColumnSet& set, int first) {
    // lastIndex is the last used column itself, not a count, hence the + 1: with first 1 and
    // lastIndex 3 the result holds fieldIds[1] to fieldIds[3], three fields.
    return std::vector<int>(set.fieldIds + first, set.fieldIds + set.lastIndex + 1);
  }
  static std::vector<int> Listed(const CColPropPage& page) {
    std::vector<int> fields;
    for (int item = 0; item < page.GetItemCount(); ++item) fields.push_back(page.FieldAt(item));
    return fields;
  }
  static std::vector<int> Selected(const CColPropPage& page) {
    wxArrayInt items;
    page.GetList()->GetSelections(items);
    return std::vector<int>(items.begin(), items.end());
  }
  static void Select(CColPropPage& page, const std::vector<int>& items) {
    // In a multiple-selection list SetSelection adds to what is selected, so the old selection is
    // cleared first. Calls from code raise no selection event, so the buttons are brought up to
    // date by hand.
    page.GetList()->SetSelection(wxNOT_FOUND);
    for (int item : items) page.GetList()->SetSelection(item);
    page.UpdateButtons();
  }
  // Keeps the first `count` columns of the page's list.
  static void KeepItems(CColPropPage& page, int count) {
    // Selects the items from position count to the end and removes them: count 2 of 5 items
    // selects 2, 3 and 4. count must be at least 1, as selecting all items brings up the refusal
    // message instead.
    std::vector<int> rest;
    for (int item = count; item < page.GetItemCount(); ++item) rest.push_back(item);
    Select(page, rest);
    page.RemoveItems();
  }

  ProgramOptions options_;
  CKelvorDocData data_{options_};
  wxDialog* parent_ = nullptr;
  CColPropPage* browser_ = nullptr;
  CColPropPage* tracker_ = nullptr;
};

// Answers Insert Item: selects the first `count` fields and presses OK.
class InsertFields : public wxExpectModalBase<CDlgInsertItem, InsertFields> {
 public:
  InsertFields(int count, bool* closed) : count_(count), closed_(closed) {}

 protected:
  int OnInvoked(CDlgInsertItem* dialog) const override {
    for (int item = 0; item < count_; ++item) dialog->GetList()->SetSelection(item);
    // The modal hook answers in place of ShowModal, so the dialog is not on screen yet. It is
    // shown here so that IsShown afterwards tells an OK that closed it from one that was refused.
    dialog->Show();
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    dialog->ProcessWindowEvent(ok);
    *closed_ = !dialog->IsShown();
    // The page receives OK in both outcomes, so in the refused cases the item count also shows
    // that this result alone inserts nothing.
    return wxID_OK;
  }

 private:
  int count_;
  bool* closed_;
};

TEST_F(ColumnSetupTest, PagesListTheirSetsAndTheTrackerNeverItsNameColumn) {
  EXPECT_EQ(browser_->GetTitle(), "Address Browser");
  EXPECT_EQ(browser_->GetMaximum(), 30);
  EXPECT_EQ(Listed(*browser_), Fields(data_.GetBrowserColumns(), 1));
  EXPECT_EQ(browser_->GetList()->GetString(0).utf8_string(), "Name");  // the short caption
  EXPECT_EQ(Selected(*browser_), std::vector<int>{0});

  EXPECT_EQ(tracker_->GetTitle(), "Card Tracker");
  EXPECT_EQ(tracker_->GetMaximum(), 29);
  // Starts at column 2, because column 1 holds the name, which this page leaves out. The 29
  // columns it can list and the name make 30.
  EXPECT_EQ(Listed(*tracker_), Fields(data_.GetTrackerColumns(), 2));
  EXPECT_EQ(tracker_->GetList()->GetString(0).utf8_string(), "1995 Sent");

  // Storing keeps the name column as column 1.
  KeepItems(*tracker_, 2);
  tracker_->StoreColumns();
  const LayoutColumnSet& stored = data_.GetTrackerColumns();
  EXPECT_EQ(stored.lastIndex, 3);
  EXPECT_EQ(Fields(stored, 1), (std::vector<int>{kFieldNameOrOrganization, kFieldSent1995, kFieldReceived1995}));
  EXPECT_EQ(stored.fieldIds[4], kFieldSent1996);  // past the last column the old fields stay
}

TEST_F(ColumnSetupTest, MovingASelectionKeepsItsOrderAndSelection) {
  const std::vector<int> before = Listed(*browser_);
  Select(*browser_, {2, 4});
  EXPECT_TRUE(browser_->FindWindow(CColPropPage::kIdUp)->IsEnabled());
  browser_->MoveUp();
  std::vector<int> expected = before;
  // Each selected item trades places with the unselected one above it: 2 with 1, 4 with 3.
  // MoveDown then undoes both swaps.
  std::swap(expected[1], expected[2]);
  std::swap(expected[3], expected[4]);
  EXPECT_EQ(Listed(*browser_), expected);
  EXPECT_EQ(Selected(*browser_), (std::vector<int>{1, 3}));
  browser_->MoveDown();
  EXPECT_EQ(Listed(*browser_), before);
  EXPECT_EQ(Selected(*browser_), (std::vector<int>{2, 4}));

  // At the top Up does nothing and is disabled; at the bottom Down.
  Select(*browser_, {0, 3});
  EXPECT_FALSE(browser_->FindWindow(CColPropPage::kIdUp)->IsEnabled());
  // Called directly, past the disabled button, to check the method's own guard. Item 3 has room
  // above it, yet it stays too, because item 0 cannot move.
  browser_->MoveUp();
  EXPECT_EQ(Listed(*browser_), before);
  Select(*browser_, {browser_->GetItemCount() - 1});
  EXPECT_FALSE(browser_->FindWindow(CColPropPage::kIdDown)->IsEnabled());
  Select(*browser_, {});
  for (int button : {CColPropPage::kIdUp, CColPropPage::kIdDown, CColPropPage::kIdRemove})
    EXPECT_FALSE(browser_->FindWindow(button)->IsEnabled()) << button;
}

TEST_F(ColumnSetupTest, RemovingEveryColumnIsRefused) {
  const int count = browser_->GetItemCount();
  std::vector<int> all;
  for (int item = 0; item < count; ++item) all.push_back(item);
  Select(*browser_, all);
  ShownMessage shown;
  wxTEST_DIALOG(browser_->RemoveItems(), ExpectMessageBox(shown));
  EXPECT_EQ(shown.message.utf8_string(), "Browser window requires at least one column");
  EXPECT_EQ(browser_->GetItemCount(), count);

  // Removing items 1 and 2 shifts item 3 to position 1, and the selection lands on that position
  // too.
  const int third = browser_->FieldAt(3);
  Select(*browser_, {1, 2});
  browser_->RemoveItems();
  EXPECT_EQ(browser_->GetItemCount(), count - 2);
  EXPECT_EQ(browser_->FieldAt(1), third);
  EXPECT_EQ(Selected(*browser_), std::vector<int>{1});
}

// The limit counts the list's items: 30 for the browser, 29 for the Card
// Tracker, though the message names 30 for both.
TEST_F(ColumnSetupTest, InsertItemRefusesMoreThanThePageTakes) {
  struct Case {
    bool browserPage;
    int kept;
    int inserted;
    bool taken;
  };
  // Both sides of each limit: 27 + 5 = 32 and 27 + 3 = 30 against 30, then 27 + 3 = 30 and 27 + 2
  // = 29 against 29. A total of 30 is thus taken on one page and refused on the other.
  const Case cases[] = {
      {true, 27, 5, false}, {true, 27, 3, true}, {false, 27, 3, false}, {false, 27, 2, true},
  };
  for (const Case& c : cases) {
    CColPropPage& page = c.browserPage ? *browser_ : *tracker_;
    page.SetDocument(data_, c.browserPage);
    // Fillers go in behind item 0 until there are at least kept items, then KeepItems cuts the
    // list to exactly that many, so the test does not depend on the length of the default set.
    Select(page, {0});
    while (page.GetItemCount() < c.kept) page.InsertAfterCaret({{"Filler", kFieldCity}});
    KeepItems(page, c.kept);
    Select(page, {0});
    bool closed = false;
    ShownMessage shown;
    if (c.taken) {
      wxTEST_DIALOG(page.InsertItems(), InsertFields(c.inserted, &closed));
    } else {
      wxTEST_DIALOG(page.InsertItems(), InsertFields(c.inserted, &closed), ExpectMessageBox(shown));
      EXPECT_EQ(shown.message.utf8_string(), "The maximum number of columns you can display is 30.");
    }
    EXPECT_EQ(closed, c.taken);
    EXPECT_EQ(page.GetItemCount(), c.kept + (c.taken ? c.inserted : 0)) << c.browserPage << c.inserted;
  }
}

TEST_F(ColumnSetupTest, InsertedFieldsFollowTheCaretItemInMenuOrder) {
  class Chosen : public wxExpectModalBase<CDlgInsertItem, Chosen> {
   protected:
    int OnInvoked(CDlgInsertItem* dialog) const override {
      wxListBox* list = dialog->GetList();
      EXPECT_EQ(list->GetString(0).utf8_string(), "Ms., Mr., etc.");  // the title, the field menu's first item
      EXPECT_EQ(list->FindString("Remove Column"), wxNOT_FOUND);
      list->SetSelection(list->FindString("City"));
      list->SetSelection(list->FindString("Zip"));
      wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
      dialog->ProcessWindowEvent(ok);
      return wxID_OK;
    }
  };
  Select(*browser_, {1});
  wxTEST_DIALOG(browser_->InsertItems(), Chosen());
  EXPECT_EQ(browser_->FieldAt(2), kFieldCity);
  EXPECT_EQ(browser_->FieldAt(3), kFieldZip);

  class Years : public wxExpectModalBase<CDlgInsertItem, Years> {
   protected:
    int OnInvoked(CDlgInsertItem* dialog) const override {
      EXPECT_EQ(dialog->GetList()->GetCount(), 20u);
      EXPECT_EQ(dialog->GetList()->GetString(0).utf8_string(), "1994 Sent");
      return wxID_CANCEL;
    }
  };
  wxTEST_DIALOG(tracker_->InsertItems(), Years());
}

// OK stores the pages that were shown; the Card Tracker page, never opened,
// leaves its set alone.
TEST_F(ColumnSetupTest, SheetStoresOnlyTheOpenedPages) {
  // A copy, not a reference: the comparison at the end needs the set as it was before OK.
  const LayoutColumnSet trackerBefore = data_.GetTrackerColumns();
  CColPropertySht sheet(nullptr, data_);
  EXPECT_EQ(sheet.GetTitle(), "Setup Columns");
  EXPECT_TRUE(sheet.WasOpened(true));
  EXPECT_FALSE(sheet.WasOpened(false));
  CColPropPage* page = sheet.GetPage(true);
  Select(*page, {0});
  page->MoveDown();
  // The tracker page is changed but never opened, so this edit must not reach the book.
  KeepItems(*sheet.GetPage(false), 1);
  const std::vector<int> listed = Listed(*page);
  wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
  sheet.ProcessWindowEvent(ok);
  EXPECT_EQ(Fields(data_.GetBrowserColumns(), 1), listed);
  EXPECT_EQ(data_.GetLastColumn(), static_cast<int>(listed.size()));  // the shown set follows
  EXPECT_EQ(Fields(data_.GetTrackerColumns(), 1), Fields(trackerBefore, 1));
  sheet.Destroy();
}

TEST_F(ColumnSetupTest, TheStepNoteShowsOnlyInTheWizard) {
  auto* step = browser_->FindWindow(CColPropPage::kIdStep);
  EXPECT_TRUE(step->GetLabel().empty());
  browser_->SetWizardMode(true, "(Step 5 of 8)");
  EXPECT_EQ(step->GetLabel(), "(Step 5 of 8)");
}

TEST_F(ColumnSetupTest, EachPageShowsThePictureOfItsSet) {
  for (CColPropPage* page : {browser_, tracker_}) {
    // dynamic_cast gives null both for a missing window and for one of another class, and
    // ASSERT_NE then ends the test before the pointer is used.
    auto* picture = dynamic_cast<wxStaticBitmap*>(page->FindWindow(CColPropPage::kIdPicture));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetBitmap().GetSize(), wxSize(CColPropPage::kPictureSize, CColPropPage::kPictureSize));
  }
  // The two sets show pictures of their own.
  const wxImage browser = static_cast<wxStaticBitmap*>(browser_->FindWindow(CColPropPage::kIdPicture))->GetBitmap().ConvertToImage();
  const wxImage tracker = static_cast<wxStaticBitmap*>(tracker_->FindWindow(CColPropPage::kIdPicture))->GetBitmap().ConvertToImage();
  // wxImage keeps three bytes per pixel, and the loop above has checked both sizes, so this length
  // covers each buffer exactly.
  EXPECT_NE(memcmp(browser.GetData(), tracker.GetData(), 3 * CColPropPage::kPictureSize * CColPropPage::kPictureSize), 0);
}

}  // namespace

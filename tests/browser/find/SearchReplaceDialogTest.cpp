/*
 * Drives the search-and-replace dialog as a user would and then looks at the book itself. Enter
 * fills the controls and presses OK inside a modal run, and wxTEST_DIALOG takes handlers for the
 * windows that follow in the order they appear. Afterwards the tests compare the modal result, the
 * captured message, the count of announced edits and the text of chosen rows. A result of
 * wxID_CANCEL stands for a dialog that its OK button did not close.
 */
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include <string>

#include "browser/find/DlgReplaceConfirm.h"
#include "browser/find/DlgSearchReplace.h"
#include "browser/find/ReplaceConfirmList.h"
#include "core/record/FieldIds.h"
#include "core/services/HelpIds.h"
#include "core/store/BookEditNotice.h"
#include "platform/Profile.h"
#include "tests/browser/search/FullBookFixture.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/books/BookWriteLock.h"
#include "tests/support/gui/DriveDialog.h"

namespace {

// Zero-based positions in the replace-kind list, not field ids, so a reordered list needs new
// numbers here. Entry 4 is the one the confirmation window labels "Address".
constexpr int kAddressEntry = 4;
constexpr int kAllEntry = 3;
constexpr int kDateEntry = 8;

// What the dialog is given before "Begin".
struct Entries {
  // The order of the members matters, because tests fill them by position, as in
  // Entries{kDateEntry, "13/45", "1/2/99", false}. A plain Entries{} replaces "Main Street"
  // without asking.
  int replaceKind = kAddressEntry;
  const char* findText = "Main Street";
  const char* replacement = "Main St.";
  bool confirm = false;
};

class SearchReplaceDialogTest : public FullBookTest {
 protected:
  // The id must belong to a combo box of this dialog: the cast is unchecked and the pointer is
  // dereferenced at once.
  static wxComboBox& Box(wxDialog& dialog, int id) { return *static_cast<wxComboBox*>(dialog.FindWindow(id)); }
  static wxCheckBox& Check(wxDialog& dialog, int id) { return *static_cast<wxCheckBox*>(dialog.FindWindow(id)); }

  static void Enter(CDlgSearchReplace& dialog, const Entries& entries) {
    Box(dialog, CDlgSearchReplace::kIdReplaceKind).SetSelection(entries.replaceKind);
    Box(dialog, CDlgSearchReplace::kIdFindText).SetValue(entries.findText);
    Box(dialog, CDlgSearchReplace::kIdReplacement).SetValue(entries.replacement);
    Check(dialog, CDlgSearchReplace::kIdConfirm).SetValue(entries.confirm);
    // Pressed last, so that the pass starts with all four entries in place.
    Press(dialog, wxID_OK);
  }

  // Moves the book's current record to the row and reads address1 there. A row that can't be
  // reached gives an empty text, which matches none of the expected addresses, so the check fails.
  // The number must be a valid index into rows_.ids.
  std::string Address1(int number) {
    return db_.GotoRecord(rows_.ids[static_cast<size_t>(number)]) ? db_.GetCurrent()->address1 : "";
  }

  // The book's announced edits: one for each pass that changed addresses.
  int changes_ = 0;
  // Declared after changes_, since members are initialised in that order and the callback counts
  // into it.
  CBookEditNotice::Subscription edits_ =
      CBookEditNotice::Subscribe([this](CABDatabase&, const BookEdit&) { ++changes_; });
};

TEST_F(SearchReplaceDialogTest, StartsWithItsDefaultsAndRemembersItsSettings) {
  {
    // The inner block ends the dialog's life before the profile is read: the settings are stored
    // although the dialog is never shown and OK never pressed.
    CDlgSearchReplace dialog(nullptr, data_);
    EXPECT_EQ(Box(dialog, CDlgSearchReplace::kIdSearchKind).GetSelection(), 1);
    EXPECT_EQ(Box(dialog, CDlgSearchReplace::kIdSearchKind).GetString(1), "Area Code--Phone");
    EXPECT_EQ(Box(dialog, CDlgSearchReplace::kIdReplaceKind).GetSelection(), 0);
    EXPECT_TRUE(Check(dialog, CDlgSearchReplace::kIdConfirm).GetValue());
    EXPECT_FALSE(Check(dialog, CDlgSearchReplace::kIdMatchCase).GetValue());
    EXPECT_TRUE(static_cast<wxRadioButton*>(dialog.FindWindow(CDlgSearchReplace::kIdAll))->GetValue());
    Box(dialog, CDlgSearchReplace::kIdReplaceKind).SetSelection(5);
    Check(dialog, CDlgSearchReplace::kIdConfirm).SetValue(false);
    static_cast<wxRadioButton*>(dialog.FindWindow(CDlgSearchReplace::kIdOnlyShown))->SetValue(true);
  }
  EXPECT_EQ(Profile::Get().GetString("Replace Confrim", "Default State", ""), "0");
  EXPECT_EQ(Profile::Get().GetString("Replace Fld Type", "Default Item#", ""), "5");
  EXPECT_EQ(Profile::Get().GetString("Replace Shown", "Default State", ""), "1");
  // A second dialog starts from the stored values (entry 5, unticked, only shown) instead of the
  // defaults (entry 0, ticked, all).
  CDlgSearchReplace again(nullptr, data_);
  EXPECT_EQ(Box(again, CDlgSearchReplace::kIdReplaceKind).GetSelection(), 5);
  EXPECT_FALSE(Check(again, CDlgSearchReplace::kIdConfirm).GetValue());
  EXPECT_TRUE(static_cast<wxRadioButton*>(again.FindWindow(CDlgSearchReplace::kIdOnlyShown))->GetValue());
}

TEST_F(SearchReplaceDialogTest, DirectReplaceChangesTheBookAndCloses) {
  CDlgSearchReplace dialog(nullptr, data_);
  ShownMessage shown;
  int result = 0;
  wxTEST_DIALOG(result = dialog.ShowModal(),
                DriveDialog<CDlgSearchReplace>([](CDlgSearchReplace& d) { Enter(d, Entries{}); }),
                ExpectMessageBox(shown));
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(shown.message, "Replace is complete.");
  // One edit for the whole pass, although the same search lists 106 matches in the confirmation
  // test below.
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(Address1(19), "29 Main St.");
}

TEST_F(SearchReplaceDialogTest, NothingFoundKeepsTheDialogOpen) {
  struct Case {
    const char* findText;
    int replaceKind;
  };
  // An empty search text and one that occurs nowhere end alike. Confirmation is on in both, yet no
  // handler for the tick list is given, so its appearance would fail the test.
  for (const Case& c : {Case{"", kAllEntry}, Case{"no such words", kAllEntry}}) {
    CDlgSearchReplace dialog(nullptr, data_);
    ShownMessage shown;
    int result = 0;
    wxTEST_DIALOG(result = dialog.ShowModal(), DriveDialog<CDlgSearchReplace>([&c](CDlgSearchReplace& d) {
                    Enter(d, Entries{c.replaceKind, c.findText, "x", true});
                  }),
                  ExpectMessageBox(shown));
    EXPECT_EQ(result, wxID_CANCEL) << c.findText;
    EXPECT_EQ(shown.message, "Search For or Replace Text criteria was not found.");
    EXPECT_EQ(shown.helpId, kHelpSearchReplace);
  }
  EXPECT_EQ(changes_, 0);
}

TEST_F(SearchReplaceDialogTest, DateThatDoesNotParseStopsBegin) {
  CDlgSearchReplace dialog(nullptr, data_);
  ShownMessage shown;
  int result = 0;
  wxTEST_DIALOG(result = dialog.ShowModal(), DriveDialog<CDlgSearchReplace>([](CDlgSearchReplace& d) {
                  Enter(d, Entries{kDateEntry, "13/45", "1/2/99", false});
                }),
                ExpectMessageBox(shown));
  EXPECT_EQ(result, wxID_CANCEL);
  // The wording is left open here; what counts is that a message appeared and no edit was
  // announced.
  EXPECT_FALSE(shown.message.empty());
  EXPECT_EQ(changes_, 0);
}

// The tick list shows each match with its text before and after; the row
// the user unticks keeps its text.
TEST_F(SearchReplaceDialogTest, UntickedMatchIsLeftAlone) {
  CDlgSearchReplace dialog(nullptr, data_);
  ShownMessage shown;
  int result = 0;
  wxTEST_DIALOG(
      result = dialog.ShowModal(),
      DriveDialog<CDlgSearchReplace>([](CDlgSearchReplace& d) { Enter(d, Entries{kAddressEntry, "Main Street", "Main St.", true}); }),
      DriveDialog<CDlgReplaceConfirm>([](CDlgReplaceConfirm& confirm) {
        EXPECT_EQ(static_cast<wxStaticText*>(confirm.FindWindow(CDlgReplaceConfirm::kIdKind))->GetLabel(), "Address");
        EXPECT_EQ(static_cast<wxStaticText*>(confirm.FindWindow(CDlgReplaceConfirm::kIdCount))->GetLabel(), "106");
        CReplaceConfirmList& list = *confirm.GetList();
        // A wrong count ends only this handler, before row 0 is read from a list that may be
        // empty; the checks after the modal run still take place.
        ASSERT_EQ(list.GetItemCount(), 106u);
        const CReplaceConfirmList::RowTexts texts = list.TextsOf(0);
        EXPECT_EQ(texts.name, "N0000, Ada");
        EXPECT_EQ(texts.now, "10 Main Street");
        EXPECT_EQ(texts.after, "10 Main St.");
        // Clearing and then selecting all gives 106 ticks whatever the state before, and unticking
        // row 0 leaves 105 to be replaced.
        Press(confirm, CDlgReplaceConfirm::kIdClearAll);
        Press(confirm, CDlgReplaceConfirm::kIdSelectAll);
        list.SetCheck(0, 0);
        Press(confirm, wxID_OK);
      }),
      ExpectMessageBox(shown));
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(shown.message, "Replace is complete.");
  EXPECT_EQ(Address1(0), "10 Main Street");
  EXPECT_EQ(Address1(19), "29 Main St.");
}

TEST_F(SearchReplaceDialogTest, CancelledConfirmationChangesNothingAndStays) {
  CDlgSearchReplace dialog(nullptr, data_);
  int result = 0;
  wxTEST_DIALOG(result = dialog.ShowModal(), DriveDialog<CDlgSearchReplace>([](CDlgSearchReplace& d) {
                  Enter(d, Entries{kAddressEntry, "Main Street", "Main St.", true});
                }),
                DriveDialog<CDlgReplaceConfirm>([](CDlgReplaceConfirm& confirm) { Press(confirm, wxID_CANCEL); }));
  EXPECT_EQ(result, wxID_CANCEL);
  EXPECT_EQ(changes_, 0);
  EXPECT_EQ(Address1(19), "29 Main Street");
}

// A pass the book refuses (another program is writing in it) changes no
// address and says so; the dialog stays open and the lists are left alone.
TEST_F(SearchReplaceDialogTest, APassTheBookRefusesChangesNothingAndSaysSo) {
  CDlgSearchReplace dialog(nullptr, data_);
  ShownMessage shown;
  int result = 0;
  {
    // The lock has to last for the whole modal run, and the block releases it before the addresses
    // are read again. If it were not held, the pass could succeed and the test would say nothing
    // about refusal.
    BookWriteLock other(path_);
    ASSERT_TRUE(other.Held());
    wxTEST_DIALOG(result = dialog.ShowModal(),
                  DriveDialog<CDlgSearchReplace>([](CDlgSearchReplace& d) { Enter(d, Entries{}); }),
                  ExpectMessageBox(shown));
  }
  EXPECT_EQ(result, wxID_CANCEL);
  EXPECT_EQ(shown.message, "Unable to complete operation.");
  EXPECT_EQ(changes_, 0);
  // The refused pass must not leave a batch open on the book.
  EXPECT_FALSE(db_.InBatch());
  EXPECT_EQ(Address1(0), "10 Main Street");
  EXPECT_EQ(Address1(19), "29 Main Street");
}

}  // namespace

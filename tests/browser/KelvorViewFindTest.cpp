/*
 * Drives the view's Find, Find Next, Select and Search and Replace commands on an open book and
 * checks the selection, the caret, the kept search text and the preview afterwards. The commands
 * show modal dialogs, so a test names the dialogs it expects in the order they appear, with a
 * callback that fills in the controls and presses a button. Each test opens the book first,
 * because the view and its list are used from then on. Expected rows follow from the address
 * numbers.
 */
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include <string>

#include "browser/lists/AddressList.h"
#include "browser/panes/ABDetailView.h"
#include "browser/find/DlgFind.h"
#include "browser/find/DlgSearchReplace.h"
#include "browser/find/DlgSelect.h"
#include "core/record/CommandIds.h"
#include "core/record/FieldIds.h"
#include "core/services/HelpIds.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/gui/DriveDialog.h"

namespace {

// The full book's list holds address n in row n.
class KelvorViewFindTest : public OpenBookTest {
 protected:
  // Asks the view's update rule directly instead of waiting for idle time. The event starts out
  // disabled, so true means that a handler enabled the command.
  bool FindNextEnabled() {
    wxUpdateUIEvent event(WxCommandId(kCmdFindNext));
    view_->ProcessEvent(event);
    return event.GetEnabled();
  }
  // Runs Select with a text and field, pressing OK, then Cancel when the
  // dialog comes back.
  static DriveDialog<CDlgSelect> SelectWith(const char* text, int entry) {
    // The captures are copies because the callback runs after this function has returned. Only the
    // pointer to the text is copied, so the text must outlive the dialog; the callers pass
    // literals.
    return DriveDialog<CDlgSelect>([text, entry](CDlgSelect& dialog) {
      static_cast<wxTextCtrl*>(dialog.FindWindow(CDlgSelect::kIdText))->SetValue(text);
      static_cast<wxChoice*>(dialog.FindWindow(CDlgSelect::kIdField))->SetSelection(entry);
      Press(dialog, wxID_OK);
    });
  }
};

// The field list's entry for the city.
constexpr int kCityEntry = 17;

TEST_F(KelvorViewFindTest, FindSelectsTheChosenAddressAndKeepsItsText) {
  ASSERT_TRUE(Open());
  EXPECT_FALSE(FindNextEnabled());
  wxTEST_DIALOG(view_->FindAddress(), DriveDialog<CDlgFind>([](CDlgFind& dialog) {
                  dialog.GetTextBox()->SetValue("N0042");
                  Focus(*dialog.GetTextBox());
                  Press(dialog, CDlgFind::kIdFind);
                  Press(dialog, CDlgFind::kIdFind);
                }));
  EXPECT_EQ(List()->GetCaretIndex(), 42);
  EXPECT_EQ(List()->GetSelItems(), std::vector<int>{42});
  EXPECT_EQ(view_->GetRememberedId(), List()->GetItemData(42));
  EXPECT_EQ(view_->GetFindText(), "N0042");
  EXPECT_TRUE(FindNextEnabled());
}

TEST_F(KelvorViewFindTest, CancelledFindKeepsNoText) {
  ASSERT_TRUE(Open());
  wxTEST_DIALOG(view_->FindAddress(), DriveDialog<CDlgFind>([](CDlgFind& dialog) { Press(dialog, wxID_CANCEL); }));
  EXPECT_FALSE(FindNextEnabled());
  EXPECT_EQ(List()->GetCaretIndex(), 0);
}

// F3 goes down from the caret, Shift+F3 up; the found row becomes the one
// selected row and the caret, so the next F3 goes on from it.
TEST_F(KelvorViewFindTest, FindNextGoesOnFromTheCaretEitherWay) {
  ASSERT_TRUE(Open());
  view_->RememberFindText("N004");
  struct Case {
    int caret;
    bool upward;
    int found;
  };
  // "N004" fits addresses 40 to 49. The caret's own row is not a hit: down from 40 gives 41, up
  // from 41 gives 40. The search does not wrap, so down from 49 or from the last row, 2001, gives
  // -1, as does up from 40.
  const Case cases[] = {{0, false, 40},  {40, false, 41},  {45, false, 46},   {49, false, -1}, {2001, false, -1},
                        {41, true, 40},  {49, true, 48},   {100, true, 49},   {40, true, -1},  {0, true, -1}};
  for (const Case& c : cases) {
    List()->SelectRow(c.caret);
    EXPECT_EQ(view_->FindNext(c.upward), c.found) << c.caret << (c.upward ? " up" : " down");
    // A miss leaves the caret where it was.
    EXPECT_EQ(List()->GetCaretIndex(), c.found < 0 ? c.caret : c.found);
    EXPECT_EQ(List()->GetSelCount(), 1);
  }
}

// Des Moines is the city of every address whose number leaves 6 over 23.
TEST_F(KelvorViewFindTest, SelectPicksTheRowsWhoseFieldHoldsTheWords) {
  ASSERT_TRUE(Open());
  struct Case {
    const char* text;
    bool matches;
  };
  // One word out of the city is enough, and case does not matter.
  for (const Case& c : {Case{"Moines", true}, Case{"des moines", true}}) {
    wxTEST_DIALOG(view_->SelectMatching(), SelectWith(c.text, kCityEntry));
    const std::vector<int> selected = List()->GetSelItems();
    // The matching rows are 6, 29, 52 and so on to 6 + 86 * 23 = 1984; the next, 2007, lies past
    // the last row, 2001. That makes 87.
    ASSERT_EQ(selected.size(), 87u) << c.text;
    for (int row : selected) EXPECT_EQ(row % 23, 6) << c.text;
    EXPECT_EQ(List()->GetCaretIndex(), 6);
  }
  EXPECT_EQ(view_->GetSelectSettings().fieldId, kFieldCity);
  EXPECT_EQ(view_->GetSelectSettings().text, "des moines");
}

TEST_F(KelvorViewFindTest, SelectWithoutAMatchSaysSoAndAsksAgain) {
  ASSERT_TRUE(Open());
  // Starts away from row 0, so that the move to row 0 checked below can be seen.
  List()->SelectRow(30);
  ShownMessage shown;
  // "Moine" is only part of the word "Moines", and words match whole. The message box comes next,
  // then the dialog again, which has to be cancelled to end the command.
  wxTEST_DIALOG(view_->SelectMatching(), SelectWith("Moine", kCityEntry), ExpectMessageBox(shown),
                DriveDialog<CDlgSelect>([](CDlgSelect& dialog) { Press(dialog, wxID_CANCEL); }));
  EXPECT_EQ(shown.message, "No addresses match the given text.");
  EXPECT_EQ(shown.helpId, kHelpSelect);
  EXPECT_EQ(List()->GetSelItems(), std::vector<int>{0});
  EXPECT_EQ(List()->GetCaretIndex(), 0);
}

// All addresses first shows every address (the Show All command), then selects.
TEST_F(KelvorViewFindTest, SelectOverAllAddressesShowsThemFirst) {
  ASSERT_TRUE(Open());
  int shownAll = 0;
  // The handler only counts, so the filter and the list stay as the test sets them.
  view_->GetCommands().SetHandler(kCmdShowAll, [&shownAll] { ++shownAll; });
  view_->GetSelectSettings().scope = SelectSettings::kAllAddresses;
  wxTEST_DIALOG(view_->SelectMatching(), SelectWith("Moines", kCityEntry));
  EXPECT_EQ(shownAll, 0);  // everything is shown already
  // With the flag cleared the filter no longer shows everything, so the second run has to issue
  // Show All first.
  Data().GetGroupFilter().showAll = 0;
  wxTEST_DIALOG(view_->SelectMatching(), SelectWith("Moines", kCityEntry));
  EXPECT_EQ(shownAll, 1);
}

// The views read their current record again after the pass, so the first
// address shows its new street at once.
TEST_F(KelvorViewFindTest, SearchAndReplaceRereadsTheCurrentRecord) {
  ASSERT_TRUE(Open());
  // Both the record and the preview must hold the old street beforehand, or the checks after the
  // replacement would prove nothing.
  ASSERT_STREQ(Db()->GetCurrent()->address1, "10 Main Street");
  ASSERT_NE(view_->GetPreviewPane()->GetShownBody().find("10 Main Street"), std::string::npos);
  ShownMessage shown;
  wxTEST_DIALOG(view_->SearchAndReplace(), DriveDialog<CDlgSearchReplace>([](CDlgSearchReplace& dialog) {
                  constexpr int kAddressEntry = 4;
                  static_cast<wxComboBox*>(dialog.FindWindow(CDlgSearchReplace::kIdReplaceKind))->SetSelection(kAddressEntry);
                  static_cast<wxComboBox*>(dialog.FindWindow(CDlgSearchReplace::kIdFindText))->SetValue("Street");
                  static_cast<wxComboBox*>(dialog.FindWindow(CDlgSearchReplace::kIdReplacement))->SetValue("St.");
                  // With confirmation off, the closing message is the only other dialog expected.
                  static_cast<wxCheckBox*>(dialog.FindWindow(CDlgSearchReplace::kIdConfirm))->SetValue(false);
                  Press(dialog, wxID_OK);
                }),
                ExpectMessageBox(shown));
  EXPECT_EQ(shown.message, "Replace is complete.");
  // The plus makes a copy of the id: the record's fields are packed, and the macro would otherwise
  // bind a reference to one.
  EXPECT_EQ(+Db()->GetCurrent()->id, view_->GetRememberedId());
  EXPECT_STREQ(Db()->GetCurrent()->address1, "10 Main St.");
  // The preview shows the new text.
  const std::string& preview = view_->GetPreviewPane()->GetShownBody();
  EXPECT_NE(preview.find("10 Main St."), std::string::npos) << preview;
  EXPECT_EQ(preview.find("10 Main Street"), std::string::npos) << preview;
}

}  // namespace

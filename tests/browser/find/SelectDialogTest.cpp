/*
 * Checks how the select dialog reads and fills a SelectSettings that its caller owns. The fixture
 * hands it the settings and a document, runs it modally and lets a test act on the controls; what
 * OK accepted is read from settings_ once the dialog is gone. Empty text and a missing document
 * are the two refusals covered.
 */
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "browser/find/DlgSelect.h"
#include "core/services/HelpIds.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/KelvorDocData.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/TempHome.h"
#include "tests/support/gui/DriveDialog.h"

namespace {

class SelectDialogTest : public testing::Test {
 protected:
  // Makes a new dialog for each call, so values enter and leave through settings_ alone. It
  // expects no further window: a message box would fail the run.
  int Run(const std::function<void(CDlgSelect&)>& drive) {
    CDlgSelect dialog(nullptr);
    dialog.SetSettings(&settings_);
    dialog.SetDocument(&data_);
    int result = 0;
    wxTEST_DIALOG(result = dialog.ShowModal(), DriveDialog<CDlgSelect>(drive));
    return result;
  }
  static wxChoice& Field(CDlgSelect& dialog) { return *static_cast<wxChoice*>(dialog.FindWindow(CDlgSelect::kIdField)); }
  static wxTextCtrl& Text(CDlgSelect& dialog) { return *static_cast<wxTextCtrl*>(dialog.FindWindow(CDlgSelect::kIdText)); }

  // Declared first so that the temporary home exists before the options and the document are
  // built; data_ in turn needs options_.
  TempHome home_;
  ProgramOptions options_;
  CKelvorDocData data_{options_};
  SelectSettings settings_;
};

TEST_F(SelectDialogTest, NameEntryStoresTheFullNameField) {
  const int result = Run([](CDlgSelect& dialog) {
    EXPECT_EQ(Field(dialog).GetCount(), 55u);
    EXPECT_EQ(Field(dialog).GetSelection(), 0);  // the block's Title
    EXPECT_TRUE(static_cast<wxRadioButton*>(dialog.FindWindow(CDlgSelect::kIdOnlyShown))->GetValue());
    Field(dialog).SetSelection(1);
    Text(dialog).SetValue("Ann");
    static_cast<wxRadioButton*>(dialog.FindWindow(CDlgSelect::kIdAll))->SetValue(true);
    Press(dialog, wxID_OK);
  });
  EXPECT_EQ(result, wxID_OK);
  // List position 1 is stored as a field id, not as the position.
  EXPECT_EQ(settings_.fieldId, kFieldFirstMiddleLast);
  EXPECT_EQ(settings_.text, "Ann");
  EXPECT_EQ(settings_.scope, SelectSettings::kAllAddresses);
}

TEST_F(SelectDialogTest, StartsFromTheKeptSettings) {
  settings_ = {"Lee", kFieldCity, SelectSettings::kAllAddresses};
  Run([](CDlgSelect& dialog) {
    EXPECT_EQ(Field(dialog).GetSelection(), 17);
    EXPECT_EQ(Text(dialog).GetValue(), "Lee");
    EXPECT_TRUE(static_cast<wxRadioButton*>(dialog.FindWindow(CDlgSelect::kIdAll))->GetValue());
    EXPECT_EQ(Text(dialog).GetValue().size(), 3u);
  });
}

TEST_F(SelectDialogTest, EmptyTextIsRefusedAndTheDialogStays) {
  ShownMessage shown;
  int result = 0;
  // Set up by hand because Run has no place for an expected message box. Nothing is typed, so OK
  // meets the empty text of the default settings.
  CDlgSelect dialog(nullptr);
  dialog.SetSettings(&settings_);
  dialog.SetDocument(&data_);
  wxTEST_DIALOG(result = dialog.ShowModal(),
                DriveDialog<CDlgSelect>([](CDlgSelect& d) { Press(d, wxID_OK); }), ExpectMessageBox(shown));
  EXPECT_EQ(result, wxID_CANCEL);
  EXPECT_EQ(shown.message, "The select field must be completed.");
  EXPECT_EQ(shown.helpId, kHelpSelect);
}

TEST_F(SelectDialogTest, WithoutADocumentItDoesNotOpen) {
  CDlgSelect dialog(nullptr);
  dialog.SetSettings(&settings_);
  // Called without wxTEST_DIALOG, as ShowModal has to return by itself when no document is set; a
  // dialog that did open would wait here for a user.
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
}

}  // namespace

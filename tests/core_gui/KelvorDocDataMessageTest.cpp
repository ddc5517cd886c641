/*
 * Checks what CKelvorDocData does when no view is attached: setting a column width or loading a
 * stored layout shows a message box and leaves the data as it was, while saving a layout still
 * works. ExpectFailureBox answers the box and hands its text back to the test.
 */
#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "core/ABConfigFile.h"
#include "core/ABProgramSettings.h"
#include "core/KelvorDocData.h"
#include "tests/support/TempHome.h"

namespace {

// Answers the next message box with OK, noting its text.
class ExpectFailureBox : public wxExpectModalBase<wxMessageDialog, ExpectFailureBox> {
 public:
  explicit ExpectFailureBox(wxString& shown) : shown_(&shown) {}

 protected:
  int OnInvoked(wxMessageDialog* dlg) const override {
    *shown_ = dlg->GetMessage();
    return wxID_OK;
  }

 private:
  // A pointer, because OnInvoked is const but must still write the caller's string.
  wxString* shown_;
};

TEST(KelvorDocDataWithoutView, ColumnWidthTellsTheUserAndChangesNothing) {
  ProgramOptions options;
  CKelvorDocData doc(options);
  wxString shown;
  wxTEST_DIALOG(doc.SetColumnWidth(2, 500), ExpectFailureBox(shown));
  EXPECT_EQ(shown, "Unable to complete operation.");
  EXPECT_EQ(doc.GetColumnWidth(2), 135);
}

TEST(KelvorDocDataWithoutView, FoundLayoutIsRefusedWithAMessage) {
  TempHome home;
  ProgramOptions options;
  CKelvorDocData saved(options);
  saved.SetPath(home.Path("Book.AB2"));
  saved.SetSplitterSizes(77, 88);
  CABConfigFile config;
  ASSERT_TRUE(saved.SaveLayout(config));  // no view: stored all the same

  CKelvorDocData doc(options);
  EXPECT_FALSE(doc.LoadLayout(config, home.Path("Other.AB2")));  // none stored: quietly
  wxString shown;
  // Starts as true so that only the call itself can make it false.
  bool loaded = true;
  wxTEST_DIALOG(loaded = doc.LoadLayout(config, home.Path("Book.AB2")), ExpectFailureBox(shown));
  EXPECT_FALSE(loaded);
  EXPECT_EQ(shown, "Unable to complete operation.");
  // The saved size was 77, so 0 shows that nothing of the refused layout was taken over.
  EXPECT_EQ(doc.GetSplitterSize(0), 0);
}

}  // namespace

/*
 * Checks the data services with no view attached. Setting a column width and loading a stored
 * layout each show a message and change nothing, while saving a layout works and a layout that is
 * not found fails without a message.
 */
#include <gtest/gtest.h>

#include "core/store/ABConfigFile.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/KelvorDocData.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/TempHome.h"

namespace {

TEST(KelvorDocDataWithoutView, ColumnWidthTellsTheUserAndChangesNothing) {
  ProgramOptions options;
  CKelvorDocData doc(options);
  ShownMessage shown;
  ANSWER_PROMPT(doc.SetColumnWidth(2, 500), AnswerPrompt(shown));
  EXPECT_EQ(shown.message, "Unable to complete operation.");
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
  ShownMessage shown;
  // Starts as true, so the false checked below has to come from the call.
  bool loaded = true;
  ANSWER_PROMPT(loaded = doc.LoadLayout(config, home.Path("Book.AB2")), AnswerPrompt(shown));
  EXPECT_FALSE(loaded);
  EXPECT_EQ(shown.message, "Unable to complete operation.");
  // Still 0 although 77 was stored, so nothing of the refused layout was taken over.
  EXPECT_EQ(doc.GetSplitterSize(0), 0);
}

}  // namespace

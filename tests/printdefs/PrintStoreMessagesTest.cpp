/*
 * Checks the messages shown when a new record cannot be saved, and that AddNew then returns -1 and
 * the count stays at 0. One test makes the store impossible to open, the other makes a template
 * too large. ANSWER_PROMPT runs the add, and the message it brings up is kept in a ShownMessage
 * for the checks.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABPrintStore.h"
#include "printdefs/ABReportKinds.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/TempHome.h"

namespace {

class PrintStoreMessages : public testing::Test {
 protected:
  void SetUp() override { setenv("KELVOR_RESOURCE_DIR", home_.Root().c_str(), 1); }
  void TearDown() override { unsetenv("KELVOR_RESOURCE_DIR"); }
  TempHome home_;
};

TEST_F(PrintStoreMessages, AFailedWriteIsShownAndAddNewReportsIt) {
  // The data folder cannot be made, so the store cannot be opened.
  std::ofstream(home_.Path("data")) << "not a folder";
  CABReportClass reports;
  ASSERT_FALSE(thePrintStore.IsOpen());
  reports.SetName("Lost");
  ShownMessage shown;
  // Starts at 0, a valid position, so that the -1 below can only come from AddNew.
  int position = 0;
  ANSWER_PROMPT(position = reports.AddNew(), AnswerPrompt(shown));
  EXPECT_EQ(position, -1);
  EXPECT_EQ(shown.message, "PutRes unsuccessful");
  EXPECT_EQ(shown.helpId, -1);
  EXPECT_EQ(reports.GetCount(), 0);
}

TEST_F(PrintStoreMessages, ATemplateTooLargeForItsRecordIsRefusedWithAMessage) {
  CABAddrRecTemp temp;
  temp.SetName("Full grid");
  // The large grid is accepted in memory; the size is refused only when the template is saved.
  ASSERT_TRUE(temp.AddRows(35));
  ASSERT_TRUE(temp.AddColumns(15));
  ShownMessage shown;
  int position = 0;
  ANSWER_PROMPT(position = temp.AddNew(), AnswerPrompt(shown));
  EXPECT_EQ(position, -1);
  EXPECT_TRUE(shown.message.StartsWith("This layout is too large to be saved."));
  EXPECT_EQ(temp.GetCount(), 0);
  // A second object shows that the refused template did not reach the stored list either.
  CABAddrRecTemp again;
  EXPECT_EQ(again.GetCount(), 0);
}

}  // namespace

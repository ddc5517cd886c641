// The call-log page's names: each name of the log once, letter case
// ignored, in alphabetical order; which of them start chosen; and the names
// a call-log report takes when the page was never stored.

#include <gtest/gtest.h>

#include "printwizard/CallLogNames.h"
#include "printwizard/PrintWizardState.h"
#include "tests/printwizard/FakeCallLog.h"
#include "tests/printwizard/PrintWizardFixture.h"

namespace {

TEST(CallLogNamesTest, EntriesAreEachNameOnceInAlphabeticalOrder) {
  const struct {
    std::vector<std::string> names;
    std::vector<std::string> entries;
  } cases[] = {
      {{"Walsh", "baker", "Baker", "Adams", "WALSH"}, {"Adams", "baker", "Walsh"}},
      {{"Ann"}, {"Ann"}},
      // An empty log still shows one (empty) entry.
      {{}, {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(CallLogNames::Entries(c.names), c.entries);
}

TEST(CallLogNamesTest, EntriesStartChosenByTheLastReportsNames) {
  EXPECT_TRUE(CallLogNames::StartsSelected("Baker", {}));
  EXPECT_TRUE(CallLogNames::StartsSelected("Baker", {"Adams", "BAKER"}));
  EXPECT_FALSE(CallLogNames::StartsSelected("Walsh", {"Adams", "BAKER"}));
}

class CallLogReport : public PrintWizardFixture {};

TEST_F(CallLogReport, WithoutTheCallLogPageTheReportTakesEveryCall) {
  FakeCallLog log({"Baker", "Adams", "baker"});
  PrintWizardState state(nullptr, false);
  state.SetKind(kWizardCallLog);
  state.FillPrintJob();
  EXPECT_EQ(CallLogPrintList, (std::vector<std::string>{"Baker", "Adams", "baker"}));
  // The page's choice, once stored, is what the report takes.
  state.SetCallLogNames({"Adams"});
  state.FillPrintJob();
  EXPECT_EQ(CallLogPrintList, (std::vector<std::string>{"Adams"}));
}

TEST_F(CallLogReport, WithoutACallLogThereAreNoCalls) {
  CallLogPrintList = {"Stale"};
  PrintWizardState state(nullptr, false);
  state.SetKind(kWizardCallLog);
  state.FillPrintJob();
  EXPECT_TRUE(CallLogPrintList.empty());
}

}  // namespace

// The selection list of Verify Address(es) shows each address as its name,
// first line and city, state and ZIP code, joined by commas: a row never
// ends in the separator of a part that is cut short (a city without a state
// or ZIP code). The results list shows each address that was not verified
// the same way: only the parts that are there, each separator between two
// of them.

#include <wx/listbox.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/comms/verify/VerifyScreensFixture.h"

namespace {

// Addresses with parts left out: no address at all, no state or ZIP code, no
// ZIP code, a ZIP code alone, an organisation without a person, a last name
// alone; and a whole one.
const std::vector<BookAddress> kPartsLeftOut = {
    {"Hal", "Hill", "", "", "", "", "", "", "", "", "", "", false},
    {"Eve", "Moss", "", "7 Lane", "", "Oslo", "", "", "", "", "", "", false},
    {"Al", "Cole", "", "", "", "Anytown", "NY", "", "", "", "", "", false},
    {"Bo", "Dale", "", "", "", "", "", "12345", "", "", "", "", false},
    {"", "", "Oak Traders", "10 Oak", "Suite 2", "", "", "", "", "", "", "", false},
    {"", "Kim", "", "", "", "", "", "", "", "", "", "", false},
    {"Ann", "Lee", "", "12 Main Street", "", "Anytown", "NY", "12345", "", "", "", "", false},
};

}  // namespace

TEST_F(VerifyScreensTest, TheSelectionListJoinsOnlyThePartsThere) {
  OpenBook(kPartsLeftOut);
  CDlgVerifyAddresses dialog(frame_, *view_);
  const auto* list = dynamic_cast<wxListBox*>(dialog.FindWindow(CDlgVerifyAddresses::kList));
  ASSERT_NE(list, nullptr);
  std::vector<std::string> rows;
  for (unsigned row = 0; row < list->GetCount(); ++row) rows.push_back(list->GetString(row).utf8_string());
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<std::string>{"Cole, Al, Anytown, NY", "Dale, Bo, 12345", "Hill, Hal", "Kim",
                                            "Lee, Ann, 12 Main Street, Anytown, NY  12345", "Moss, Eve, 7 Lane, Oslo",
                                            "Oak Traders, 10 Oak"}));
}

TEST_F(VerifyScreensTest, TheResultsListJoinsOnlyThePartsThere) {
  OpenBook(kPartsLeftOut);
  VerifyScript script;
  Begin();
  std::vector<std::string> addresses;
  for (const std::string& line : script.resultLines)
    if (line.rfind("  Reason:", 0) != 0) addresses.push_back(line);
  std::sort(addresses.begin(), addresses.end());
  EXPECT_EQ(addresses, (std::vector<std::string>{"Al Cole, Anytown, NY", "Bo Dale, 12345", "Eve Moss, 7 Lane, Oslo",
                                                 "Hal Hill", "Kim", "Oak Traders, 10 Oak, Suite 2"}));
}

// The selection list of Verify Address(es) shows each address as its name,
// first line and city, state and ZIP code, joined by commas: a row never
// ends in the separator of a part that is cut short (a city without a state
// or ZIP code).

#include <wx/listbox.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/comms/verify/VerifyScreensFixture.h"

TEST_F(VerifyScreensTest, TheSelectionListJoinsOnlyThePartsThere) {
  OpenBook({
      {"Ann", "Lee", "", "12 Main Street", "", "Anytown", "NY", "12345", "", "", "", "", false},
      {"Eve", "Moss", "", "7 Lane", "", "Oslo", "", "", "", "", "", "", false},
      {"", "", "Oak Traders", "", "", "", "", "", "", "", "", "", false},
      {"", "Kim", "", "", "", "", "", "", "", "", "", "", false},
  });
  CDlgVerifyAddresses dialog(frame_, *view_);
  const auto* list = dynamic_cast<wxListBox*>(dialog.FindWindow(CDlgVerifyAddresses::kList));
  ASSERT_NE(list, nullptr);
  std::vector<std::string> rows;
  for (unsigned row = 0; row < list->GetCount(); ++row) rows.push_back(list->GetString(row).utf8_string());
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<std::string>{"Kim", "Lee, Ann, 12 Main Street, Anytown, NY  12345",
                                            "Moss, Eve, 7 Lane, Oslo", "Oak Traders"}));
}

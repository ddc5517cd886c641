// The view's sort-key commands over the full book: the list's order under
// three keys, the menu's check marks, and accented names among the others.

#include <gtest/gtest.h>
#include <wx/menu.h>

#include <cctype>
#include <string>
#include <vector>

#include "browser/KelvorView.h"
#include "core/record/CommandIds.h"
#include "core/record/Cp1252.h"
#include "core/record/FieldIds.h"
#include "core/record/TextCompare.h"
#include "core/ui/frame/MainMenus.h"
#include "tests/browser/FullBook.h"
#include "tests/browser/OpenBookFixture.h"

namespace {

class SortCommandsTest : public OpenBookTest {
 protected:
  void SetUp() override {
    OpenBookTest::SetUp();
    frame_->SetMenuBar(MainMenus::Build(false));
    ASSERT_TRUE(Open());
  }

  // The checked items among these, after the menus were brought up to date.
  std::vector<int> Checked(const std::vector<int>& commands) {
    frame_->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    std::vector<int> checked;
    for (int command : commands)
      if (frame_->GetMenuBar()->IsChecked(WxCommandId(command))) checked.push_back(command);
    return checked;
  }
  // A field's sort text of a row's record, as far as a key reaches.
  std::string KeyText(int row, int field) {
    std::string text;
    EXPECT_TRUE(Db()->GotoRecord(List()->GetItemData(row)));
    EXPECT_TRUE(Data().GetFieldText(field, text, true, false, false));
    return text.substr(0, 20);
  }
  // Negative, zero or positive as row a's text of the field sorts before,
  // with or after row b's.
  int Order(int a, int b, int field) {
    return CompareNoCase1252(KeyText(a, field).c_str(), KeyText(b, field).c_str());
  }
};

const std::vector<int> kFirstKeys{kCmdSort1FirstColumn, kCmdSort1NameOrOrganization, kCmdSort1Name, kCmdSort1Organization,
                                  kCmdSort1City,        kCmdSort1State,              kCmdSort1Zip,  kCmdSort1Event1};
const std::vector<int> kSecondKeys{kCmdSort2SecondColumn, kCmdSort2NameOrOrganization, kCmdSort2Name,
                                   kCmdSort2Organization, kCmdSort2City,               kCmdSort2State,
                                   kCmdSort2Zip,          kCmdSort2Event1,             kCmdSort2None};
const std::vector<int> kThirdKeys{kCmdSort3ThirdColumn, kCmdSort3NameOrOrganization, kCmdSort3Name,
                                  kCmdSort3Organization, kCmdSort3City,              kCmdSort3State,
                                  kCmdSort3Zip,          kCmdSort3Event1,            kCmdSort3None};

// City, then organisation, then name; rows equal in all three follow the
// record id's decimal text. Cities and organisations repeat in the book, so
// each key decides somewhere.
TEST_F(SortCommandsTest, ThreeKeysOrderTheListKeyByKeyThenByIdText) {
  Command(kCmdSort1City);
  Command(kCmdSort2Organization);
  Command(kCmdSort3Name);
  const SortKeys expected{kFieldCity, kFieldOrganization, kFieldName};
  ASSERT_EQ(List()->GetSortKeys(), expected);
  ASSERT_EQ(List()->GetCount(), FullBook::kRecords);
  int decidedBy[4] = {};
  for (int row = 1; row < List()->GetCount(); ++row) {
    int key = 0;
    int order = 0;
    for (; key < 3 && order == 0; ++key) order = Order(row - 1, row, expected[static_cast<size_t>(key)]);
    if (order == 0) {
      order = std::to_string(List()->GetItemData(row - 1)).compare(std::to_string(List()->GetItemData(row)));
      key = 4;
    }
    ASSERT_LT(order, 0) << "rows " << row - 1 << " and " << row;
    ++decidedBy[key - 1];
  }
  EXPECT_GT(decidedBy[0], 0);
  EXPECT_GT(decidedBy[1], 0);
  EXPECT_GT(decidedBy[2], 0);
}

// Each popup checks its list's key: changing the second key leaves the
// first, and <None> takes a key away.
TEST_F(SortCommandsTest, EachPopupChecksItsKeyAlone) {
  Command(kCmdSort1NameOrOrganization);
  Command(kCmdSort2Name);
  Command(kCmdSort3None);
  EXPECT_EQ(List()->GetSortKeys(), (SortKeys{kFieldNameOrOrganization, kFieldName, -1}));
  EXPECT_EQ(Checked(kFirstKeys), (std::vector<int>{kCmdSort1NameOrOrganization}));
  EXPECT_EQ(Checked(kSecondKeys), (std::vector<int>{kCmdSort2Name}));
  EXPECT_EQ(Checked(kThirdKeys), (std::vector<int>{kCmdSort3None}));
  Command(kCmdSort2None);
  Command(kCmdSort1FirstColumn);
  EXPECT_EQ(List()->GetSortKeys(), (SortKeys{kFieldColumn1, -1, -1}));
  EXPECT_EQ(Checked(kFirstKeys), (std::vector<int>{kCmdSort1FirstColumn}));
  EXPECT_EQ(Checked(kSecondKeys), (std::vector<int>{kCmdSort2None}));
}

// Accented last names stand beside their base letters among the book's
// "N0000" to "N2001": Åberg before them all, Zimmer after them all. Åberg and
// Aberg differ in an accent only, so their ids decide (as for any equal
// keys): Åberg was added first.
TEST_F(SortCommandsTest, AccentedNamesSortBesideTheirBaseLetters) {
  const std::vector<std::string> names{"Zimmer", "Åberg", "Ødegaard", "Aberg", "Éclair", "Nuñez"};
  // The book is full: room is made first.
  for (size_t made = 0; made < names.size(); ++made) {
    ASSERT_TRUE(Db()->GotoRecord(List()->GetItemData(static_cast<int>(made))));
    ASSERT_TRUE(Db()->DeleteRecord());
  }
  for (const std::string& name : names) {
    Db()->BlankRecord();
    Db()->SetField(kFieldLastName, Cp1252::FromUtf8(name).c_str());
    ASSERT_TRUE(Db()->AddRecord());
  }
  Command(kCmdSort1Name);
  std::vector<std::string> order;
  for (int row = 0; row < List()->GetCount(); ++row) {
    std::string last;
    ASSERT_TRUE(Db()->GotoRecord(List()->GetItemData(row)));
    ASSERT_TRUE(Data().GetFieldText(kFieldLastName, last, false, false, false));
    const bool fixtureName = last.size() == 5 && last[0] == 'N' && std::isdigit(static_cast<unsigned char>(last[1]));
    if (!fixtureName)
      order.push_back(Cp1252::ToUtf8(last));
    else if (order.empty() || order.back() != "N…")
      order.push_back("N…");  // the book's own names, in one run
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Åberg", "Aberg", "Éclair", "N…", "Nuñez", "Ødegaard", "Zimmer"}));
}

}  // namespace

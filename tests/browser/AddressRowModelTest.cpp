#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "browser/lists/AddressRowModel.h"

namespace {

AddressRow Row(const std::string& text, int32_t id) {
  AddressRow row;
  row.text = text;
  row.id = id;
  return row;
}

std::vector<int32_t> Ids(const CAddressRowModel& model) {
  std::vector<int32_t> ids;
  for (int i = 0; i < model.Count(); ++i) ids.push_back(model.IdAt(i));
  return ids;
}

// Five rows in order a(1) b(2) c(3) d(4) e(5).
CAddressRowModel FiveRows() {
  CAddressRowModel model;
  model.Assign({Row("e", 5), Row("B", 2), Row("d", 4), Row("a", 1), Row("C", 3)});
  return model;
}

}  // namespace

TEST(AddressRowModel, SortsCaseInsensitiveAndByIdTextOnEqualKeys) {
  CAddressRowModel model;
  // Equal keys: the id's decimal text decides, so 1234 comes before 99.
  model.Assign({Row("smith               99", 99), Row("Smith               1234", 1234), Row("adams               7", 7),
                Row("\xC9mile               5", 5), Row("zed                 6", 6)});
  EXPECT_EQ(Ids(model), (std::vector<int32_t>{7, 5, 1234, 99, 6}));  // É stands beside E
}

// The one-pass sort on sort keys gives exactly the order of SortsBefore,
// equal texts keeping their given order: Windows-1252 letters of either
// case, bytes above 127, texts cut at a zero byte, prefixes.
TEST(AddressRowModel, SortingMatchesTheComparisonRowByRow) {
  const std::vector<std::string> texts{"b",     "\xC4pfel", "\xE4pfel", "A",     "a",      "ab",
                                       "Ab",    "\x8Arn",   "\x9Arn",   "zz",    "Z",      std::string("x\0a", 3),
                                       "x",     "",         "\xFF",     "\xDF",  "1 2",    "1  2"};
  std::vector<AddressRow> rows;
  for (size_t i = 0; i < texts.size(); ++i) rows.push_back(Row(texts[i], static_cast<int32_t>(i)));
  std::vector<AddressRow> expected = rows;
  std::stable_sort(expected.begin(), expected.end(),
                   [](const AddressRow& a, const AddressRow& b) { return CAddressRowModel::SortsBefore(a.text, b.text); });
  CAddressRowModel model;
  model.Assign(rows);
  std::vector<int32_t> expectedIds;
  for (const AddressRow& row : expected) expectedIds.push_back(row.id);
  EXPECT_EQ(Ids(model), expectedIds);
  // Rows given in order are taken as they are.
  model.Assign(expected);
  EXPECT_EQ(Ids(model), expectedIds);
}

TEST(AddressRowModel, InsertKeepsOrderAndShiftsCaret) {
  CAddressRowModel model = FiveRows();
  model.SelectOnly(2);  // c
  EXPECT_EQ(model.Insert(Row("bb", 9)), 2);
  EXPECT_EQ(Ids(model), (std::vector<int32_t>{1, 2, 9, 3, 4, 5}));
  EXPECT_EQ(model.Caret(), 3);
  EXPECT_TRUE(model.IsSelected(3));
  EXPECT_FALSE(model.IsSelected(2));
}

TEST(AddressRowModel, RemovesByIdAndPlaceholders) {
  CAddressRowModel model = FiveRows();
  model.Insert(Row("", kPlaceholderRowId));
  model.Insert(Row("zz", kPlaceholderRowId));
  EXPECT_EQ(model.RemoveId(3), 3);  // after the placeholder at row 0
  EXPECT_EQ(model.RemoveId(3), -1);
  model.RemovePlaceholders();
  EXPECT_EQ(Ids(model), (std::vector<int32_t>{1, 2, 4, 5}));
}

TEST(AddressRowModel, CaretStaysInRowsWhenLastRowGoes) {
  CAddressRowModel model = FiveRows();
  model.SelectOnly(4);
  model.RemoveAt(4);
  EXPECT_EQ(model.Caret(), 3);
  model.Clear();
  EXPECT_EQ(model.Caret(), -1);
}

TEST(AddressRowModel, FindPrefixIgnoresCase) {
  CAddressRowModel model;
  model.Assign({Row("Smith", 1), Row("Smart", 2), Row("Adams", 3)});
  EXPECT_EQ(model.FindPrefix("sm"), 1);   // Smart
  EXPECT_EQ(model.FindPrefix("SMI"), 2);  // Smith
  EXPECT_EQ(model.FindPrefix("x"), -1);
  EXPECT_EQ(model.FindPrefix(""), 0);
}

TEST(AddressRowModel, ExtendedSelection) {
  CAddressRowModel model = FiveRows();
  model.SelectOnly(1);
  model.ExtendTo(3);
  EXPECT_EQ(model.SelectedRows(), (std::vector<int>{1, 2, 3}));
  model.ExtendTo(0);  // the range turns round the anchor
  EXPECT_EQ(model.SelectedRows(), (std::vector<int>{0, 1}));
  model.Toggle(4);
  EXPECT_EQ(model.SelectedRows(), (std::vector<int>{0, 1, 4}));
  model.Toggle(0);
  EXPECT_EQ(model.SelectedRows(), (std::vector<int>{1, 4}));
  EXPECT_EQ(model.Caret(), 0);
  model.ExtendTo(2);  // from the toggled row, the new anchor
  EXPECT_EQ(model.SelectedRows(), (std::vector<int>{0, 1, 2}));
  model.SetSelected(-1, true);
  EXPECT_EQ(model.SelectedCount(), 5);
  model.SelectOnly(9);  // past the end: the last row
  EXPECT_EQ(model.SelectedRows(), (std::vector<int>{4}));
}

// Rows put in together land where inserting them one by one puts them:
// after old rows of equal text, equal new texts in their given order, and
// the caret and anchor stay on their rows.
TEST(AddressRowModel, InsertAllPlacesRowsAsInsertingEachDoes) {
  struct Case {
    const char* what;
    int caret;
    std::vector<AddressRow> added;
  };
  const Case cases[] = {
      {"none", 2, {}},
      {"before, between and after", 2, {Row("zz", 9), Row("A", 8), Row("bb", 7), Row("cc", 6)}},
      {"equal texts", 4, {Row("c", 9), Row("C", 8), Row("e", 7)}},
      {"no caret", -1, {Row("b", 9), Row("a", 8)}},
  };
  for (const Case& c : cases) {
    CAddressRowModel one = FiveRows();
    CAddressRowModel all = FiveRows();
    if (c.caret >= 0) {
      one.SelectOnly(c.caret);
      all.SelectOnly(c.caret);
    }
    for (const AddressRow& row : c.added) one.Insert(row);
    all.InsertAll(c.added);
    EXPECT_EQ(Ids(all), Ids(one)) << c.what;
    EXPECT_EQ(all.Caret(), one.Caret()) << c.what;
    EXPECT_EQ(all.SelectedRows(), one.SelectedRows()) << c.what;
  }
}

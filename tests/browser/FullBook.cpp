#include "tests/browser/FullBook.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/record/FieldIds.h"
#include "core/store/ABAddressDatabase.h"
#include "tests/support/FixtureBookCache.h"
#include "tests/support/TempHome.h"

std::string FullBook::LastName(int number) {
  char name[8];
  std::snprintf(name, sizeof name, "N%04d", number);
  return name;
}

namespace {

// Makes the book at `path`: numbers in a shuffled order, every third in the group.
void MakeBook(const std::string& path) {
  CABAddressDatabase db;
  ASSERT_TRUE(db.StartSession(true));
  ASSERT_TRUE(db.CreateFile(path));
  EXPECT_TRUE(db.WriteCardLists());  // every group on every card list
  for (int n = 0; n < FullBook::kRecords; ++n) {
    const int number = n * 7919 % FullBook::kRecords;  // 7919 is prime to 2002: every number once
    db.BlankRecord();
    db.SetField(kFieldLastName, FullBook::LastName(number).c_str());
    db.SetField(kFieldFirstName, "F");
    if (FullBook::InGroup(number)) db.SetGroupMember(FullBook::kGroup, true);
    ASSERT_TRUE(db.AddRecord());
  }
  EXPECT_TRUE(db.CloseFile());
}

// Reads back which number each record id carries.
std::map<int32_t, int> NumbersOfIds(const std::string& path) {
  std::map<int32_t, int> numbers;
  CABAddressDatabase db;
  EXPECT_TRUE(db.StartSession(true));
  EXPECT_TRUE(db.OpenFile(path, ""));
  for (bool more = db.First(0); more; more = db.Next()) {
    const AddrRec* rec = db.GetCurrent();
    numbers[rec->id] = std::atoi(rec->lastName + 1);  // past the "N"
  }
  db.CloseFile();
  EXPECT_EQ(numbers.size(), static_cast<size_t>(FullBook::kRecords));
  return numbers;
}

}  // namespace

const FullBook& FullBook::Get() {
  static TempHome home;
  static const FullBook book = [] {
    FullBook made;
    made.path = home.Path("Full.AB2");
    std::filesystem::copy_file(FixtureBookCache::Get("FullBook-v1.AB2", MakeBook), made.path);
    made.numberOfId = NumbersOfIds(made.path);
    return made;
  }();
  return book;
}

#include "tests/browser/FullBook.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/ABAddressDatabase.h"
#include "tests/support/TempHome.h"

namespace {

constexpr int kFirstName = 0;
constexpr int kLastName = 1;

}  // namespace

std::string FullBook::LastName(int number) {
  char name[8];
  std::snprintf(name, sizeof name, "N%04d", number);
  return name;
}

const FullBook& FullBook::Get() {
  static TempHome home;
  static const FullBook book = [] {
    FullBook made;
    made.path = home.Path("Full.AB2");
    CABAddressDatabase db;
    EXPECT_TRUE(db.StartSession(true));
    EXPECT_TRUE(db.CreateFile(made.path));
    EXPECT_TRUE(db.WriteCardLists());  // every group on every card list
    for (int n = 0; n < kRecords; ++n) {
      const int number = n * 7919 % kRecords;  // 7919 is prime to 2002: every number once
      db.BlankRecord();
      db.SetField(kLastName, LastName(number).c_str());
      db.SetField(kFirstName, "F");
      if (InGroup(number)) db.SetGroupMember(kGroup, true);
      EXPECT_TRUE(db.AddRecord());
      made.numberOfId[db.GetCurrent()->id] = number;
    }
    db.CloseFile();
    return made;
  }();
  return book;
}

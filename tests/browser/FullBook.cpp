#include "tests/browser/FullBook.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/record/FieldIds.h"
#include "core/store/ABAddressDatabase.h"
#include "tests/support/TempHome.h"

namespace {

// Reads back which number each record id carries.
std::map<int32_t, int> NumbersOfIds(const std::string& path) {
  std::map<int32_t, int> numbers;
  CABAddressDatabase db;
  EXPECT_TRUE(db.StartSession(true));
  EXPECT_TRUE(db.OpenFile(path, ""));
  for (bool more = db.First(0); more; more = db.Next()) {
    const AddrRec* rec = db.GetCurrent();
    const int32_t id = rec->id;  // a field of a packed record: copied first
    numbers[id] = std::atoi(rec->lastName + 1);  // past the "N"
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
    FixtureBooks::CopyFullBookTo(made.path);
    made.numberOfId = NumbersOfIds(made.path);
    return made;
  }();
  return book;
}

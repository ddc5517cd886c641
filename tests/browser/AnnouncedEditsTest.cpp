// The book's windows follow its announced edits: a path that writes
// addresses through the book's record edits, and calls no window, leaves
// the lists showing the addresses as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "browser/lists/AddressRowModel.h"
#include "core/record/CommandIds.h"
#include "core/record/FieldIds.h"
#include "core/store/BookEdits.h"
#include "core/store/KelvorDocData.h"
#include "tests/browser/OpenBookFixture.h"

namespace {

class AnnouncedEditsTest : public OpenBookTest {
 protected:
  void SetUp() override {
    OpenBookTest::SetUp();
    ASSERT_TRUE(Open());
    SetColumns({kFieldOrganization});
    Command(kCmdSort1Organization);
  }

  // The organisation the list's rows show, in their order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    const auto buffer = std::make_unique<AddrRecBuffer>();
    for (int row = 0; row < List()->GetCount(); ++row) {
      std::string text;
      if (Db()->LoadRecordInto(List()->GetItemData(row), &buffer->rec))
        Data().GetFieldTextFor(&buffer->rec, nullptr, kFieldOrganization, text, false, false, false);
      shown.push_back(text);
    }
    return shown;
  }

  // The organisations of every address of the book, sorted as the list
  // sorts them.
  std::vector<std::string> Stored() const {
    std::vector<std::string> stored;
    const auto buffer = std::make_unique<AddrRecBuffer>();
    Db()->ForEachRecord(1, false, &buffer->rec, [&](const AddrRec& rec) {
      std::string text;
      Data().GetFieldTextFor(&rec, nullptr, kFieldOrganization, text, false, false, false);
      stored.push_back(text);
      return true;
    });
    std::stable_sort(stored.begin(), stored.end(), CAddressRowModel::SortsBefore);
    return stored;
  }
};

struct Writer {
  const char* name;
  std::function<void(CABDatabase& db, const std::vector<int32_t>& rows)> write;
};

const Writer kWriters[] = {
    {"rename one (as the in-place row and the Edit sheet)",
     [](CABDatabase& db, const std::vector<int32_t>& rows) {
       AddrRecBuffer buffer;
       ASSERT_TRUE(db.LoadRecordInto(rows[5], &buffer.rec));
       CABDatabase::SetFieldIn(kFieldOrganization, "Zz Renamed Last", &buffer.rec);
       ASSERT_EQ(CBookEdits(db).Change(buffer.rec), EditResult::kDone);
     }},
    {"rename many (as Search and Replace and the verification's write-back)",
     [](CABDatabase& db, const std::vector<int32_t>& rows) {
       int n = 0;
       ASSERT_EQ(CBookEdits(db).UpdateEach({rows[1], rows[2], rows[3]},
                                           [&n](AddrRec& rec) {
                                             char text[32];
                                             std::snprintf(text, sizeof text, "Aa Renamed %d", 3 - n++);
                                             CABDatabase::SetFieldIn(kFieldOrganization, text, &rec);
                                             return true;
                                           }),
                 EditResult::kDone);
     }},
    {"delete, then add (as Cut and Paste, Import, Merge)",
     [](CABDatabase& db, const std::vector<int32_t>& rows) {
       ASSERT_EQ(CBookEdits(db).Delete({rows[7], rows[8]}).result, EditResult::kDone);
       AddrRecBuffer buffer;
       CBookEdits::BlankAddress(buffer.rec);
       CABDatabase::SetFieldIn(kFieldOrganization, "Mm Added", &buffer.rec);
       ASSERT_EQ(CBookEdits(db).Add(buffer.rec), EditResult::kDone);
     }},
    {"delete, then undo",
     [](CABDatabase& db, const std::vector<int32_t>& rows) {
       ASSERT_EQ(CBookEdits(db).Delete({rows[9]}).result, EditResult::kDone);
       ASSERT_EQ(CBookEdits(db).Undo().result, EditResult::kDone);
     }},
};

TEST_F(AnnouncedEditsTest, AWriterWithoutAWindowCallLeavesTheListShowingTheBook) {
  for (const Writer& writer : kWriters) {
    std::vector<int32_t> rows;
    for (int row = 0; row < List()->GetCount(); ++row) rows.push_back(List()->GetItemData(row));
    ASSERT_GT(rows.size(), 10u);
    writer.write(*Db(), rows);
    EXPECT_EQ(List()->GetCount(), Db()->GetRecordCount()) << writer.name;
    EXPECT_EQ(Shown(), Stored()) << writer.name;
  }
}

}  // namespace

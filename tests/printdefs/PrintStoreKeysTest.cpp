/*
 * Checks how print definitions get, lose and reuse their ten-character store keys, and how the
 * stored key lists follow. The tests change records through objects such as CABReportClass and
 * then look at the raw bytes with Stored and ListKeys, so a list that is right in the object but
 * wrong in the file still fails. A record object holds the shared thePrintStore open while it
 * lives; holds are counted, so the helpers' own Open and Release pairs nest inside it. A damaged
 * list has to be stored before the object that reads it is built.
 */
#include <filesystem>
#include <memory>

#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABReportKinds.h"
#include "tests/printdefs/PrintStoreFixture.h"

namespace {

using Keys = std::vector<std::string>;

class PrintStoreKeys : public PrintStoreFixture {
 protected:
  // Adds reports named "R<n>"; returns their positions.
  static std::vector<int> AddReports(CABReportClass& reports, int count) {
    std::vector<int> positions;
    for (int i = 0; i < count; ++i) {
      // The number is the count before the add, which is also the position AddNew returns while
      // there is room: three adds to an empty list give R0, R1 and R2 at 0, 1 and 2.
      reports.SetName("R" + std::to_string(reports.GetCount()));
      positions.push_back(reports.AddNew());
    }
    return positions;
  }
  // The keys as the object reports them, in position order. ListKeys gives the stored list
  // instead, so a test can compare the two.
  static Keys InUse(const CABBaseResource& kind) {
    Keys keys;
    for (int i = 0; i < kind.GetCount(); ++i) {
      std::string key;
      kind.GetKeyAt(i, key);
      keys.push_back(key);
    }
    return keys;
  }
};

TEST_F(PrintStoreKeys, FirstStartCreatesAnEmptyStoreAndTheStoreIsCounted) {
  {
    // The first object opens the store and creates its file; the next two share it. The block
    // matters: all three must be destroyed before the check after it can find the store closed.
    CABReportClass reports;
    EXPECT_TRUE(thePrintStore.IsOpen());
    EXPECT_TRUE(std::filesystem::exists(CABPrintStore::GetPath()));
    CABEnvelopeClass envelopes;
    CABAddrRecTemp templates;
    EXPECT_EQ(reports.GetCount(), 0);
    EXPECT_EQ(envelopes.GetCount(), 0);
    EXPECT_EQ(templates.GetCount(), 0);
  }
  // The last user closed the file.
  EXPECT_FALSE(thePrintStore.IsOpen());
}

// The flag picks the prefix: false for the record itself, true for its default copy. Zero padding
// keeps a key at exactly ten characters, the width by which the key lists are cut up.
TEST_F(PrintStoreKeys, KeysArePrefixAndSevenDigits) {
  CABReportClass reports;
  CABAddrRecTemp templates;
  EXPECT_EQ(reports.MakeKey(7, false), "REP0000007");
  EXPECT_EQ(reports.MakeKey(12, true), "DRE0000012");
  EXPECT_EQ(templates.MakeKey(98, false), "ART0000098");
  EXPECT_EQ(templates.MakeKey(0, true), "DAR0000000");
}

// A list record is a 4-byte count and then ten bytes for each key, so three reports take 34 bytes
// under REPKeys000.
TEST_F(PrintStoreKeys, AddingWritesTheRecordAndTheLists) {
  CABReportClass reports;
  EXPECT_EQ(AddReports(reports, 3), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(ListKeys("REPKeys000"), (Keys{"REP0000000", "REP0000001", "REP0000002"}));
  // Empty lists are still written: 4 bytes of count.
  EXPECT_EQ(Stored("REPFreeKey")->size(), 4u);
  EXPECT_EQ(Stored("DREDefault")->size(), 4u);
  EXPECT_TRUE(Stored("REP0000002"));
  // Another object of the kind sees them.
  CABReportClass again;
  EXPECT_EQ(again.GetCount(), 3);
  EXPECT_EQ(again.LoadAt(1), "R1");
}

TEST_F(PrintStoreKeys, DeletedKeysAreReusedInTheOrderTheyWereFreed) {
  CABReportClass reports;
  AddReports(reports, 5);
  ASSERT_TRUE(reports.DeleteAt(2));
  EXPECT_FALSE(Stored("REP0000002"));
  EXPECT_EQ(InUse(reports), (Keys{"REP0000000", "REP0000001", "REP0000003", "REP0000004"}));
  // Positions close up after a delete: R3 moves from 3 to 2, while its key keeps the number 3.
  EXPECT_EQ(reports.LoadAt(2), "R3");
  EXPECT_EQ(ListKeys("REPFreeKey"), (Keys{"REP0000002"}));
  ASSERT_TRUE(reports.DeleteAt(0));
  EXPECT_EQ(ListKeys("REPFreeKey"), (Keys{"REP0000002", "REP0000000"}));

  // Three records are left, so the reused key goes to the end at position 3, not back to its old
  // place. Number 2 was freed before number 0 and is handed out first.
  EXPECT_EQ(reports.AddNew(), 3);
  EXPECT_EQ(reports.AddNew(), 4);
  EXPECT_EQ(InUse(reports), (Keys{"REP0000001", "REP0000003", "REP0000004", "REP0000002", "REP0000000"}));
  EXPECT_EQ(ListKeys("REPFreeKey"), Keys{});
  // The next new number follows the five in use.
  EXPECT_EQ(reports.AddNew(), 5);
  EXPECT_EQ(InUse(reports).back(), "REP0000005");
}

TEST_F(PrintStoreKeys, TheHundredthAddIsRefusedAndChangesNothing) {
  CABLabelClass labels;
  // Numbers start at 0, so the last of the 99 records allowed has number 98.
  for (int i = 0; i < CABBaseResource::kMaxRecords; ++i) ASSERT_EQ(labels.AddNew(), i);
  EXPECT_EQ(InUse(labels).back(), "LAB0000098");
  // The whole stored list is kept for comparison, so that a refused add which rewrote the count or
  // a key would show.
  const auto listBefore = Stored("LABKeys000");
  labels.SetName("one too many");
  EXPECT_EQ(labels.AddNew(), -1);
  EXPECT_EQ(labels.GetCount(), 99);
  EXPECT_EQ(Stored("LABKeys000"), listBefore);
  EXPECT_FALSE(Stored("LAB0000099"));
  // A freed key makes room again.
  ASSERT_TRUE(labels.DeleteAt(10));
  // Deleting one of 99 leaves 98 records at positions 0 to 97, so the new one lands at 98.
  EXPECT_EQ(labels.AddNew(), 98);
}

TEST_F(PrintStoreKeys, PositionsOutsideTheListDoNothing) {
  CABReportClass reports;
  AddReports(reports, 2);
  // A recognisable text, to show that a failed GetKeyAt leaves its output argument alone.
  std::string key = "untouched";
  EXPECT_FALSE(reports.GetKeyAt(2, key));
  EXPECT_FALSE(reports.GetKeyAt(-1, key));
  EXPECT_EQ(key, "untouched");
  reports.SetName("kept");
  // LoadAt has no success flag: a bad position gives an empty name, where the other calls return
  // false.
  EXPECT_EQ(reports.LoadAt(5), "");
  EXPECT_FALSE(reports.SaveAt(2));
  EXPECT_FALSE(reports.DeleteAt(2));
  EXPECT_FALSE(reports.MakeDefaultCopy(-1));
  EXPECT_EQ(reports.GetCount(), 2);
}

TEST_F(PrintStoreKeys, DefaultCopiesAreWrittenUnderBothKeysAndGoWithTheirRecord) {
  CABReportClass reports;
  AddReports(reports, 3);
  for (int position : {0, 1, 2}) {
    // After the adds the object still holds R2, so each record is loaded before its copy is made.
    reports.LoadAt(position);
    ASSERT_TRUE(reports.MakeDefaultCopy(position));
  }
  EXPECT_EQ(ListKeys("DREDefault"), (Keys{"DRE0000000", "DRE0000001", "DRE0000002"}));
  EXPECT_EQ(Stored("DRE0000001"), Stored("REP0000001"));
  reports.LoadAt(1);
  EXPECT_EQ(reports.GetDefaultKey(), "DRE0000001");
  EXPECT_EQ(reports.GetSavedCopyFlag(), 1);

  // Deleting a record deletes its default copy and frees the copy's number.
  ASSERT_TRUE(reports.DeleteAt(1));
  EXPECT_FALSE(Stored("DRE0000001"));
  EXPECT_EQ(ListKeys("DREDefault"), (Keys{"DRE0000000", "DRE0000002"}));
  reports.SetName("new");
  const int position = reports.AddNew();
  // Copies 0 and 2 are left. A number taken from the count would be 2 and would overwrite a copy
  // in use, so the gap at 1 has to be found.
  ASSERT_TRUE(reports.MakeDefaultCopy(position));
  EXPECT_EQ(reports.GetDefaultKey(), "DRE0000001");
  // The other copies were not touched.
  EXPECT_TRUE(Stored("DRE0000000"));
  EXPECT_TRUE(Stored("DRE0000002"));
}

TEST_F(PrintStoreKeys, ADefaultCopyStillNamedByAnotherRecordIsKept) {
  CABReportClass reports;
  AddReports(reports, 1);
  ASSERT_TRUE(reports.MakeDefaultCopy(0));
  // Saved as a new record without a copy of its own: it names the first one's.
  ASSERT_EQ(reports.AddNew(), 1);
  // Both records name DRE0000000 at this point, so deleting the second must leave the copy that
  // the first still needs.
  ASSERT_TRUE(reports.DeleteAt(1));
  EXPECT_TRUE(Stored("DRE0000000"));
  EXPECT_EQ(ListKeys("DREDefault"), (Keys{"DRE0000000"}));
}

TEST_F(PrintStoreKeys, KeyListRecordsAreSizedFromTheirCount) {
  CABAddrRecTemp templates;
  // A hundred default copies: more than a 1,000-byte list could hold.
  ASSERT_EQ(templates.AddNew(), 0);
  // Each call adds a copy with a new number, even for the same record, so the list grows to 100
  // keys and the record names the last one, DAR0000099.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(templates.MakeDefaultCopy(0));
  const auto record = Stored("DARDefault");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->size(), 4u + 10u * 100u);
  CABAddrRecTemp again;
  again.LoadAt(0);
  EXPECT_EQ(again.GetDefaultKey(), "DAR0000099");
}

// Damaged key lists from outside: each is refused and reading stops there.
struct ListCase {
  const char* what;
  std::vector<uint8_t> keys000;
  int expectedCount;
};

// A bad list counts as empty as a whole: "key twice" gives 0 records, not 1. The sound list has
// its keys out of numeric order, which is allowed.
TEST_F(PrintStoreKeys, DamagedKeyListsAreRefused) {
  // The count is given apart from the keys so that the two can disagree: a count of 3 with two
  // keys claims 34 bytes in a record of 24.
  const auto list = [](uint32_t count, const std::string& keys) {
    std::vector<uint8_t> record = Bytes().U32(count).Get();
    record.insert(record.end(), keys.begin(), keys.end());
    return record;
  };
  const ListCase cases[] = {
      {"count past the end", list(3, "REP0000000REP0000001"), 0},
      {"huge count", list(0xFFFFFFFFu, "REP0000000"), 0},
      {"short record", {1, 0}, 0},
      {"foreign prefix", list(1, "ENV0000000"), 0},
      {"not digits", list(1, "REP00000x0"), 0},
      {"key twice", list(2, "REP0000001REP0000001"), 0},
      {"sound", list(2, "REP0000001REP0000000"), 2},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.what);
    Store("REPKeys000", c.keys000);
    CABReportClass reports;
    EXPECT_EQ(reports.GetCount(), c.expectedCount);
  }
}

TEST_F(PrintStoreKeys, MissingInUseListEndsTheReading) {
  std::vector<uint8_t> freeList = Bytes().U32(1).Get();
  const std::string freeKey = "REP0000003";
  freeList.insert(freeList.end(), freeKey.begin(), freeKey.end());
  // Only the free list is stored. Had it been read, the add below would have taken number 3 from
  // it.
  Store("REPFreeKey", freeList);
  CABReportClass reports;
  EXPECT_EQ(reports.GetCount(), 0);
  // A new record gets number 0: no free key was taken from the unread list.
  EXPECT_EQ(reports.AddNew(), 0);
  EXPECT_EQ(ListKeys("REPKeys000"), (Keys{"REP0000000"}));
}

}  // namespace

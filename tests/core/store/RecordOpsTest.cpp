#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/record/FieldIds.h"
#include "core/store/ABDatabase.h"
#include "core/services/ABUtility.h"
#include "tests/core/record/RecordFixture.h"
#include "tests/support/CaseName.h"

namespace {

bool AllBytesAre(const uint8_t* bytes, size_t size, uint8_t value) {
  for (size_t i = 0; i < size; ++i)
    if (bytes[i] != value) return false;
  return true;
}

// ---- Clear and copy -------------------------------------------------------------

TEST(ClearRecord, ZeroesRecordAndExtensionButKeepsTheExtensionPointer) {
  RecordWithExt r;
  r.Fill(0x55);
  CABUtility::ClearRecord(&r.rec);
  EXPECT_EQ(r.rec.ext, &r.ext);
  EXPECT_TRUE(AllBytesAre(r.Main(), sizeof(AddrRecImage), 0));
  EXPECT_TRUE(AllBytesAre(r.Ext(), sizeof(AddrRecExt), 0));
}

TEST(ClearRecord, ABareRecordIsClearedAndStaysBare) {
  RecordWithExt r;
  r.Fill(0x55);
  r.rec.ext = nullptr;
  CABUtility::ClearRecord(&r.rec);
  EXPECT_EQ(r.rec.ext, nullptr);
  EXPECT_TRUE(AllBytesAre(r.Main(), sizeof(AddrRecImage), 0));
  EXPECT_TRUE(AllBytesAre(r.Ext(), sizeof(AddrRecExt), 0x55));
  CABUtility::ClearRecord(nullptr);
}

// Both copies behave alike: the database's and the utility's.
struct RecordCopier {
  const char* name;
  void (*copy)(AddrRec*, const AddrRec*);
};

class RecordCopyTest : public ::testing::TestWithParam<RecordCopier> {
 protected:
  void SetUp() override {
    source.Fill(0x11);
    target.Fill(0x22);
  }
  void Copy(AddrRec* to, const AddrRec* from) { GetParam().copy(to, from); }

  RecordWithExt source;
  RecordWithExt target;
};

TEST_P(RecordCopyTest, CopiesEverythingAndKeepsTheTargetsExtension) {
  Copy(&target.rec, &source.rec);
  EXPECT_EQ(target.rec.ext, &target.ext);
  EXPECT_TRUE(AllBytesAre(target.Main(), sizeof(AddrRecImage), 0x11));
  EXPECT_TRUE(AllBytesAre(target.Ext(), sizeof(AddrRecExt), 0x11));
}

TEST_P(RecordCopyTest, ATargetWithoutExtensionGetsTheMainPartAndNote) {
  target.rec.ext = nullptr;
  Copy(&target.rec, &source.rec);
  EXPECT_EQ(target.rec.ext, nullptr);
  EXPECT_TRUE(AllBytesAre(target.Main(), sizeof(AddrRecImage), 0x11));
  EXPECT_TRUE(AllBytesAre(target.Ext(), sizeof(AddrRecExt), 0x22));
}

TEST_P(RecordCopyTest, ASourceWithoutExtensionLeavesTheTargetsExtension) {
  source.rec.ext = nullptr;
  Copy(&target.rec, &source.rec);
  EXPECT_EQ(target.rec.ext, &target.ext);
  EXPECT_TRUE(AllBytesAre(target.Main(), sizeof(AddrRecImage), 0x11));
  EXPECT_TRUE(AllBytesAre(target.Ext(), sizeof(AddrRecExt), 0x22));
}

TEST_P(RecordCopyTest, ANullSourceOrTargetChangesNothing) {
  Copy(&target.rec, nullptr);
  Copy(nullptr, &source.rec);
  EXPECT_TRUE(AllBytesAre(target.Main(), sizeof(AddrRecImage), 0x22));
  EXPECT_TRUE(AllBytesAre(target.Ext(), sizeof(AddrRecExt), 0x22));
}

INSTANTIATE_TEST_SUITE_P(BothCopies, RecordCopyTest,
                         ::testing::Values(RecordCopier{"CopyRecord", &CABDatabase::CopyRecord},
                                           RecordCopier{"CopyRecordParts", &CABUtility::CopyRecordParts}),
                         ByCaseName());

TEST(CopyCardMarks, CopiesAllBytes) {
  CardMarksRec source;
  std::memset(&source, '3', sizeof source);
  source.id = 42;
  CardMarksRec target{};
  CABDatabase::CopyCardMarks(&target, &source);
  EXPECT_EQ(std::memcmp(&target, &source, sizeof source), 0);
  CABDatabase::CopyCardMarks(&target, nullptr);
  CABDatabase::CopyCardMarks(nullptr, &source);
  EXPECT_EQ(+target.id, 42);
}

// ---- Trim and has-a-name ----------------------------------------------------------

// The fields that are trimmed, by offset in the record and in its extension.
constexpr size_t kTrimmedMain[] = {30,  70,  110, 150, 190, 270, 310, 350, 390, 430, 450,  490,  530,  540,  580, 590,
                                   630, 670, 710, 750, 790, 830, 870, 910, 930, 970, 1010, 1030, 1050, 1071, 1310};
constexpr size_t kTrimmedExt[] = {0,   80,  120, 160, 162, 242, 282,  322,  362,  402,  442, 482,
                                  562, 642, 722, 802, 882, 962, 1002, 1042, 1082, 1122, 1142};
// Some of the fields that are left as they are.
constexpr size_t kUntrimmedMain[] = {1110, 1150, 1190, 1200, 1220, 1260, 1270};
constexpr size_t kUntrimmedExt[] = {1182, 1262, 1342, 1382, 1422, 1662};

TEST(TrimRecordFields, TrimsTheListedFieldsOnly) {
  // The two-byte middle initial at extension offset 160 holds one character.
  auto padded = [](size_t extOffset) { return extOffset == 160 ? " " : "  ab c  "; };
  auto trimmed = [](size_t extOffset) { return extOffset == 160 ? "" : "ab c"; };
  RecordWithExt r;
  for (size_t off : kTrimmedMain) PutText(r.Main(), off, "  ab c  ");
  for (size_t off : kUntrimmedMain) PutText(r.Main(), off, " x ");
  for (size_t off : kTrimmedExt) PutText(r.Ext(), off, padded(off));
  for (size_t off : kUntrimmedExt) PutText(r.Ext(), off, " x ");

  CABUtility::TrimRecordFields(&r.rec);

  for (size_t off : kTrimmedMain) EXPECT_EQ(TextAt(r.Main(), off), "ab c") << off;
  for (size_t off : kUntrimmedMain) EXPECT_EQ(TextAt(r.Main(), off), " x ") << off;
  for (size_t off : kTrimmedExt) EXPECT_EQ(TextAt(r.Ext(), off), trimmed(off)) << "extension " << off;
  for (size_t off : kUntrimmedExt) EXPECT_EQ(TextAt(r.Ext(), off), " x ") << "extension " << off;
}

TEST(TrimRecordFields, AnUnterminatedFieldIsCutInsideItsWidth) {
  RecordWithExt r;
  std::memset(r.rec.lastName, 'a', sizeof r.rec.lastName);
  PutText(r.Main(), 70, "Ann");
  CABUtility::TrimRecordFields(&r.rec);
  EXPECT_EQ(TextAt(r.Main(), 30), std::string(39, 'a'));
  EXPECT_EQ(TextAt(r.Main(), 70), "Ann");
}

TEST(TrimRecordFields, ABareRecordHasItsMainPartTrimmed) {
  RecordWithExt r;
  r.rec.ext = nullptr;
  PutText(r.Main(), 30, " Smith ");
  CABUtility::TrimRecordFields(&r.rec);
  EXPECT_EQ(TextAt(r.Main(), 30), "Smith");
  CABUtility::TrimRecordFields(nullptr);
}

TEST(RecordHasName, AnyOfTheFourNameFieldsCounts) {
  for (size_t off : {30u, 70u, 150u, 190u}) {
    RecordWithExt r;
    PutText(r.Main(), off, "  x ");
    EXPECT_TRUE(CABUtility::RecordHasName(&r.rec)) << off;
    EXPECT_EQ(TextAt(r.Main(), off), "x");
  }
}

TEST(RecordHasName, BlanksAloneAreNoName) {
  RecordWithExt r;
  PutText(r.Main(), 190, "   ");
  PutText(r.Main(), 110, "Mr.");   // a title is not a name
  PutText(r.Main(), 270, "Main");  // nor an address
  EXPECT_FALSE(CABUtility::RecordHasName(&r.rec));
  EXPECT_EQ(TextAt(r.Main(), 190), "");
  EXPECT_FALSE(CABUtility::RecordHasName(nullptr));
}

// ---- Names ------------------------------------------------------------------------

struct NameCase {
  const char* last;
  const char* first;
  const char* middle;
  bool lastFirst;
  const char* expected;
};

const NameCase kNameCases[] = {
    {"Smith", "Ann", "B", true, "Smith, Ann B"},
    {"Smith", "Ann", "B", false, "Ann B Smith"},
    {"Smith", "", "B", false, "Smith"},
    {"Smith", "", "", true, "Smith"},
    {"", "Ann", "", true, "Ann"},
    {"", "Ann", "B", true, "Ann B"},
    {"Smith", "Ann", "", false, "Ann Smith"},
    {"", "Ann", "", false, "Ann"},
    {"", "", "", true, ""},
    {"", "", "", false, ""},
};

TEST(FormatNames, OwnAndSpouseNamesInBothOrders) {
  for (const NameCase& c : kNameCases) {
    SCOPED_TRACE(std::string(c.last) + "|" + c.first + "|" + c.middle + (c.lastFirst ? " last-first" : ""));
    RecordWithExt r;
    CABDatabase::SetFieldIn(kFieldLastName, c.last, &r.rec);
    CABDatabase::SetFieldIn(kFieldFirstName, c.first, &r.rec);
    CABDatabase::SetFieldIn(kFieldMiddleInitial, c.middle, &r.rec);
    CABDatabase::SetFieldIn(kFieldSpouseLastName, c.last, &r.rec);
    CABDatabase::SetFieldIn(kFieldSpouseFirstName, c.first, &r.rec);
    CABDatabase::SetFieldIn(kFieldSpouseMiddleInitial, c.middle, &r.rec);
    char own[100] = "old";
    char spouse[100] = "old";
    CABUtility::FormatOwnName(&r.rec, c.lastFirst, own, sizeof own);
    CABUtility::FormatSpouseName(&r.rec, c.lastFirst, spouse, sizeof spouse);
    EXPECT_STREQ(own, c.expected);
    EXPECT_STREQ(spouse, c.expected);
  }
}

TEST(FormatNames, TheOutputIsBounded) {
  RecordWithExt r;
  CABDatabase::SetFieldIn(kFieldLastName, "Smith", &r.rec);
  CABDatabase::SetFieldIn(kFieldFirstName, "Ann", &r.rec);
  char out[8];
  std::memset(out, 'z', sizeof out);
  CABUtility::FormatOwnName(&r.rec, true, out, 7);
  EXPECT_STREQ(out, "Smith,");
  EXPECT_EQ(out[7], 'z');
}

TEST(FormatNames, ABareRecordHasNoMiddleInitialAndNoSpouse) {
  RecordWithExt r;
  CABDatabase::SetFieldIn(kFieldLastName, "Smith", &r.rec);
  CABDatabase::SetFieldIn(kFieldFirstName, "Ann", &r.rec);
  CABDatabase::SetFieldIn(kFieldMiddleInitial, "B", &r.rec);
  CABDatabase::SetFieldIn(kFieldSpouseLastName, "Jones", &r.rec);
  r.rec.ext = nullptr;
  char out[100];
  CABUtility::FormatOwnName(&r.rec, false, out, sizeof out);
  EXPECT_STREQ(out, "Ann Smith");
  CABUtility::FormatSpouseName(&r.rec, false, out, sizeof out);
  EXPECT_STREQ(out, "");
}

TEST(FormatNames, PersonNameFollowsTheLastFirstSetting) {
  RecordWithExt r;
  CABDatabase::SetFieldIn(kFieldLastName, "Smith", &r.rec);
  CABDatabase::SetFieldIn(kFieldFirstName, "Ann", &r.rec);
  CABDatabase::SetFieldIn(kFieldSpouseLastName, "Smith", &r.rec);
  CABDatabase::SetFieldIn(kFieldSpouseFirstName, "Bob", &r.rec);
  const bool saved = theUtility.GetLastFirst();
  char out[100];
  theUtility.SetLastFirst(true);
  theUtility.FormatPersonName(&r.rec, out, sizeof out, false);
  EXPECT_STREQ(out, "Smith, Ann");
  theUtility.FormatPersonName(&r.rec, out, sizeof out, true);
  EXPECT_STREQ(out, "Smith, Bob");
  theUtility.SetLastFirst(false);
  theUtility.FormatPersonName(&r.rec, out, sizeof out, false);
  EXPECT_STREQ(out, "Ann Smith");
  theUtility.FormatPersonName(&r.rec, out, sizeof out, true);
  EXPECT_STREQ(out, "Bob Smith");
  theUtility.SetLastFirst(saved);
}

// ---- Groups and card lists --------------------------------------------------------

TEST(DefaultGroupNames, FillsTheFirstElevenSlots) {
  GroupNameTable table{};
  std::strcpy(table.names[11], "Keep");
  theUtility.DefaultGroupNames(&table);
  const char* expected[] = {"Utilities",   "Business Associates", "Contacts",        "Friends",     "Family",
                            "Mail Order",  "Medical Services",    "Repair Services", "Restaurants", "Travel",
                            "Holiday Card"};
  for (int slot = 0; slot < 11; ++slot) EXPECT_STREQ(table.names[slot], expected[slot]) << slot;
  EXPECT_STREQ(table.names[11], "Keep");
  for (int slot = 12; slot < kGroupCount; ++slot) EXPECT_EQ(table.names[slot][0], 0) << slot;
}

TEST(DefaultCardListNames, NamesTheUnnamedListsOnly) {
  CardListTable table{};
  std::strcpy(table.lists[3].name, "Christmas");
  EXPECT_TRUE(theUtility.DefaultCardListNames(&table));
  for (int n = 0; n < kCardListCount; ++n) {
    const std::string expected = n == 3 ? "Christmas" : "Card List #" + std::to_string(n + 1);
    EXPECT_EQ(table.lists[n].name, expected);
  }
  EXPECT_FALSE(theUtility.DefaultCardListNames(&table));  // nothing left to fill
  EXPECT_FALSE(theUtility.DefaultCardListNames(nullptr));
}

TEST(AllGroupsOnCardLists, SetsEveryFlagAndKeepsTheNames) {
  CardListTable table{};
  std::strcpy(table.lists[0].name, "Christmas");
  CABUtility::AllGroupsOnCardLists(&table);
  EXPECT_STREQ(table.lists[0].name, "Christmas");
  for (const CardListEntry& entry : table.lists) {
    EXPECT_EQ(entry.showAll, 1);
    EXPECT_EQ(entry.showUngrouped, 1);
    EXPECT_TRUE(AllBytesAre(entry.groups, sizeof entry.groups, 1));
  }
  EXPECT_EQ(table.reserved, 0u);
}

}  // namespace

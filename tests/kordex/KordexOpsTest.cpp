/*
 * Drives the operations on records, groups, card lists, card marks and the change count through
 * KordexEntry, over a new open book that SetUp makes for the KordexOpsTest cases; the
 * KordexSessionTest cases use no fixture. Much of the state passes through rec_: an add or a goto
 * fills it in, and update, delete and the insert of card marks act on the record whose id it
 * holds. Tests therefore often blank rec_ before reading back, so that leftovers cannot pass for
 * stored data.
 */
#include <cstring>
#include <set>

#include "kordex/KordexResults.h"
#include "tests/kordex/KordexFixture.h"

using namespace kordex;

namespace {

class KordexOpsTest : public KordexFixture {
 protected:
  // The base SetUp comes first: creating a book needs the session it starts.
  void SetUp() override {
    KordexFixture::SetUp();
    ASSERT_EQ(CreateBook(), kDone);
  }
  int64_t Changes() {
    int64_t count = -1;
    EXPECT_EQ(ReadChangeCount(path_.c_str(), count), kDone);
    return count;
  }
};

// Fills every byte of a record with a pattern that differs from byte to byte.
void FillPattern(AddrRec& rec, int seed) {
  // The cast to the image part keeps the fill away from the ext pointer, which the second loop
  // still needs.
  auto* image = reinterpret_cast<unsigned char*>(static_cast<AddrRecImage*>(&rec));
  // Values run from 1 to 251, so no byte is zero and text fields are filled to their ends without
  // a terminator. With seed 1, byte 0 is 2, byte 1 is 33 and byte 9 has wrapped round to 30.
  for (size_t i = 0; i < kAddrRecSize; ++i) image[i] = static_cast<unsigned char>((i * 31 + seed) % 251 + 1);
  auto* ext = reinterpret_cast<unsigned char*>(rec.ext);
  for (size_t i = 0; i < kAddrRecExtSize; ++i) ext[i] = static_cast<unsigned char>((i * 17 + seed) % 251 + 1);
}

TEST(KordexSessionTest, StartGivesABlankRecordWithItsExtension) {
  int32_t context = 0;
  AddrRec* rec = nullptr;
  ASSERT_EQ(KordexEntry(&context, &rec, kOpStartSession, 0, nullptr), kDone);
  EXPECT_NE(context, 0);
  ASSERT_NE(rec, nullptr);
  ASSERT_NE(rec->ext, nullptr);
  EXPECT_EQ(rec->kind, 1);
  // The unary plus hands EXPECT_EQ a copy of the value instead of a reference to the field itself.
  EXPECT_EQ(+rec->cardMarksId, -1);
  EXPECT_EQ(KordexEntry(&context, &rec, kOpStartSession, 0, nullptr), kSessionStarted);
  int32_t stranger = 9999;
  EXPECT_EQ(KordexEntry(&stranger, &rec, kOpRecordCount, 0, nullptr), kNoSession);
  EXPECT_EQ(KordexEntry(&context, &rec, 24, 0, nullptr), kUnknownOp);
  // No fixture frees this record. The extension is reached through rec, so it has to go first.
  delete rec->ext;
  delete rec;
}

TEST(KordexSessionTest, ErrorTextsAndFilterNeedNoSession) {
  char text[kErrorTextSize];
  std::set<std::string> texts;
  for (int code = kOutOfMemory; code <= kDone; ++code) {
    if (code == 0) continue;
    ASSERT_EQ(KordexEntry(nullptr, nullptr, kOpErrorText, code, text), kDone);
    // 12345 lies outside the range of codes and gets the fallback text; a code with that same text
    // would have none of its own.
    EXPECT_STRNE(text, KordexResultText(12345)) << code;
    texts.insert(text);
  }
  // The loop covers the range without zero: from -3 to 1, say, there are five numbers, four of
  // them not zero, and 1 - (-3) is 4.
  EXPECT_EQ(texts.size(), static_cast<size_t>(kDone - kOutOfMemory));  // every code its own text
  ASSERT_EQ(KordexEntry(nullptr, nullptr, kOpErrorText, kFileExists, text), kDone);
  EXPECT_STREQ(text, "The file already exists.");

  char filter[100];
  ASSERT_EQ(KordexEntry(nullptr, nullptr, kOpFileFilter, sizeof filter, filter), kDone);
  EXPECT_STREQ(filter, "Address Books (*.AB2)|*.AB2;*.ab2|");
  // For this operation the parameter is the size of the buffer; a filter that does not fit is
  // refused.
  EXPECT_EQ(KordexEntry(nullptr, nullptr, kOpFileFilter, 10, filter), kBufferTooSmall);
}

TEST_F(KordexOpsTest, EveryByteOfARecordRoundTrips) {
  FillPattern(*rec_, 1);
  ASSERT_EQ(Call(kOpAddRecord), kDone);
  const int32_t id = rec_->id;
  EXPECT_GT(id, 0);
  // Copied after the add, so it holds the new id. The struct copy shares its ext pointer with
  // rec_, so the extension needs a copy of its own.
  AddrRec expected = *rec_;
  AddrRecExt expectedExt = *rec_->ext;
  expected.cardMarksId = -1;  // the engine keeps the side-record link itself
  expected.extSlot = 0;

  Call(kOpBlankRecord);
  ASSERT_EQ(Goto(id), kDone);
  EXPECT_EQ(std::memcmp(static_cast<AddrRecImage*>(rec_), static_cast<AddrRecImage*>(&expected), kAddrRecSize), 0);
  EXPECT_EQ(std::memcmp(rec_->ext, &expectedExt, kAddrRecExtSize), 0);

  FillPattern(*rec_, 2);
  // The pattern has overwritten the id by which the update finds the record.
  rec_->id = id;
  ASSERT_EQ(Call(kOpUpdateRecord), kDone);
  expectedExt = *rec_->ext;
  Call(kOpBlankRecord);
  ASSERT_EQ(Goto(id), kDone);
  EXPECT_EQ(std::memcmp(rec_->ext, &expectedExt, kAddrRecExtSize), 0);
  EXPECT_EQ(+rec_->id, id);
}

TEST_F(KordexOpsTest, ABareBufferLeavesTheStoredExtensionAlone) {
  const int32_t id = Add("Bare");
  std::strcpy(rec_->ext->email, "kept@example.org");
  ASSERT_EQ(Call(kOpUpdateRecord), kDone);
  // Its ext pointer is null, so the goto can fill only the image and the update brings no
  // extension to store.
  AddrRec bare{};
  ASSERT_EQ(CallOn(&bare, kOpGotoRecord, 0, KordexValue(id)), kDone);
  EXPECT_STREQ(bare.lastName, "Bare");
  std::strcpy(bare.firstName, "Now");
  ASSERT_EQ(CallOn(&bare, kOpUpdateRecord), kDone);
  Call(kOpBlankRecord);
  ASSERT_EQ(Goto(id), kDone);
  EXPECT_STREQ(rec_->firstName, "Now");
  EXPECT_STREQ(rec_->ext->email, "kept@example.org");
}

TEST_F(KordexOpsTest, AddUpdateDeleteGotoAndCount) {
  const int32_t a = Add("Able");
  const int32_t b = Add("Baker");
  EXPECT_NE(a, b);
  EXPECT_EQ(Call(kOpRecordCount), 2);
  ASSERT_EQ(Goto(a), kDone);
  EXPECT_STREQ(rec_->lastName, "Able");
  ASSERT_EQ(Call(kOpDeleteRecord), kDone);
  EXPECT_EQ(Call(kOpRecordCount), 1);
  EXPECT_EQ(Goto(a), kNotFound);
  EXPECT_EQ(Call(kOpUpdateRecord), kNotFound);  // rec_ still holds a's id
  EXPECT_EQ(Call(kOpDeleteRecord), kNotFound);
  // Ids are never given out again.
  EXPECT_GT(Add("Charlie"), b);
}

TEST_F(KordexOpsTest, BlankKeepsTheExtensionPointer) {
  FillPattern(*rec_, 3);
  AddrRecExt* ext = rec_->ext;
  ASSERT_EQ(Call(kOpBlankRecord), kDone);
  EXPECT_EQ(rec_->ext, ext);
  EXPECT_EQ(rec_->kind, 1);
  EXPECT_EQ(+rec_->id, 0);
  EXPECT_EQ(+rec_->cardMarksId, -1);
  EXPECT_EQ(rec_->lastName[0], 0);
  EXPECT_EQ(rec_->note[24575], 0);
  EXPECT_EQ(rec_->ext->childBirthday[5][39], 0);
}

TEST_F(KordexOpsTest, OpsThatNeedAFileOrABuffer) {
  ASSERT_EQ(Close(), kDone);
  // The missing file is reported ahead of a bad argument: kOpReadGroups with a null buffer gives
  // kNoFile here, but kBadArgument at the end of the test, where the book is open.
  for (int op : {kOpAddRecord, kOpUpdateRecord, kOpDeleteRecord, kOpFirst, kOpNext, kOpGotoRecord,
                 kOpReadGroups, kOpRecordCount, kOpReadCardLists, kOpLoadCardMarks, kOpChangePassword})
    EXPECT_EQ(Call(op, 1, nullptr), kNoFile) << op;
  EXPECT_EQ(Close(), kNoFile);
  ASSERT_EQ(Open(), kDone);
  EXPECT_EQ(Open(), kFileAlreadyOpen);
  EXPECT_EQ(CallPath(kOpCloseFile, path_ + ".other"), kNotOpenFile);
  for (int op : {kOpAddRecord, kOpFirst, kOpBlankRecord, kOpIsGroupMember})
    EXPECT_EQ(CallOn(nullptr, op, 1), kNoRecordBuffer) << op;
  EXPECT_EQ(Call(kOpReadGroups, 1, nullptr), kBadArgument);
}

TEST_F(KordexOpsTest, GroupBits) {
  // Group g is bit g % 8 of flags[g / 8]. For 99 that is bit 3 of flags[12], so 0x08; 7 is the top
  // bit of flags[0], and 8 would start the next byte.
  ASSERT_EQ(Call(kOpSetGroupMember, 7, KordexValue(1)), kDone);
  EXPECT_EQ(rec_->flags[0], 0x80);  // group 7: bit 7 of byte 6
  ASSERT_EQ(Call(kOpSetGroupMember, 99, KordexValue(1)), kDone);
  EXPECT_EQ(rec_->flags[12], 0x08);  // group 99: bit 3 of byte 18
  EXPECT_EQ(Call(kOpIsGroupMember, 7), 1);
  EXPECT_EQ(Call(kOpIsGroupMember, 8), 0);
  ASSERT_EQ(Call(kOpSetGroupMember, 7, KordexValue(0)), kDone);
  EXPECT_EQ(Call(kOpIsGroupMember, 7), 0);
  EXPECT_EQ(Call(kOpIsGroupMember, 100), kBadGroup);
  EXPECT_EQ(Call(kOpSetGroupMember, -1, KordexValue(1)), kBadGroup);
}

TEST_F(KordexOpsTest, GroupAndCardListTablesAreKeptInTheBook) {
  GroupNameTable groups{};
  ASSERT_EQ(Call(kOpReadGroups, 1, &groups), kDone);
  EXPECT_EQ(groups.names[0][0], 0);  // a new book: no names yet
  // The first and last names are set, and below them the last list with its last group, so that a
  // table cut short on its way to the book would show.
  std::strcpy(groups.names[0], "Friends");
  std::strcpy(groups.names[99], "Last");
  ASSERT_EQ(Call(kOpWriteGroups, 1, &groups), kDone);
  CardListTable lists{};
  lists.lists[9].showAll = 1;
  lists.lists[9].groups[99] = 1;
  std::strcpy(lists.lists[0].name, "Holidays");
  ASSERT_EQ(Call(kOpWriteCardLists, 0, &lists), kDone);

  ASSERT_EQ(Close(), kDone);
  ASSERT_EQ(Open(), kDone);
  GroupNameTable groupsRead{};
  CardListTable listsRead{};
  ASSERT_EQ(Call(kOpReadGroups, 1, &groupsRead), kDone);
  ASSERT_EQ(Call(kOpReadCardLists, 0, &listsRead), kDone);
  EXPECT_EQ(std::memcmp(&groupsRead, &groups, sizeof groups), 0);
  EXPECT_EQ(std::memcmp(&listsRead, &lists, sizeof lists), 0);
}

TEST_F(KordexOpsTest, CardMarks) {
  const int32_t withMarks = Add("Marked");
  CardMarksRec marks;
  // Filled with 'x' first, so that the checks below see what the blank wrote and not what happened
  // to lie there.
  std::memset(&marks, 'x', sizeof marks);
  ASSERT_EQ(Call(kOpBlankCardMarks, 0, &marks), kDone);
  EXPECT_EQ(+marks.id, -1);
  EXPECT_EQ(std::string(marks.marks, 100), std::string(100, '0'));
  EXPECT_EQ(Call(kOpLoadCardMarks, withMarks, &marks), kNotFound);

  marks.marks[CardMarkIndex(3, 1996)] = '1';
  marks.marks[CardMarkIndex(4, 2003)] = '3';
  // The marks go to the address in rec_, and the id of the new side record is written both to
  // marks and to rec_.
  ASSERT_EQ(Call(kOpInsertCardMarks, 0, &marks), kDone);
  EXPECT_GT(+marks.id, 0);
  EXPECT_EQ(+rec_->cardMarksId, +marks.id);
  Call(kOpBlankRecord);
  ASSERT_EQ(Goto(withMarks), kDone);
  EXPECT_EQ(+rec_->cardMarksId, +marks.id);  // the link is kept with the record

  CardMarksRec read;
  Call(kOpBlankCardMarks, 0, &read);
  ASSERT_EQ(Call(kOpLoadCardMarks, withMarks, &read), kDone);
  EXPECT_EQ(std::memcmp(&read, &marks, sizeof marks), 0);

  read.marks[CardMarkIndex(0, 1994)] = '2';
  ASSERT_EQ(Call(kOpUpdateCardMarks, 0, &read), kDone);
  ASSERT_EQ(Call(kOpClearCardList, 3, &read), kDone);  // list 3 cleared and stored
  EXPECT_EQ(Call(kOpClearCardList, 10, &read), kBadCardList);
  CardMarksRec again;
  ASSERT_EQ(Call(kOpLoadCardMarks, withMarks, &again), kDone);
  // Read from the book again: clearing list 3 took only its own marks, and those of lists 0 and 4
  // are still there.
  EXPECT_EQ(again.marks[CardMarkIndex(0, 1994)], '2');
  EXPECT_EQ(again.marks[CardMarkIndex(3, 1996)], '0');
  EXPECT_EQ(again.marks[CardMarkIndex(4, 2003)], '3');

  // A second side record replaces the first.
  const int32_t first = again.id;
  ASSERT_EQ(Call(kOpInsertCardMarks, 0, &again), kDone);
  EXPECT_NE(+again.id, first);
  // This is the id of the replaced side record, so an update by it finds nothing.
  read.id = first;
  EXPECT_EQ(Call(kOpUpdateCardMarks, 0, &read), kNotFound);
  // Blank marks have no side record to store into.
  Call(kOpBlankCardMarks, 0, &read);
  EXPECT_EQ(Call(kOpClearCardList, 0, &read), kNotFound);
  // Deleting the address deletes its marks.
  ASSERT_EQ(Call(kOpDeleteRecord), kDone);
  EXPECT_EQ(Call(kOpLoadCardMarks, withMarks, &read), kNotFound);
  // Marks need a stored address.
  rec_->id = 4711;
  EXPECT_EQ(Call(kOpInsertCardMarks, 0, &read), kNotFound);
}

TEST_F(KordexOpsTest, EveryWriteCountsAsAChange) {
  int64_t before = Changes();
  // The operation has already run when the lambda is entered, since its result is an argument. The
  // captured count is still the one from the previous step, and is moved on for the next.
  auto expectChange = [&](int result, const char* what) {
    EXPECT_EQ(result, kDone) << what;
    EXPECT_EQ(Changes(), before + 1) << what;
    before = Changes();
  };
  Call(kOpBlankRecord);
  SetName("Counted", "");
  expectChange(Call(kOpAddRecord), "add");
  // The record is stored just as it was added and still counts, unlike a table written again
  // unchanged.
  expectChange(Call(kOpUpdateRecord), "update");
  GroupNameTable groups{};
  std::strcpy(groups.names[0], "Friends");
  expectChange(Call(kOpWriteGroups, 1, &groups), "groups");
  CardListTable lists{};
  std::strcpy(lists.lists[0].name, "Holiday");
  expectChange(Call(kOpWriteCardLists, 0, &lists), "card lists");
  // A table written again as it is stored leaves the file alone.
  EXPECT_EQ(Call(kOpWriteGroups, 1, &groups), kDone);
  EXPECT_EQ(Call(kOpWriteCardLists, 0, &lists), kDone);
  EXPECT_EQ(Changes(), before);
  CardMarksRec marks;
  Call(kOpBlankCardMarks, 0, &marks);
  expectChange(Call(kOpInsertCardMarks, 0, &marks), "insert marks");
  expectChange(Call(kOpUpdateCardMarks, 0, &marks), "update marks");
  expectChange(Call(kOpDeleteRecord), "delete");
  // A failed write changes nothing.
  EXPECT_EQ(Call(kOpDeleteRecord), kNotFound);
  EXPECT_EQ(Changes(), before);
  // Reading changes nothing either.
  Call(kOpRecordCount);
  Call(kOpReadGroups, 1, &groups);
  EXPECT_EQ(Changes(), before);
}

}  // namespace

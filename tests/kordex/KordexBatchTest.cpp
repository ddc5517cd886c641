// Batches of writes, the one-query record walk and books of the first
// format (record images stored with their zero tail cut).

#include <sqlite3.h>

#include <string>
#include <vector>

#include "tests/kordex/KordexFixture.h"

using namespace kordex;

namespace {

class KordexBatchTest : public KordexFixture {
 protected:
  int64_t Changes() {
    int64_t count = -1;
    EXPECT_EQ(ReadChangeCount(path_.c_str(), count), kDone);
    return count;
  }
  // The last names kOpForEach hands over, in its order.
  std::vector<std::string> ForEach(int index, bool backward, size_t stopAfter = 0) {
    std::vector<std::string> names;
    ForEachRequest request;
    request.index = index;
    request.backward = backward;
    request.visit = [&](const AddrRec& rec) {
      names.push_back(rec.lastName);
      return stopAfter == 0 || names.size() < stopAfter;
    };
    EXPECT_EQ(Call(kOpForEach, 0, &request), kDone);
    return names;
  }
};

TEST_F(KordexBatchTest, ABatchReachesTheDiskAtItsCommitAndCountsOnce) {
  ASSERT_EQ(CreateBook(), kDone);
  const int64_t before = Changes();
  ASSERT_EQ(Call(kOpBeginBatch), kDone);
  for (const char* name : {"Cole", "Abel", "Berg"}) ASSERT_NE(Add(name), 0);
  EXPECT_EQ(Call(kOpRecordCount), 3);  // the batch sees its own writes
  EXPECT_EQ(CountOnDisk(), 0);         // nobody else does yet
  ASSERT_EQ(Call(kOpCommitBatch), kDone);
  EXPECT_EQ(CountOnDisk(), 3);
  EXPECT_EQ(Changes(), before + 1);
  EXPECT_EQ(Walk(kIndexByName, true), (std::vector<std::string>{"Abel", "Berg", "Cole"}));
}

TEST_F(KordexBatchTest, ACancelledOrUnfinishedBatchLeavesNothing) {
  ASSERT_EQ(CreateBook(), kDone);
  ASSERT_NE(Add("Kept"), 0);
  ASSERT_EQ(Call(kOpBeginBatch), kDone);
  ASSERT_NE(Add("Dropped"), 0);
  ASSERT_EQ(Call(kOpCancelBatch), kDone);
  EXPECT_EQ(Walk(kIndexById, true), std::vector<std::string>{"Kept"});
  ASSERT_EQ(Call(kOpBeginBatch), kDone);
  ASSERT_NE(Add("Lost"), 0);
  ASSERT_EQ(Close(), kDone);  // closing with the batch open drops it
  ASSERT_EQ(Open(), kDone);
  EXPECT_EQ(Walk(kIndexById, true), std::vector<std::string>{"Kept"});
}

// A batch keeps its last id to itself until its commit: ids go on from the
// batch's last after the commit (and once the book is opened again), and
// from before a cancelled batch.
TEST_F(KordexBatchTest, IdsGoOnFromTheLastKeptAdd) {
  ASSERT_EQ(CreateBook(), kDone);
  const int32_t first = Add("Before");
  ASSERT_NE(first, 0);
  ASSERT_EQ(Call(kOpBeginBatch), kDone);
  for (int32_t n = 1; n <= 3; ++n) EXPECT_EQ(Add("In"), first + n);
  ASSERT_EQ(Call(kOpCommitBatch), kDone);
  EXPECT_EQ(Add("After"), first + 4);
  ASSERT_EQ(Close(), kDone);
  ASSERT_EQ(Open(), kDone);
  ASSERT_EQ(Call(kOpBeginBatch), kDone);
  EXPECT_EQ(Add("Dropped"), first + 5);
  ASSERT_EQ(Call(kOpCancelBatch), kDone);
  EXPECT_EQ(Add("Again"), first + 5);
  EXPECT_EQ(Walk(kIndexById, true), (std::vector<std::string>{"Before", "In", "In", "In", "After", "Again"}));
}

TEST_F(KordexBatchTest, BatchCallsOutOfTurnAreRefused) {
  EXPECT_EQ(Call(kOpBeginBatch), kNoFile);
  ASSERT_EQ(CreateBook(), kDone);
  EXPECT_EQ(Call(kOpCommitBatch), kBatchState);
  EXPECT_EQ(Call(kOpCancelBatch), kBatchState);
  ASSERT_EQ(Call(kOpBeginBatch), kDone);
  EXPECT_EQ(Call(kOpBeginBatch), kBatchState);
  EXPECT_EQ(Call(kOpCommitBatch), kDone);  // an empty batch changes nothing
}

TEST_F(KordexBatchTest, ForEachReadsEveryRecordInIndexOrderAndStopsWhenAsked) {
  ASSERT_EQ(CreateBook(), kDone);
  for (const char* name : {"cole", "Abel", "berg"}) ASSERT_NE(Add(name), 0);
  EXPECT_EQ(ForEach(kIndexById, false), (std::vector<std::string>{"cole", "Abel", "berg"}));
  EXPECT_EQ(ForEach(kIndexById, true), (std::vector<std::string>{"berg", "Abel", "cole"}));
  EXPECT_EQ(ForEach(kIndexByName, false), (std::vector<std::string>{"Abel", "berg", "cole"}));
  EXPECT_EQ(ForEach(kIndexByName, true, 2), (std::vector<std::string>{"cole", "berg"}));
  // The walk position is the caller's own and stays where it was.
  ASSERT_EQ(Call(kOpFirst, kIndexByName), kDone);
  ForEach(kIndexById, false);
  ASSERT_EQ(Call(kOpNext, kIndexByName), kDone);
  EXPECT_STREQ(rec_->lastName, "berg");
  ForEachRequest bad;
  EXPECT_EQ(Call(kOpForEach, 0, &bad), kBadArgument);
  bad.visit = [](const AddrRec&) { return true; };
  bad.index = 7;
  EXPECT_EQ(Call(kOpForEach, 0, &bad), kBadIndex);
}

// The walk reads each record into the buffer that held the one before: a
// record with empty fields after one with a long note, a full last name and
// an e-mail address keeps none of that one's bytes.
TEST_F(KordexBatchTest, ForEachLeavesNothingOfTheRecordBefore) {
  ASSERT_EQ(CreateBook(), kDone);
  const std::string longName(sizeof rec_->lastName - 1, 'L');
  const std::string longNote(sizeof rec_->note - 1, 'n');
  const std::string longEmail(sizeof rec_->ext->email - 1, 'e');
  for (const bool full : {true, false, true, false}) {
    Call(kOpBlankRecord);
    if (full) {
      SetName(longName.c_str(), "");
      longNote.copy(rec_->note, longNote.size());
      longEmail.copy(rec_->ext->email, longEmail.size());
    } else {
      SetName("Empty", "");
    }
    ASSERT_EQ(Call(kOpAddRecord), kDone);
  }
  // Each field as a whole: its text and every byte after it.
  const auto field = [](const char* bytes, size_t size) { return std::string(bytes, size); };
  const auto filled = [](const std::string& text, size_t size) { return text + std::string(size - text.size(), '\0'); };
  std::vector<std::vector<std::string>> walked;
  ForEachRequest request;
  request.index = kIndexById;
  request.visit = [&](const AddrRec& rec) {
    walked.push_back({field(rec.lastName, sizeof rec.lastName), field(rec.note, sizeof rec.note),
                      field(rec.ext->email, sizeof rec.ext->email)});
    return true;
  };
  ASSERT_EQ(Call(kOpForEach, 0, &request), kDone);
  const std::vector<std::string> full{filled(longName, sizeof rec_->lastName), filled(longNote, sizeof rec_->note),
                                      filled(longEmail, sizeof rec_->ext->email)};
  const std::vector<std::string> empty{filled("Empty", sizeof rec_->lastName), filled("", sizeof rec_->note),
                                       filled("", sizeof rec_->ext->email)};
  EXPECT_EQ(walked, (std::vector<std::vector<std::string>>{full, empty, full, empty}));
}

TEST_F(KordexBatchTest, ABookOfTheFirstFormatIsReadAndWrittenInItsOwnForm) {
  ASSERT_EQ(CreateBook(), kDone);
  Call(kOpBlankRecord);
  SetName("Older", "Ann");
  std::memset(rec_->note, 'n', sizeof rec_->note - 1);
  ASSERT_EQ(Call(kOpAddRecord), kDone);
  const int32_t id = rec_->id;
  ASSERT_EQ(Close(), kDone);
  // The first format: its name in the book's row and the image stored raw,
  // without its zero tail.
  AddrRecImage image = *rec_;
  image.extSlot = 0;
  size_t size = kAddrRecSize;
  while (size > 0 && reinterpret_cast<const unsigned char*>(&image)[size - 1] == 0) --size;
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE records SET image = ?1, ext = x''", -1, &st, nullptr), SQLITE_OK);
  sqlite3_bind_blob(st, 1, &image, static_cast<int>(size), SQLITE_TRANSIENT);
  ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
  sqlite3_finalize(st);
  ASSERT_EQ(sqlite3_exec(db, "UPDATE book SET format = 'Kelvor address book'", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);

  ASSERT_EQ(Open(), kDone);
  ASSERT_EQ(Goto(id), kDone);
  EXPECT_EQ(std::memcmp(static_cast<AddrRecImage*>(rec_), &image, kAddrRecSize), 0);
  ASSERT_NE(Add("Newer"), 0);
  EXPECT_EQ(Walk(kIndexByName, true), (std::vector<std::string>{"Newer", "Older"}));
}

TEST_F(KordexBatchTest, QuestionsAboutAnOpenBookAreAnsweredByItsSession) {
  ASSERT_EQ(CreateBook(), kDone);
  ASSERT_NE(Add("Counted"), 0);
  const int64_t before = Changes();
  EXPECT_EQ(CallPath(kOpIsProtected, path_), 0);
  ASSERT_EQ(Call(kOpBeginBatch), kDone);
  ASSERT_NE(Add("Pending"), 0);
  // The session's own view: the batch counts when it commits.
  EXPECT_EQ(Changes(), before);
  ASSERT_EQ(Call(kOpCommitBatch), kDone);
  EXPECT_EQ(Changes(), before + 1);
  ASSERT_EQ(Close(), kDone);
  // Asked before opening, the probe's book is the one the open then uses.
  EXPECT_EQ(CallPath(kOpIsProtected, path_), 0);
  EXPECT_EQ(Open(), kDone);
  EXPECT_EQ(Call(kOpRecordCount), 2);
}

}  // namespace

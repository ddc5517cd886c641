// Record edits killed (SIGKILL) at random moments in a child process: a
// change made in a list with its undo book, a delete of addresses with its
// undo book, and the delete of a group of 2,000 members. After each kill the book holds every acknowledged write,
// nothing half made, and Undo is never blocked.
// KV_CRASH_KILLS sets how many kills each test makes.

#include <cstring>
#include <memory>
#include <random>

#include "core/record/FieldTable.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/BookEdits.h"
#include "core/store/EditBatch.h"
#include "tests/core/store/StoreCrashFixture.h"
#include "tests/support/AnswerPrompt.h"

using namespace std::chrono_literals;

namespace {

constexpr int kKillsUnlessSet = 32;

std::string RowName(int seq) {
  char name[16];
  std::snprintf(name, sizeof name, "R%07d", seq);
  return name;
}

// The book, opened through the program's database object for the life of
// the object.
class OpenBook {
 public:
  explicit OpenBook(const std::string& path) {
    EXPECT_TRUE(db.StartSession(true));
    EXPECT_TRUE(db.OpenFile(path, ""));
  }
  ~OpenBook() { db.CloseFile(); }
  OpenBook(const OpenBook&) = delete;
  OpenBook& operator=(const OpenBook&) = delete;

  std::string NameOf(int32_t id) {
    AddrRecBuffer rec;
    return db.LoadRecordInto(id, &rec.rec) ? rec.rec.lastName : "(gone)";
  }
  // The ids of the addresses of that last name.
  std::vector<int32_t> Named(const std::string& last) {
    std::vector<int32_t> ids;
    for (bool more = db.First(1); more; more = db.Next())
      if (db.GetCurrent()->lastName == last) ids.push_back(+db.GetCurrent()->id);
    return ids;
  }
  int32_t AddNamed(const std::string& last) {
    AddrRecBuffer rec;
    CBookEdits::BlankAddress(rec.rec);
    std::strcpy(rec.rec.lastName, last.c_str());
    std::memset(rec.rec.note, 'n', 2000);
    EXPECT_EQ(CBookEdits(db).Add(rec.rec), EditResult::kDone);
    return rec.rec.id;
  }

  CABAddressDatabase db;
};

// Changes the row's last name again and again as the list's editor stores a
// row, reporting each change acknowledged.
[[noreturn]] void ChangeUntilKilled(const std::string& path, int32_t row, int firstSeq,
                                    const std::function<void(const CrashAck&)>& report) {
  OpenBook book(path);
  const auto buffer = std::make_unique<AddrRecBuffer>();
  for (int seq = firstSeq;; ++seq) {
    if (!book.db.LoadRecordInto(row, &buffer->rec)) _exit(1);
    StoreFieldText(buffer->rec.lastName, sizeof buffer->rec.lastName, RowName(seq).c_str());
    if (CBookEdits(book.db).Change(buffer->rec) == EditResult::kDone) report({CrashAck::kRecord, row, seq});
  }
}

// Cook deleted (its undo book in place), then the row changed in a child
// killed at a random moment, again and again. After each kill: the row holds
// the last acknowledged change or the one in flight, Undo shows no message
// (no undo book is half made) and takes back first the change, then the
// deletion, and Cook is in the book once.
TEST_F(StoreCrashFixture, AKilledChangeLosesNothingAndNeverBlocksUndo) {
  const std::string path = home_.Path("Crash.AB2");
  int32_t row = 0;
  {
    ASSERT_EQ(EngineSession().Call(kordex::kOpCreateFile, 0, path.c_str()), kordex::kDone);
    OpenBook book(path);
    row = book.AddNamed(RowName(0));
    book.AddNamed("Cook");
  }
  const unsigned seed = std::random_device()();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayUs(0, 100000);
  std::string start = RowName(0);
  int lost = 0, mixed = 0, blocked = 0, inFlight = 0, neverReached = 0;
  const int kills = CrashKills(kKillsUnlessSet);
  for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
    {
      OpenBook book(path);
      ASSERT_EQ(CBookEdits(book.db).Delete(book.Named("Cook")).result, EditResult::kDone);
    }
    const int firstSeq = (kill + 1) * 100000;
    const auto delay = std::chrono::microseconds(delayUs(random));
    const auto acks = RunAndKill([&](const auto& report) { ChangeUntilKilled(path, row, firstSeq, report); }, delay, 1);
    SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(delay.count()) + " us, seed " +
                 std::to_string(seed));
    ASSERT_FALSE(acks.empty());
    ASSERT_EQ(IntegrityOf(path), "ok");
    OpenBook book(path);
    const std::string now = book.NameOf(row);
    const int last = acks.back().seq;
    if (now != RowName(last) && now != RowName(last + 1)) ++lost;
    EXPECT_TRUE(now == RowName(last) || now == RowName(last + 1)) << now << " after " << last << " acknowledged";
    // What the row was before the change the book holds.
    const int seq = std::atoi(now.c_str() + 1);
    if (seq == last + 1) ++inFlight;
    const std::string before = seq == firstSeq ? start : RowName(seq - 1);

    ShownMessage shown;
    AnswerPrompt silent(shown);
    CBookEdits edits(book.db);
    const EditOutcome first = edits.Undo();
    if (first.result != EditResult::kDone) ++blocked;
    EXPECT_EQ(first.result, EditResult::kDone);
    if (first.putBack) {
      if (book.NameOf(row) != before) ++mixed;
      EXPECT_EQ(book.NameOf(row), before);
      const EditOutcome second = edits.Undo();
      if (second.result != EditResult::kDone) ++blocked;
      EXPECT_EQ(second.result, EditResult::kDone);
    } else {
      ++neverReached;  // the newest undo book's change never reached the book
      if (book.NameOf(row) != now) ++mixed;
    }
    if (!shown.message.empty()) ++mixed;
    EXPECT_TRUE(shown.message.empty()) << shown.message;
    EXPECT_EQ(book.Named("Cook").size(), 1u);
    EXPECT_FALSE(CABUndoDatabase::UndoFileExists(path));
    start = book.NameOf(row);
  }
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(mixed, 0);
  EXPECT_EQ(blocked, 0);
  std::printf("changes killed: %d, the change in flight kept %d times, an undo book ahead of the book %d times\n",
              kills, inFlight, neverReached);
}

constexpr int kDeleted = 20;
// The child is killed up to this long after it starts deleting (a delete
// of twenty addresses with its undo book takes a few milliseconds).
constexpr int kDeleteKillUs = 12000;
// The child's report that it starts to delete.
constexpr int kDeleteStarts = -1;

std::string DeletedName(int n) { return "D" + std::to_string(100 + n); }

// The addresses a delete takes, made again when they are not in the book.
void MakeDeletedAddresses(OpenBook& book) {
  for (int n = 0; n < kDeleted; ++n)
    if (book.Named(DeletedName(n)).empty()) book.AddNamed(DeletedName(n));
}

// The ids of the addresses a delete takes.
std::vector<int32_t> DeletedIds(OpenBook& book) {
  std::vector<int32_t> ids;
  for (int n = 0; n < kDeleted; ++n)
    for (const int32_t id : book.Named(DeletedName(n))) ids.push_back(id);
  return ids;
}

// How often each address a delete takes is in the book: 0 lost, 2 or more
// duplicated.
struct DeletedCount {
  int lost = 0;
  int duplicated = 0;
};

DeletedCount CountDeleted(OpenBook& book) {
  DeletedCount count;
  for (int n = 0; n < kDeleted; ++n) {
    const size_t times = book.Named(DeletedName(n)).size();
    if (times == 0) ++count.lost;
    if (times > 1) ++count.duplicated;
  }
  return count;
}

// Undo as the view runs it, with every message caught: kDone and no message,
// or it counts as blocked.
bool UndoUnblocked(OpenBook& book, EditOutcome& outcome) {
  ShownMessage shown;
  AnswerPrompt silent(shown);
  outcome = CBookEdits(book.db).Undo();
  EXPECT_TRUE(shown.message.empty()) << shown.message;
  return outcome.result == EditResult::kDone && shown.message.empty();
}

// Twenty addresses deleted in a child killed at a random moment, then Undo:
// whatever the moment (before the undo book, between the undo book and the
// book's commit, after the commit), each address is in the book exactly
// once afterwards, and Undo is never blocked.
TEST_F(StoreCrashFixture, AKilledDeleteAndALaterUndoNeverLoseOrDoubleAnAddress) {
  const std::string path = home_.Path("Delete.AB2");
  {
    ASSERT_EQ(EngineSession().Call(kordex::kOpCreateFile, 0, path.c_str()), kordex::kDone);
    OpenBook book(path);
    book.AddNamed("Kept");
  }
  const unsigned seed = std::random_device()();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayUs(0, kDeleteKillUs);
  int lost = 0, duplicated = 0, blocked = 0, deleted = 0, givenBack = 0, untouched = 0, notOffered = 0;
  const int kills = CrashKills(kKillsUnlessSet);
  for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
    {
      OpenBook book(path);
      MakeDeletedAddresses(book);
    }
    const auto delay = std::chrono::microseconds(delayUs(random));
    const auto acks = RunAndKill(
        [&](const auto& report) {
          OpenBook book(path);
          const std::vector<int32_t> ids = DeletedIds(book);
          report({CrashAck::kRecord, 0, kDeleteStarts});
          if (CBookEdits(book.db).Delete(ids).result == EditResult::kDone) report({CrashAck::kRecord, 0, kill});
        },
        delay, 1);
    SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(delay.count()) + " us, seed " +
                 std::to_string(seed));
    ASSERT_FALSE(acks.empty());
    ASSERT_EQ(IntegrityOf(path), "ok");
    OpenBook book(path);
    if (CountDeleted(book).lost == kDeleted) ++deleted;
    EXPECT_TRUE(acks.back().seq == kDeleteStarts || CountDeleted(book).lost == kDeleted)
        << "an acknowledged delete was lost";
    // Without an undo book Undo is not offered.
    EditOutcome outcome;
    if (!CABUndoDatabase::UndoFileExists(path))
      ++notOffered;
    else if (!UndoUnblocked(book, outcome))
      ++blocked;
    else if (outcome.ids.empty())
      ++untouched;
    else
      ++givenBack;
    const DeletedCount count = CountDeleted(book);
    lost += count.lost;
    duplicated += count.duplicated;
    EXPECT_EQ(count.lost, 0);
    EXPECT_EQ(count.duplicated, 0);
    EXPECT_EQ(book.Named("Kept").size(), 1u);
    EXPECT_FALSE(CABUndoDatabase::Exists(path, CABUndoDatabase::Kind::kDeletion));
  }
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(duplicated, 0);
  EXPECT_EQ(blocked, 0);
  std::printf(
      "deletes killed: %d; deleted in the book %d; Undo gave them back %d times, had nothing to give back %d "
      "times, was not offered %d times; lost %d, duplicated %d, Undo blocked %d\n",
      kills, deleted, givenBack, untouched, notOffered, lost, duplicated, blocked);
}

// The exact window: the delete's undo book is in place and the process ends
// before the book commits. The book still holds every address; Undo gives
// nothing back (it would add them a second time), removes the undo book and
// shows nothing.
TEST_F(StoreCrashFixture, ADeleteKilledBetweenItsUndoBookAndTheCommitIsNeverUndoneTwice) {
  const std::string path = home_.Path("Window.AB2");
  {
    ASSERT_EQ(EngineSession().Call(kordex::kOpCreateFile, 0, path.c_str()), kordex::kDone);
    OpenBook book(path);
    MakeDeletedAddresses(book);
  }
  const auto acks = RunAndKill(
      [&](const auto& report) {
        CEditBatch::SetPhaseHook([&](CEditBatch::Phase phase, const CABDatabase& db) {
          if (phase == CEditBatch::Phase::kCommitting && db.GetPath() == path) raise(SIGKILL);
        });
        OpenBook book(path);
        if (CBookEdits(book.db).Delete(DeletedIds(book)).result == EditResult::kDone)
          report({CrashAck::kRecord, 0, 0});
      },
      0us, 1);
  ASSERT_TRUE(acks.empty()) << "the delete ran past its undo book";
  ASSERT_EQ(IntegrityOf(path), "ok");
  ASSERT_TRUE(CABUndoDatabase::Exists(path, CABUndoDatabase::Kind::kDeletion));
  OpenBook book(path);
  EXPECT_EQ(CountDeleted(book).lost, 0);
  EditOutcome outcome;
  EXPECT_TRUE(UndoUnblocked(book, outcome));
  EXPECT_TRUE(outcome.ids.empty());
  const DeletedCount count = CountDeleted(book);
  EXPECT_EQ(count.lost, 0);
  EXPECT_EQ(count.duplicated, 0);
  EXPECT_FALSE(CABUndoDatabase::UndoFileExists(path));

  // A delete after it is given back whole.
  ASSERT_EQ(CBookEdits(book.db).Delete(DeletedIds(book)).result, EditResult::kDone);
  EXPECT_EQ(CountDeleted(book).lost, kDeleted);
  EXPECT_TRUE(UndoUnblocked(book, outcome));
  EXPECT_EQ(outcome.ids.size(), static_cast<size_t>(kDeleted));
  EXPECT_EQ(CountDeleted(book).lost, 0);
  EXPECT_EQ(CountDeleted(book).duplicated, 0);
}

constexpr char kGroup[] = "Friends";
constexpr int kMembers = 2000;

// The group made again (when a delete took it) with every address but the
// last two in it.
void MakeGroupOf2000(OpenBook& book) {
  if (book.db.FindGroup(kGroup) < 0) {
    ASSERT_TRUE(book.db.AddGroup(kGroup));
  }
  const int slot = book.db.FindGroup(kGroup);
  std::vector<int32_t> ids;
  for (bool more = book.db.First(1); more; more = book.db.Next()) ids.push_back(+book.db.GetCurrent()->id);
  ids.resize(kMembers);
  ASSERT_EQ(CBookEdits(book.db).UpdateEach(ids,
                                           [slot](AddrRec& rec) {
                                             SetGroupBit(&rec, slot, true);
                                             return true;
                                           }),
            EditResult::kDone);
}

// How many addresses are in group slot 0 (the first group made).
int MembersOfFirstSlot(OpenBook& book) {
  int members = 0;
  for (bool more = book.db.First(1); more; more = book.db.Next())
    if (IsInGroup(book.db.GetCurrent(), 0)) ++members;
  return members;
}

// Group Setup's Delete of a group of 2,000 members in a child killed at a
// random moment: the group is whole (named, every member in it) or gone (no
// name, no member), never in between; a delete acknowledged is gone.
TEST_F(StoreCrashFixture, AKilledGroupDeleteIsAllOrNothing) {
  const std::string path = home_.Path("Groups.AB2");
  {
    ASSERT_EQ(EngineSession().Call(kordex::kOpCreateFile, 0, path.c_str()), kordex::kDone);
    OpenBook book(path);
    CEditBatch batch(book.db);
    for (int n = 0; n < kMembers + 2; ++n) {
      AddrRecBuffer rec;
      CBookEdits::BlankAddress(rec.rec);
      std::snprintf(rec.rec.lastName, sizeof rec.rec.lastName, "N%04d", n);
      ASSERT_TRUE(book.db.AddRecordFrom(&rec.rec));
    }
    ASSERT_TRUE(batch.Commit());
  }
  const unsigned seed = std::random_device()();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayUs(0, 60000);
  int partial = 0, deleted = 0, whole = 0;
  const int kills = CrashKills(kKillsUnlessSet);
  for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
    {
      OpenBook book(path);
      MakeGroupOf2000(book);
      ASSERT_EQ(book.db.FindGroup(kGroup), 0);
    }
    const auto delay = std::chrono::microseconds(delayUs(random));
    const auto acks = RunAndKill(
        [&](const auto& report) {
          OpenBook book(path);
          if (book.db.DeleteGroup(kGroup)) report({CrashAck::kRecord, 0, kill});
        },
        delay);
    SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(delay.count()) + " us, seed " +
                 std::to_string(seed));
    ASSERT_EQ(IntegrityOf(path), "ok");
    OpenBook book(path);
    const bool named = book.db.FindGroup(kGroup) == 0;
    const int members = MembersOfFirstSlot(book);
    if (named && members == kMembers)
      ++whole;
    else if (!named && members == 0)
      ++deleted;
    else
      ++partial;
    EXPECT_TRUE((named && members == kMembers) || (!named && members == 0)) << named << " " << members;
    EXPECT_TRUE(acks.empty() || !named) << "an acknowledged delete was lost";
  }
  EXPECT_EQ(partial, 0);
  std::printf("group deletes killed: %d whole, %d deleted, %d partial\n", whole, deleted, partial);
}

}  // namespace

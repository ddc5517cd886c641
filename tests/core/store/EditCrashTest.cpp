// Record edits killed (SIGKILL) at random moments in a child process: a
// change made in a list with its undo book, and the delete of a group of
// 2,000 members. After each kill the book holds every acknowledged write,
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

// Record edits killed (SIGKILL) inside their write, in a child process whose
// reports aim the kills (AimedKill.h): a delete, an Undo of a delete of 500
// addresses, a change made in a list, the delete of a group of 2,000
// members and a paste. After each kill: nothing the user made is lost,
// nothing comes back twice, and Undo is never blocked: it gives back the
// last committed change, then the delete before it, each exactly once.
// Each loop fails when fewer than a quarter of its kills landed inside the
// write. KV_CRASH_KILLS sets how many kills each loop makes.

#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "core/store/ABAddressDatabase.h"
#include "core/store/ABClipboardDatabase.h"
#include "core/store/BookEdits.h"
#include "core/store/EditBatch.h"
#include "tests/core/store/AimedKill.h"
#include "tests/core/store/StoreCrashFixture.h"
#include "tests/support/AnswerPrompt.h"

namespace {

constexpr int kKillsUnlessSet = 32;
// Runs killed after their commit that measure the write before the kills.
constexpr int kMeasuringRuns = 2;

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
  // How many addresses of each name the book holds, in one walk.
  std::map<std::string, int> Counts() {
    std::map<std::string, int> counts;
    for (bool more = db.First(1); more; more = db.Next()) ++counts[db.GetCurrent()->lastName];
    return counts;
  }
  // The ids of the addresses of names, in one walk.
  std::vector<int32_t> IdsOf(const std::vector<std::string>& names) {
    const std::set<std::string> wanted(names.begin(), names.end());
    std::vector<int32_t> ids;
    for (bool more = db.First(1); more; more = db.Next())
      if (wanted.count(db.GetCurrent()->lastName)) ids.push_back(+db.GetCurrent()->id);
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
  // Each name of names in the book once, added in one batch where missing.
  void Ensure(const std::vector<std::string>& names) {
    const std::map<std::string, int> counts = Counts();
    CEditBatch batch(db);
    for (const std::string& name : names)
      if (!counts.count(name)) AddNamed(name);
    EXPECT_TRUE(batch.Commit());
  }
  // Renames the address as the list's editor stores a row, with its undo
  // (change) or without (a plain rewrite).
  EditResult Rename(int32_t id, const std::string& last, bool change) {
    const auto row = std::make_unique<AddrRecBuffer>();
    if (!db.LoadRecordInto(id, &row->rec)) return EditResult::kNotFound;
    std::memset(row->rec.lastName, 0, sizeof row->rec.lastName);
    std::strcpy(row->rec.lastName, last.c_str());
    return change ? CBookEdits(db).Change(row->rec) : CBookEdits(db).Update(row->rec);
  }

  CABAddressDatabase db;
};

std::vector<std::string> Numbered(const char* prefix, int count) {
  std::vector<std::string> names;
  for (int n = 0; n < count; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "%s%03d", prefix, n);
    names.emplace_back(name);
  }
  return names;
}

// How one loop's kills ended.
struct Tally {
  int lost = 0;     // an address or a change the user made is gone
  int doubled = 0;  // an address is in the book more than once
  int blocked = 0;  // an Undo did not give back what it should, or showed a message
  int took = 0;     // the killed edit reached the book
  std::string Text() const {
    return "edit took " + std::to_string(took) + " times; lost " + std::to_string(lost) + ", doubled " +
           std::to_string(doubled) + ", Undo blocked " + std::to_string(blocked);
  }
  void Expect() const {
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(doubled, 0);
    EXPECT_EQ(blocked, 0);
  }
};

// Undo as the view runs it, every message caught: it must give back `ids`
// addresses (putBack: put one back as it was before a change), or, with
// ids < 0, find nothing to take back. Anything else counts as blocked.
void ExpectUndo(OpenBook& book, int ids, bool putBack, Tally& tally) {
  ShownMessage shown;
  AnswerPrompt silent(shown);
  const EditOutcome outcome = CBookEdits(book.db).Undo();
  const bool expected = ids < 0 ? outcome.result == EditResult::kFailed && outcome.ids.empty()
                                : outcome.result == EditResult::kDone && outcome.putBack == putBack &&
                                      static_cast<int>(outcome.ids.size()) == ids;
  if (!expected || !shown.message.empty()) ++tally.blocked;
  EXPECT_TRUE(expected) << "Undo gave " << outcome.ids.size() << " ids (putBack " << outcome.putBack
                        << "), expected " << ids << (putBack ? " put back" : "");
  EXPECT_TRUE(shown.message.empty()) << shown.message;
}

// Each of names in the book exactly once (counted into tally otherwise).
void ExpectOnce(OpenBook& book, const std::vector<std::string>& names, Tally& tally) {
  const std::map<std::string, int> counts = book.Counts();
  int lost = 0, doubled = 0;
  for (const std::string& name : names) {
    const auto found = counts.find(name);
    if (found == counts.end()) ++lost;
    else if (found->second > 1) ++doubled;
  }
  tally.lost += lost;
  tally.doubled += doubled;
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(doubled, 0);
}

// How many of names the book holds, each counted once (-1 when some are in
// twice).
int HowManyOf(OpenBook& book, const std::vector<std::string>& names) {
  const std::map<std::string, int> counts = book.Counts();
  int held = 0;
  for (const std::string& name : names) {
    const auto found = counts.find(name);
    if (found == counts.end()) continue;
    if (found->second > 1) return -1;
    ++held;
  }
  return held;
}

class EditCrashTest : public StoreCrashFixture {
 protected:
  void SetUp() override {
    ASSERT_EQ(EngineSession().Call(kordex::kOpCreateFile, 0, path_.c_str()), kordex::kDone);
    OpenBook book(path_);
    book.AddNamed("Kept");
  }

  // Runs the loop: prepare readies the book, work is the child's edit, check
  // looks at the book after each kill. The first runs are killed after their
  // commit, to measure the write; then kills aimed inside it.
  void Loop(const char* what, const std::function<void()>& prepare, const std::function<void()>& work,
            const std::function<void(aimed::Landing)>& check) {
    const unsigned seed = std::random_device()();
    aimed::Aim aim(seed);
    const int kills = CrashKills(kKillsUnlessSet);
    for (int run = 0; run < kMeasuringRuns + kills && !HasFailure(); ++run) {
      prepare();
      const bool measuring = run < kMeasuringRuns;
      const auto delay = measuring ? std::chrono::microseconds(-1) : aim.NextDelay();
      const aimed::Run landed = aimed::RunAndAim(path_, work, delay);
      SCOPED_TRACE(std::string(what) + ": run " + std::to_string(run) + ", " + std::to_string(delay.count()) +
                   " us after the write began, seed " + std::to_string(seed));
      ASSERT_TRUE(landed.reported) << "the child never began its write";
      if (measuring)
        aim.Measure(landed);
      else
        aim.Count(landed);
      ASSERT_EQ(IntegrityOf(path_), "ok");
      check(landed.landing);
    }
    std::printf("%s: %s; %s\n", what, aim.Text().c_str(), tally_.Text().c_str());
    aim.ExpectAimed();
    tally_.Expect();
  }

  std::string path_ = home_.Path("Crash.AB2");
  Tally tally_;
};

// Earlier deleted, then Changed renamed to "C1": a deletion and a change to
// take back. The child deletes twenty addresses. Taken, Undo gives the
// twenty back, and nothing more (the deletion ended both earlier undos); not
// taken, Undo gives back the change, then Earlier.
TEST_F(EditCrashTest, AKilledDeleteKeepsTheEarlierUndoOrItsOwn) {
  const std::vector<std::string> deleted = Numbered("D", 20);
  int32_t changed = 0;
  {
    OpenBook book(path_);
    changed = book.AddNamed("C0");
  }
  Loop(
      "delete",
      [&] {
        OpenBook book(path_);
        book.Ensure(deleted);
        book.Ensure({"Earlier"});
        ASSERT_EQ(book.Rename(changed, "C0", false), EditResult::kDone);
        ASSERT_EQ(CBookEdits(book.db).Delete(book.Named("Earlier")).result, EditResult::kDone);
        ASSERT_EQ(book.Rename(changed, "C1", true), EditResult::kDone);
      },
      [&] {
        OpenBook book(path_);
        if (CBookEdits(book.db).Delete(book.IdsOf(deleted)).result != EditResult::kDone) _exit(1);
      },
      [&](aimed::Landing) {
        OpenBook book(path_);
        const int held = HowManyOf(book, deleted);
        if (held != 0 && held != static_cast<int>(deleted.size())) ++tally_.lost;
        ASSERT_TRUE(held == 0 || held == static_cast<int>(deleted.size())) << held << " of the deleted in the book";
        if (held == 0) {
          ++tally_.took;
          ExpectUndo(book, static_cast<int>(deleted.size()), false, tally_);
        } else {
          ExpectUndo(book, 1, true, tally_);
          if (book.NameOf(changed) != "C0") ++tally_.lost;
          ExpectUndo(book, 1, false, tally_);
          ExpectOnce(book, {"Earlier"}, tally_);
        }
        ExpectUndo(book, -1, false, tally_);
        ExpectOnce(book, deleted, tally_);
      });
}

// 500 addresses deleted; the child takes the deletion back. Taken, the next
// Undo has nothing to give back; not taken, it gives the 500 back. Either
// way each is in the book once.
TEST_F(EditCrashTest, AKilledUndoOfADeleteOf500NeverGivesThemBackTwice) {
  const std::vector<std::string> deleted = Numbered("U", 500);
  Loop(
      "undo of a delete of 500",
      [&] {
        OpenBook book(path_);
        book.Ensure(deleted);
        ASSERT_EQ(CBookEdits(book.db).Delete(book.IdsOf(deleted)).result, EditResult::kDone);
      },
      [&] {
        OpenBook book(path_);
        if (CBookEdits(book.db).Undo().result != EditResult::kDone) _exit(1);
      },
      [&](aimed::Landing) {
        OpenBook book(path_);
        const int held = HowManyOf(book, deleted);
        if (held < 0) ++tally_.doubled;
        ASSERT_TRUE(held == 0 || held == static_cast<int>(deleted.size())) << held << " of the 500 in the book";
        if (held > 0) ++tally_.took;
        ExpectUndo(book, held == 0 ? static_cast<int>(deleted.size()) : -1, false, tally_);
        ExpectOnce(book, deleted, tally_);
      });
}

// Earlier deleted; the child renames Changed from "C0" to "C1" as the list's
// editor does. Taken, Undo puts "C0" back, then gives Earlier back; not
// taken, Undo gives Earlier back.
TEST_F(EditCrashTest, AKilledChangeKeepsItsUndoAndTheDeleteBeforeIt) {
  int32_t changed = 0;
  {
    OpenBook book(path_);
    changed = book.AddNamed("C0");
  }
  Loop(
      "change",
      [&] {
        OpenBook book(path_);
        book.Ensure({"Earlier"});
        ASSERT_EQ(book.Rename(changed, "C0", false), EditResult::kDone);
        ASSERT_EQ(CBookEdits(book.db).Delete(book.Named("Earlier")).result, EditResult::kDone);
      },
      [&] {
        OpenBook book(path_);
        if (book.Rename(changed, "C1", true) != EditResult::kDone) _exit(1);
      },
      [&](aimed::Landing) {
        OpenBook book(path_);
        const std::string now = book.NameOf(changed);
        ASSERT_TRUE(now == "C0" || now == "C1") << now;
        if (now == "C1") {
          ++tally_.took;
          ExpectUndo(book, 1, true, tally_);
          if (book.NameOf(changed) != "C0") ++tally_.lost;
          EXPECT_EQ(book.NameOf(changed), "C0");
        }
        ExpectUndo(book, 1, false, tally_);
        ExpectUndo(book, -1, false, tally_);
        ExpectOnce(book, {"Earlier", "C0"}, tally_);
      });
}

constexpr char kGroup[] = "Friends";
constexpr int kMembers = 2000;

// How many addresses are in group slot 0 (the first group made).
int MembersOfFirstSlot(OpenBook& book) {
  int members = 0;
  for (bool more = book.db.First(1); more; more = book.db.Next())
    if (IsInGroup(book.db.GetCurrent(), 0)) ++members;
  return members;
}

// Group Setup's Delete of a group of 2,000 members: the group is whole
// (named, every member in it) or gone (no name, no member), never in
// between.
TEST_F(EditCrashTest, AKilledGroupDeleteIsAllOrNothing) {
  {
    OpenBook book(path_);
    book.Ensure(Numbered("N", kMembers));
  }
  Loop(
      "group delete",
      [&] {
        OpenBook book(path_);
        if (book.db.FindGroup(kGroup) < 0) {
          ASSERT_TRUE(book.db.AddGroup(kGroup));
        }
        const int slot = book.db.FindGroup(kGroup);
        ASSERT_EQ(slot, 0);
        std::vector<int32_t> ids;
        for (bool more = book.db.First(1); more; more = book.db.Next())
          if (book.db.GetCurrent()->lastName[0] == 'N') ids.push_back(+book.db.GetCurrent()->id);
        ASSERT_EQ(CBookEdits(book.db).UpdateEach(ids,
                                                 [slot](AddrRec& rec) {
                                                   SetGroupBit(&rec, slot, true);
                                                   return true;
                                                 }),
                  EditResult::kDone);
      },
      [&] {
        OpenBook book(path_);
        if (!book.db.DeleteGroup(kGroup)) _exit(1);
      },
      [&](aimed::Landing) {
        OpenBook book(path_);
        const bool named = book.db.FindGroup(kGroup) == 0;
        const int members = MembersOfFirstSlot(book);
        if (!named) ++tally_.took;
        const bool whole = (named && members == kMembers) || (!named && members == 0);
        if (!whole) ++tally_.lost;
        EXPECT_TRUE(whole) << named << " " << members;
      });
}

// Earlier deleted; the child pastes 200 addresses. The paste is whole or not
// there, and Undo still gives Earlier back.
TEST_F(EditCrashTest, AKilledPasteIsWholeOrNotThereAndKeepsTheUndo) {
  const std::vector<std::string> pasted = Numbered("P", 200);
  {
    OpenBook book(path_);
    book.Ensure(pasted);
    CABClipboardDatabase transfer;
    ASSERT_TRUE(transfer.BeginSession());
    ASSERT_EQ(CBookEdits(book.db).Copy(book.IdsOf(pasted), transfer), EditResult::kDone);
  }
  Loop(
      "paste",
      [&] {
        OpenBook book(path_);
        CEditBatch batch(book.db);
        for (const int32_t id : book.IdsOf(pasted)) {
          AddrRecBuffer rec;
          ASSERT_TRUE(book.db.LoadRecordInto(id, &rec.rec));
          ASSERT_TRUE(book.db.DeleteRecordFrom(&rec.rec));
        }
        ASSERT_TRUE(batch.Commit());
        book.Ensure({"Earlier"});
        ASSERT_EQ(CBookEdits(book.db).Delete(book.Named("Earlier")).result, EditResult::kDone);
      },
      [&] {
        OpenBook book(path_);
        CABClipboardDatabase transfer;
        if (!transfer.BeginSession() || !transfer.OpenOrCreate()) _exit(1);
        if (CBookEdits(book.db).Paste(transfer).result != EditResult::kDone) _exit(1);
      },
      [&](aimed::Landing) {
        OpenBook book(path_);
        const int held = HowManyOf(book, pasted);
        if (held < 0) ++tally_.doubled;
        const bool whole = held == 0 || held == static_cast<int>(pasted.size());
        if (!whole) ++tally_.lost;
        EXPECT_TRUE(whole) << held << " of the pasted in the book";
        if (held > 0) ++tally_.took;
        ExpectUndo(book, 1, false, tally_);
        ExpectUndo(book, -1, false, tally_);
        ExpectOnce(book, {"Earlier"}, tally_);
      });
}

}  // namespace

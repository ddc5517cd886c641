// Each undo commits with the edit it undoes. A book of Avery, Brook, Cook
// and Dale: Cook deleted, then Brook changed to "Bell". Then an edit (a
// delete, a change, an Undo of the change, an Undo of the deletion) ends at
// one moment of its commit: the process killed as the commit starts or just
// after it, or the commit refused because another program reads the book.
// Whatever the moment, Undo then gives back the last committed change, then
// the delete before it, each exactly once, and nothing is lost.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/store/ABAddressDatabase.h"
#include "core/store/ABUndoDatabase.h"
#include "core/store/BookEdits.h"
#include "core/store/EditBatch.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/TempHome.h"

namespace {

using Names = std::vector<std::string>;

// How the edit ends.
enum class Moment {
  kKilledAsItCommits,  // the process ends as the book's commit starts
  kKilledOnceCommitted,  // the process ends just after the commit
  kRefused,            // another program reads the book: the commit waits, then fails
};

struct Row {
  const char* name;
  // The edit, on the open book; the Undo of the deletion first takes back
  // the change (prepare).
  std::function<void(CBookEdits&, const std::vector<int32_t>&)> prepare;
  std::function<void(CBookEdits&, const std::vector<int32_t>&)> edit;
  Names notTaken;  // the book when the edit did not commit
  std::vector<Names> undosNotTaken;  // the book after each Undo that follows
  Names taken;     // the book when it committed
  std::vector<Names> undosTaken;
};

void Nothing(CBookEdits&, const std::vector<int32_t>&) {}

class UndoCommitTest : public ::testing::Test {
 protected:
  // A new book: Cook deleted, then Brook changed to "Bell".
  void Make() {
    std::filesystem::remove(path_);
    ASSERT_TRUE(CABUndoDatabase::DeleteUndoFile(path_));
    CABAddressDatabase db;
    ASSERT_TRUE(db.StartSession(true));
    ASSERT_TRUE(db.CreateFile(path_));
    CBookEdits edits(db);
    ids_.clear();
    for (const char* last : {"Avery", "Brook", "Cook", "Dale"}) {
      AddrRecBuffer address;
      CBookEdits::BlankAddress(address.rec);
      std::strcpy(address.rec.lastName, last);
      ASSERT_EQ(edits.Add(address.rec), EditResult::kDone);
      ids_.push_back(int32_t{address.rec.id});
    }
    ASSERT_EQ(edits.Delete({ids_[2]}).result, EditResult::kDone);
    ASSERT_EQ(Rename(edits, db, ids_[1], "Bell"), EditResult::kDone);
    ASSERT_TRUE(db.CloseFile());
  }

  static EditResult Rename(CBookEdits& edits, CABDatabase& db, int32_t id, const char* last) {
    AddrRecBuffer row;
    if (!db.LoadRecordInto(id, &row.rec)) return EditResult::kNotFound;
    std::memset(row.rec.lastName, 0, sizeof row.rec.lastName);
    std::strcpy(row.rec.lastName, last);
    return edits.Change(row.rec);
  }

  // Runs the edit in a child process that is killed at the moment.
  void KillAt(const Row& row, CEditBatch::Phase phase) {
    const pid_t child = fork();
    if (child == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      CEditBatch::SetPhaseHook([&](CEditBatch::Phase reached, const CABDatabase& db) {
        if (reached == phase && db.GetPath() == path_) raise(SIGKILL);
      });
      CABAddressDatabase db;
      if (!db.StartSession(true) || !db.OpenFile(path_, "")) _exit(1);
      CBookEdits edits(db);
      row.edit(edits, ids_);
      _exit(2);  // the moment never came
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the edit ended by itself: " << WEXITSTATUS(status);
  }

  // Runs the edit while another connection holds a read transaction open on
  // the book, so that its commit cannot take the file.
  void Refuse(const Row& row, CABDatabase& db) {
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path_.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT COUNT(*) FROM records;", nullptr, nullptr, nullptr), SQLITE_OK);
    CBookEdits edits(db);
    row.edit(edits, ids_);
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
  }

  static Names BookNames(CABDatabase& db) {
    Names names;
    for (bool more = db.First(1); more; more = db.Next()) names.emplace_back(db.GetCurrent()->lastName);
    return names;
  }

  void Check(const Row& row, Moment moment) {
    Make();
    {
      CABAddressDatabase db;
      ASSERT_TRUE(db.StartSession(true));
      ASSERT_TRUE(db.OpenFile(path_, ""));
      CBookEdits edits(db);
      row.prepare(edits, ids_);
      if (moment == Moment::kRefused) Refuse(row, db);
      ASSERT_TRUE(db.CloseFile());
    }
    if (moment != Moment::kRefused)
      KillAt(row, moment == Moment::kKilledAsItCommits ? CEditBatch::Phase::kCommitting : CEditBatch::Phase::kCommitted);
    const bool taken = moment == Moment::kKilledOnceCommitted;
    CABAddressDatabase db;
    ASSERT_TRUE(db.StartSession(true));
    ASSERT_TRUE(db.OpenFile(path_, ""));
    EXPECT_EQ(BookNames(db), taken ? row.taken : row.notTaken);
    CBookEdits edits(db);
    for (const Names& expected : taken ? row.undosTaken : row.undosNotTaken) {
      ShownMessage shown;
      AnswerPrompt silent(shown);
      const EditOutcome outcome = edits.Undo();
      EXPECT_EQ(outcome.result, EditResult::kDone);
      EXPECT_TRUE(shown.message.empty()) << shown.message;
      EXPECT_EQ(BookNames(db), expected);
    }
    EXPECT_EQ(edits.Undo().result, EditResult::kFailed) << "Undo gave back more";
    EXPECT_FALSE(CABUndoDatabase::UndoFileExists(path_));
    db.CloseFile();
  }

  TempHome home_;
  std::string path_ = home_.Path("Home.AB2");
  std::vector<int32_t> ids_;
};

const Row kRows[] = {
    {"a delete of Dale", Nothing,
     [](CBookEdits& edits, const std::vector<int32_t>& ids) { (void)edits.Delete({ids[3]}); },
     {"Avery", "Bell", "Dale"},
     {{"Avery", "Brook", "Dale"}, {"Avery", "Brook", "Cook", "Dale"}},
     {"Avery", "Bell"},
     {{"Avery", "Bell", "Dale"}}},
    {"a change of Avery", Nothing,
     [](CBookEdits& edits, const std::vector<int32_t>& ids) {
       AddrRecBuffer row;
       CBookEdits::BlankAddress(row.rec);
       row.rec.id = ids[0];
       std::strcpy(row.rec.lastName, "Ames");
       (void)edits.Change(row.rec);
     },
     {"Avery", "Bell", "Dale"},
     {{"Avery", "Brook", "Dale"}, {"Avery", "Brook", "Cook", "Dale"}},
     {"Ames", "Bell", "Dale"},
     {{"Avery", "Bell", "Dale"}, {"Avery", "Bell", "Cook", "Dale"}}},
    {"an Undo of the change", Nothing, [](CBookEdits& edits, const std::vector<int32_t>&) { (void)edits.Undo(); },
     {"Avery", "Bell", "Dale"},
     {{"Avery", "Brook", "Dale"}, {"Avery", "Brook", "Cook", "Dale"}},
     {"Avery", "Brook", "Dale"},
     {{"Avery", "Brook", "Cook", "Dale"}}},
    {"an Undo of the deletion",
     [](CBookEdits& edits, const std::vector<int32_t>&) { ASSERT_EQ(edits.Undo().result, EditResult::kDone); },
     [](CBookEdits& edits, const std::vector<int32_t>&) { (void)edits.Undo(); },
     {"Avery", "Brook", "Dale"},
     {{"Avery", "Brook", "Cook", "Dale"}},
     {"Avery", "Brook", "Cook", "Dale"},
     {}},
};

const Moment kMoments[] = {Moment::kKilledAsItCommits, Moment::kKilledOnceCommitted, Moment::kRefused};
const char* const kMomentNames[] = {"killed as it commits", "killed once committed", "refused at its commit"};

TEST_F(UndoCommitTest, AnEditEndedAtAnyMomentOfItsCommitKeepsEveryUndoOnce) {
  for (const Row& row : kRows) {
    for (const Moment moment : kMoments) {
      SCOPED_TRACE(std::string(row.name) + ", " + kMomentNames[static_cast<int>(moment)]);
      Check(row, moment);
    }
  }
}

}  // namespace

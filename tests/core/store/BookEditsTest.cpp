#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/store/ABAddressDatabase.h"
#include "core/store/ABClipboardDatabase.h"
#include "core/store/ABUndoDatabase.h"
#include "core/store/BookEdits.h"
#include "core/store/EditBatch.h"
#include "kordex/Kordex32.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/TempHome.h"

namespace {

using Names = std::vector<std::string>;

// A record buffer holding an address of one last name (in group 5), with
// card marks that are blank or carry one mark.
struct Address {
  explicit Address(const char* last, char mark = '0') {
    CBookEdits::BlankAddress(buffer.rec, &marks);
    std::strncpy(buffer.rec.lastName, last, sizeof buffer.rec.lastName - 1);
    SetGroupBit(&buffer.rec, 5, true);
    marks.marks[CardMarkIndex(0, 1995)] = mark;
  }
  AddrRecBuffer buffer;
  CardMarksRec marks{};
};

// A new book in a temporary home, opened through the program's database
// object, and its record edits.
class BookEditsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.StartSession(true));
    ASSERT_TRUE(db_.CreateFile(path_));
  }
  void TearDown() override { db_.CloseFile(); }

  int32_t Add(const char* last, char mark = '0') {
    Address address(last, mark);
    EXPECT_EQ(edits_.Add(address.buffer.rec, &address.marks), EditResult::kDone) << last;
    return address.buffer.rec.id;
  }
  // Fills the book with plain addresses until it holds count.
  void FillTo(int count) {
    CEditBatch batch(db_);
    AddrRecBuffer filler;
    for (int n = db_.GetRecordCount(); n < count; ++n) {
      CBookEdits::BlankAddress(filler.rec);
      std::strcpy(filler.rec.lastName, "Filler");
      ASSERT_TRUE(db_.AddRecordFrom(&filler.rec));
    }
    ASSERT_TRUE(batch.Commit());
  }
  Names BookNames() {
    Names names;
    for (bool more = db_.First(1); more; more = db_.Next()) names.emplace_back(db_.GetCurrent()->lastName);
    return names;
  }
  std::string NameOf(int32_t id) {
    AddrRecBuffer read;
    return db_.LoadRecordInto(id, &read.rec) ? read.rec.lastName : "(gone)";
  }
  char MarkOf(int32_t id) {
    CardMarksRec marks{};
    return db_.LoadCardMarksInto(id, &marks) ? marks.marks[CardMarkIndex(0, 1995)] : '-';
  }
  int64_t ChangeCount() {
    int64_t count = -1;
    EXPECT_EQ(kordex::ReadChangeCount(path_.c_str(), count), kordex::kDone);
    return count;
  }
  // The id of the record with that last name in the open book (0 for none).
  static int32_t IdOf(CABDatabase& book, const char* last) {
    int32_t id = 0;
    for (bool more = book.First(1); more; more = book.Next())
      if (std::string(book.GetCurrent()->lastName) == last) id = book.GetCurrent()->id;
    return id;
  }
  // Spoils the stored image of the record with that last name in the book
  // at path (closed), so that reading it fails.
  static void Spoil(const std::string& path, const char* last) {
    CABDatabase book;
    ASSERT_TRUE(book.StartSession(false));
    ASSERT_TRUE(book.OpenFile(path, ""));
    const int32_t id = IdOf(book, last);
    ASSERT_TRUE(book.CloseFile());
    SpoilId(path, id);
  }
  // The same in the book's undo book of a deletion.
  void SpoilUndo(const char* last) {
    CABUndoDatabase undo;
    ASSERT_TRUE(undo.Begin(path_));
    ASSERT_EQ(undo.Inspect().state, CABUndoDatabase::Found::State::kUsable);
    const int32_t id = IdOf(undo, last);
    ASSERT_TRUE(undo.CloseFile());
    SpoilId(UndoPath(), id);
  }
  static void SpoilId(const std::string& path, int32_t id) {
    ASSERT_NE(id, 0);
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &file), SQLITE_OK);
    const std::string sql = "UPDATE records SET image = x'00' WHERE id = " + std::to_string(id);
    EXPECT_EQ(sqlite3_exec(file, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(file);
  }
  std::string UndoPath() const {
    std::string undo;
    CABUndoDatabase::UndoPathFor(path_, undo);
    return undo;
  }

  TempHome home_;
  std::string path_ = home_.Path("Home.AB2");
  CABAddressDatabase db_;
  CBookEdits edits_{db_};
};

TEST_F(BookEditsTest, AddStoresAnAddressWithItsMarksAndTheBufferTakesItsIds) {
  const int32_t first = Add("Avery");
  ASSERT_TRUE(db_.GotoRecord(first));

  // A buffer cleared to zeros (no record kind) is stored as an address all
  // the same, and blank marks make no side record.
  AddrRecBuffer zeroed;
  std::strcpy(zeroed.rec.lastName, "Brook");
  CardMarksRec noMarks{};
  ASSERT_EQ(edits_.Add(zeroed.rec, &noMarks), EditResult::kDone);
  EXPECT_GT(+zeroed.rec.id, first);
  EXPECT_EQ(+zeroed.rec.cardMarksId, -1);
  AddrRecBuffer stored;
  ASSERT_TRUE(db_.LoadRecordInto(zeroed.rec.id, &stored.rec));
  EXPECT_EQ(+stored.rec.kind, kAddressRecordKind);
  EXPECT_EQ(MarkOf(zeroed.rec.id), '-');

  Address marked("Carter", '3');
  ASSERT_EQ(edits_.Add(marked.buffer.rec, &marked.marks), EditResult::kDone);
  EXPECT_NE(+marked.buffer.rec.cardMarksId, -1);
  EXPECT_EQ(MarkOf(marked.buffer.rec.id), '3');

  // The book's current record stays where it was.
  EXPECT_EQ(+db_.GetCurrent()->id, first);
  EXPECT_EQ(BookNames(), (Names{"Avery", "Brook", "Carter"}));
}

TEST_F(BookEditsTest, AddIsRefusedAtTheBooksLimit) {
  FillTo(kMaxBookRecords - 1);
  Add("Last");
  const int64_t before = ChangeCount();
  Address refused("Refused");
  EXPECT_EQ(edits_.Add(refused.buffer.rec), EditResult::kBookFull);
  EXPECT_EQ(db_.GetRecordCount(), kMaxBookRecords);
  EXPECT_EQ(ChangeCount(), before);
}

TEST_F(BookEditsTest, UpdateRewritesTheAddressAndItsMarksAndKeepsTheCurrentRecordInStep) {
  const int32_t id = Add("Avery");
  ASSERT_TRUE(db_.GotoRecord(id));
  Address edited("Zed");
  edited.buffer.rec.id = id;

  // The first marks make a side record; later ones rewrite it.
  edited.marks.marks[CardMarkIndex(0, 1995)] = '1';
  ASSERT_EQ(edits_.Update(edited.buffer.rec, &edited.marks), EditResult::kDone);
  EXPECT_EQ(NameOf(id), "Zed");
  EXPECT_STREQ(db_.GetCurrent()->lastName, "Zed");
  EXPECT_EQ(MarkOf(id), '1');
  const int32_t side = edited.buffer.rec.cardMarksId;
  EXPECT_NE(side, -1);
  edited.marks.marks[CardMarkIndex(0, 1995)] = '2';
  ASSERT_EQ(edits_.Update(edited.buffer.rec, &edited.marks), EditResult::kDone);
  EXPECT_EQ(MarkOf(id), '2');
  AddrRecBuffer stored;
  ASSERT_TRUE(db_.LoadRecordInto(id, &stored.rec));
  EXPECT_EQ(+stored.rec.cardMarksId, side);

  // Without marks the side record is left as it is.
  std::strcpy(edited.buffer.rec.lastName, "Young");
  ASSERT_EQ(edits_.Update(edited.buffer.rec), EditResult::kDone);
  EXPECT_EQ(MarkOf(id), '2');

  // An address that is gone is not made again.
  const int64_t before = ChangeCount();
  edited.buffer.rec.id = id + 1000;
  EXPECT_EQ(edits_.Update(edited.buffer.rec, &edited.marks), EditResult::kNotFound);
  EXPECT_EQ(db_.GetRecordCount(), 1);
  EXPECT_EQ(ChangeCount(), before);
}

TEST_F(BookEditsTest, UpdateEachWritesWhatChangedAndAFailurePartWayWritesNothing) {
  const std::vector<int32_t> ids = {Add("Avery"), Add("Brook"), Add("Carter")};
  auto rename = [](AddrRec& rec) {
    if (rec.lastName[0] == 'B') return false;  // unchanged: not written
    rec.lastName[0] = 'X';
    return true;
  };
  ASSERT_EQ(edits_.UpdateEach(ids, rename), EditResult::kDone);
  EXPECT_EQ(BookNames(), (Names{"Brook", "Xarter", "Xvery"}));

  const int64_t before = ChangeCount();
  auto restore = [](AddrRec& rec) {
    rec.lastName[0] = 'Q';
    return true;
  };
  EXPECT_EQ(edits_.UpdateEach({ids[0], ids[1], ids[2] + 1000, ids[2]}, restore), EditResult::kNotFound);
  EXPECT_EQ(BookNames(), (Names{"Brook", "Xarter", "Xvery"}));
  EXPECT_EQ(ChangeCount(), before);
}

TEST_F(BookEditsTest, DeleteKeepsTheAddressesWholeAndUndoGivesThemBack) {
  const int32_t avery = Add("Avery", '3');
  const int32_t brook = Add("Brook");
  const int32_t carter = Add("Carter");
  ASSERT_TRUE(db_.GotoRecord(avery));

  const EditOutcome deleted = edits_.Delete({avery, avery + 1000, carter});
  ASSERT_EQ(deleted.result, EditResult::kDone);
  EXPECT_EQ(deleted.ids, (std::vector<int32_t>{avery, carter}));  // the one never there is passed over
  EXPECT_EQ(BookNames(), Names{"Brook"});
  // The current record was deleted: going there asks the book.
  EXPECT_FALSE(db_.GotoRecord(avery));
  ASSERT_TRUE(CABUndoDatabase::UndoFileExists(path_));

  const EditOutcome restored = edits_.Undo();
  ASSERT_EQ(restored.result, EditResult::kDone);
  ASSERT_EQ(restored.ids.size(), 2u);
  EXPECT_EQ(BookNames(), (Names{"Avery", "Brook", "Carter"}));
  EXPECT_EQ(NameOf(restored.ids[0]), "Avery");
  EXPECT_EQ(MarkOf(restored.ids[0]), '3');
  AddrRecBuffer back;
  ASSERT_TRUE(db_.LoadRecordInto(restored.ids[0], &back.rec));
  EXPECT_TRUE(IsInGroup(&back.rec, 5));
  EXPECT_FALSE(CABUndoDatabase::UndoFileExists(path_));
  EXPECT_EQ(edits_.Undo().result, EditResult::kFailed);  // nothing left to give back
  EXPECT_EQ(NameOf(brook), "Brook");
}

// A change keeps the address as it was: Undo puts it back, card marks and
// date too, while the book holds it as the change left it; a later edit of
// it, or a later delete, ends that undo.
TEST_F(BookEditsTest, UndoTakesAChangeBackOnlyWhileTheAddressIsAsTheChangeLeftIt) {
  enum class Then { kNothing, kUpdate, kDelete };
  for (const Then then : {Then::kNothing, Then::kUpdate, Then::kDelete}) {
    const int32_t id = Add("Avery");
    const int32_t other = Add("Brook");
    Address changed("");
    ASSERT_TRUE(db_.LoadRecordInto(id, &changed.buffer.rec));
    std::strcpy(changed.buffer.rec.lastName, "Zed");
    ASSERT_EQ(edits_.Change(changed.buffer.rec, &changed.marks), EditResult::kDone);
    // Only the last change is kept.
    changed.buffer.rec.lastName[0] = '\0';
    std::strcpy(changed.buffer.ext.lastModified, "12/16/2026");
    changed.marks.marks[CardMarkIndex(0, 1995)] = '2';
    ASSERT_EQ(edits_.Change(changed.buffer.rec, &changed.marks), EditResult::kDone);
    EXPECT_EQ(NameOf(id), "");
    EXPECT_EQ(MarkOf(id), '2');
    ASSERT_TRUE(CABUndoDatabase::UndoFileExists(path_));
    if (then == Then::kUpdate) {
      std::strcpy(changed.buffer.rec.lastName, "Later");
      ASSERT_EQ(edits_.Update(changed.buffer.rec), EditResult::kDone);
    } else if (then == Then::kDelete) {
      ASSERT_EQ(edits_.Delete({other}).result, EditResult::kDone);
    }

    const EditOutcome undone = edits_.Undo();
    switch (then) {
      case Then::kNothing: {
        ASSERT_EQ(undone.result, EditResult::kDone);
        EXPECT_EQ(undone.ids, std::vector<int32_t>{id});
        EXPECT_EQ(NameOf(id), "Zed");
        AddrRecBuffer back;
        ASSERT_TRUE(db_.LoadRecordInto(id, &back.rec));
        EXPECT_STREQ(back.ext.lastModified, "");
        EXPECT_EQ(MarkOf(id), '0');
        break;
      }
      case Then::kUpdate:
        EXPECT_EQ(undone.result, EditResult::kNotFound);
        EXPECT_EQ(NameOf(id), "Later");
        break;
      case Then::kDelete:
        ASSERT_EQ(undone.result, EditResult::kDone);
        EXPECT_EQ(NameOf(id), "");
        EXPECT_EQ(NameOf(undone.ids.at(0)), "Brook");
        break;
    }
    EXPECT_FALSE(CABUndoDatabase::UndoFileExists(path_)) << static_cast<int>(then);
    ASSERT_EQ(edits_.Delete({id, other, undone.ids.empty() ? other : undone.ids[0]}).result, EditResult::kDone);
    CABUndoDatabase::DeleteUndoFile(path_);
  }
}

TEST_F(BookEditsTest, EachDeleteStartsANewUndoBook) {
  const int32_t avery = Add("Avery");
  const int32_t brook = Add("Brook");
  ASSERT_EQ(edits_.Delete({avery}).result, EditResult::kDone);
  ASSERT_EQ(edits_.Delete({brook}).result, EditResult::kDone);
  const EditOutcome restored = edits_.Undo();
  ASSERT_EQ(restored.result, EditResult::kDone);
  EXPECT_EQ(BookNames(), Names{"Brook"});
}

TEST_F(BookEditsTest, AnUndoCutShortByTheLimitKeepsTheRestForTheNextUndo) {
  const std::vector<int32_t> ids = {Add("Avery"), Add("Brook"), Add("Carter")};
  ASSERT_EQ(edits_.Delete(ids).result, EditResult::kDone);
  FillTo(kMaxBookRecords - 1);

  const EditOutcome first = edits_.Undo();
  EXPECT_EQ(first.result, EditResult::kBookFull);
  ASSERT_EQ(first.ids.size(), 1u);
  EXPECT_EQ(db_.GetRecordCount(), kMaxBookRecords);
  ASSERT_TRUE(CABUndoDatabase::UndoFileExists(path_));

  // Room made (not by a delete, which would start a new undo book), the
  // next Undo gives back the other two, none twice.
  int removed = 0;
  for (bool more = db_.First(1); more && removed < 5; more = db_.Next())
    if (std::string(db_.GetCurrent()->lastName) == "Filler" && db_.DeleteRecord()) ++removed;
  const EditOutcome second = edits_.Undo();
  EXPECT_EQ(second.result, EditResult::kDone);
  EXPECT_EQ(second.ids.size(), 2u);
  EXPECT_FALSE(CABUndoDatabase::UndoFileExists(path_));
  Names names = BookNames();
  names.erase(std::remove(names.begin(), names.end(), "Filler"), names.end());
  EXPECT_EQ(names, (Names{"Avery", "Brook", "Carter"}));
}

TEST_F(BookEditsTest, CopyAndPasteCarryAddressesInNoGroupUntilTheBookIsFull) {
  const std::vector<int32_t> ids = {Add("Avery", '1'), Add("Brook"), Add("Carter")};
  CABClipboardDatabase transfer;
  ASSERT_TRUE(transfer.BeginSession());
  ASSERT_EQ(edits_.Copy({ids[0], ids[1] + 1000, ids[1], ids[2]}, transfer), EditResult::kNotFound);
  ASSERT_EQ(edits_.Delete(ids).result, EditResult::kDone);
  FillTo(kMaxBookRecords - 2);

  ASSERT_TRUE(transfer.OpenOrCreate());
  const EditOutcome pasted = edits_.Paste(transfer);
  transfer.CloseFile();
  EXPECT_EQ(pasted.result, EditResult::kBookFull);
  ASSERT_EQ(pasted.ids.size(), 2u);
  EXPECT_EQ(db_.GetRecordCount(), kMaxBookRecords);
  for (int32_t id : pasted.ids) {
    AddrRecBuffer rec;
    ASSERT_TRUE(db_.LoadRecordInto(id, &rec.rec));
    for (int group = 0; group < kGroupCount; ++group) EXPECT_FALSE(IsInGroup(&rec.rec, group)) << group;
    EXPECT_EQ(MarkOf(id), '-');  // card marks stay with the copied book
  }
  EXPECT_EQ(NameOf(pasted.ids[0]), "Avery");
  EXPECT_EQ(NameOf(pasted.ids[1]), "Brook");
}

// A paste or an undo that meets a record it cannot read adds nothing: the
// addresses added before it are dropped with the batch, and the undo book,
// set aside, keeps all of its addresses.
TEST_F(BookEditsTest, APasteOrUndoThatFailsPartWayLeavesTheBookUnchanged) {
  const std::vector<int32_t> ids = {Add("Avery"), Add("Brook"), Add("Carter")};
  CABClipboardDatabase transfer;
  ASSERT_TRUE(transfer.BeginSession());
  ASSERT_EQ(edits_.Copy(ids, transfer), EditResult::kDone);
  Spoil(transfer.GetTransferPath(), "Brook");
  ASSERT_TRUE(transfer.OpenOrCreate());
  int64_t before = ChangeCount();
  const EditOutcome pasted = edits_.Paste(transfer);
  transfer.CloseFile();
  EXPECT_EQ(pasted.result, EditResult::kFailed);
  EXPECT_TRUE(pasted.ids.empty());
  EXPECT_EQ(db_.GetRecordCount(), 3);
  EXPECT_EQ(ChangeCount(), before);

  ASSERT_EQ(edits_.Delete(ids).result, EditResult::kDone);
  SpoilUndo("Carter");
  before = ChangeCount();
  EditOutcome restored;
  ShownMessage shown;
  ANSWER_PROMPT(restored = edits_.Undo(), AnswerPrompt(shown));
  EXPECT_TRUE(restored.ids.empty());
  EXPECT_EQ(db_.GetRecordCount(), 0);
  EXPECT_EQ(ChangeCount(), before);
  // The undo book is kept whole for the user, under another name.
  EXPECT_FALSE(CABUndoDatabase::UndoFileExists(path_));
  const std::string message = shown.message.utf8_string();
  const size_t kept = message.find(UndoPath() + ".");
  ASSERT_NE(kept, std::string::npos) << message;
  sqlite3* undo = nullptr;
  ASSERT_EQ(sqlite3_open(message.substr(kept, message.find('\n', kept) - kept).c_str(), &undo), SQLITE_OK);
  sqlite3_stmt* count = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(undo, "SELECT COUNT(*) FROM records", -1, &count, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(count, 0), 3);
  sqlite3_finalize(count);
  sqlite3_close(undo);
}

TEST_F(BookEditsTest, AnEditInTheOwnersBatchIsKeptOrDroppedWithIt) {
  {
    CEditBatch batch(db_);
    Add("Dropped");
  }
  EXPECT_TRUE(BookNames().empty());
  CEditBatch batch(db_);
  Add("Kept");
  ASSERT_TRUE(batch.Commit());
  EXPECT_EQ(BookNames(), Names{"Kept"});
}

}  // namespace

// The two undo books of an address book: a change never costs the undo of an
// earlier deletion, Undo takes back the newest edit first, and an undo book
// that cannot be read is kept for the user under a dated name and never
// stands in the way of the other one.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "core/record/Cp1252.h"
#include "core/services/UserPrompts.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABUndoDatabase.h"
#include "core/store/BookEdits.h"
#include "platform/ProgramFolders.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/FileOpenCount.h"
#include "tests/support/FileBytes.h"
#include "tests/support/PermissionsBind.h"
#include "tests/support/TempHome.h"

namespace {

using Kind = CABUndoDatabase::Kind;
using Names = std::vector<std::string>;

std::string UndoPath(const std::string& book, Kind kind) {
  std::string path;
  CABUndoDatabase::UndoPathFor(book, path, kind);
  return path;
}

// The names in the undo folder that start with the undo book's name and are
// not the undo book itself: the places it was set aside to.
std::vector<std::string> SetAsideBeside(const std::string& undoPath) {
  std::vector<std::string> found;
  const std::filesystem::path undo(undoPath);
  for (const auto& entry : std::filesystem::directory_iterator(undo.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name != undo.filename().string() && name.rfind(undo.filename().string(), 0) == 0)
      found.push_back(entry.path().string());
  }
  return found;
}

// A book of three addresses, "Cook" among them, and its record edits.
class UndoBooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.StartSession(true));
    Reset();
  }
  // A new book of Avery, Brook and Cook, without undo books.
  void Reset() {
    if (db_.IsOpen()) {
      ASSERT_TRUE(db_.CloseFile());
    }
    std::filesystem::remove(path_);
    ASSERT_TRUE(CABUndoDatabase::DeleteUndoFile(path_));
    ASSERT_TRUE(db_.CreateFile(path_));
    ids_.clear();
    for (const char* last : {"Avery", "Brook", "Cook"}) ids_.push_back(Add(last));
  }
  void TearDown() override { db_.CloseFile(); }

  int32_t Add(const char* last) {
    AddrRecBuffer address;
    CBookEdits::BlankAddress(address.rec);
    std::strcpy(address.rec.lastName, last);
    std::strcpy(address.ext.lastModified, "1/2/2025");
    EXPECT_EQ(edits_.Add(address.rec), EditResult::kDone);
    return address.rec.id;
  }
  // Changes the last name of the address as the list's editor stores a row:
  // the buffer read from the book, the date stamped anew.
  EditResult ChangeName(int32_t id, const char* last) {
    AddrRecBuffer row;
    EXPECT_TRUE(db_.LoadRecordInto(id, &row.rec));
    std::memset(row.rec.lastName, 0, sizeof row.rec.lastName);
    std::strcpy(row.rec.lastName, last);
    std::strcpy(row.ext.lastModified, "12/16/2026");
    return edits_.Change(row.rec);
  }
  std::vector<std::string> BookNames() {
    std::vector<std::string> names;
    for (bool more = db_.First(1); more; more = db_.Next()) names.emplace_back(db_.GetCurrent()->lastName);
    return names;
  }
  // Cook deleted, then Brook changed to "Bell": both undo books in place.
  void DeleteCookThenChangeBrook() {
    ASSERT_EQ(edits_.Delete({ids_[2]}).result, EditResult::kDone);
    ASSERT_EQ(ChangeName(ids_[1], "Bell"), EditResult::kDone);
    ASSERT_TRUE(CABUndoDatabase::Exists(path_, Kind::kDeletion));
    ASSERT_TRUE(CABUndoDatabase::Exists(path_, Kind::kChange));
  }

  TempHome home_;
  std::string path_ = home_.Path("Home.AB2");
  CABAddressDatabase db_;
  CBookEdits edits_{db_};
  std::vector<int32_t> ids_;
};

// Each row: the edits after Cook's deletion, then what each Undo gives.
TEST_F(UndoBooksTest, UndoTakesBackTheChangeFirstAndThenTheDeletion) {
  struct Case {
    const char* name;
    std::vector<const char*> changes;  // Brook's last name after each change
    std::vector<Names> afterEachUndo;
  };
  const Case cases[] = {
      {"no change", {}, {{"Avery", "Brook", "Cook"}}},
      {"a letter typed and erased", {"Brook"}, {{"Avery", "Brook", "Cook"}}},
      {"a change", {"Bell"}, {{"Avery", "Brook"}, {"Avery", "Brook", "Cook"}}},
      {"two changes: the last is kept", {"Bell", "Bond"}, {{"Avery", "Bell"}, {"Avery", "Bell", "Cook"}}},
      {"a change, then one back as it was", {"Bell", "Brook"}, {{"Avery", "Bell"}, {"Avery", "Bell", "Cook"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const EditOutcome deleted = edits_.Delete({ids_[2]});
    ASSERT_EQ(deleted.result, EditResult::kDone);
    for (const char* last : c.changes) ASSERT_EQ(ChangeName(ids_[1], last), EditResult::kDone);
    EXPECT_EQ(CABUndoDatabase::KeepsChange(path_), c.afterEachUndo.size() == 2);
    for (const Names& expected : c.afterEachUndo) {
      const EditOutcome undone = edits_.Undo();
      ASSERT_EQ(undone.result, EditResult::kDone);
      EXPECT_EQ(BookNames(), expected);
    }
    EXPECT_FALSE(CABUndoDatabase::UndoFileExists(path_));
    EXPECT_EQ(edits_.Undo().result, EditResult::kFailed);  // nothing left to take back
    Reset();
  }
}

// A deletion after a change ends the change's undo: Undo gives back the
// deletion, and nothing older.
TEST_F(UndoBooksTest, ADeletionEndsTheUndoOfAnEarlierChange) {
  ASSERT_EQ(ChangeName(ids_[1], "Bell"), EditResult::kDone);
  ASSERT_EQ(edits_.Delete({ids_[2]}).result, EditResult::kDone);
  EXPECT_FALSE(CABUndoDatabase::KeepsChange(path_));
  ASSERT_EQ(edits_.Undo().result, EditResult::kDone);
  EXPECT_EQ(BookNames(), (Names{"Avery", "Bell", "Cook"}));
  EXPECT_EQ(edits_.Undo().result, EditResult::kFailed);
}

// A deletion of addresses that are all gone already records nothing: the
// undo of the last real deletion stays.
TEST_F(UndoBooksTest, ADeletionThatDeletesNothingKeepsTheLastUndo) {
  ASSERT_EQ(edits_.Delete({ids_[2]}).result, EditResult::kDone);
  ASSERT_EQ(edits_.Delete({ids_[2]}).result, EditResult::kDone);
  ASSERT_EQ(edits_.Undo().result, EditResult::kDone);
  EXPECT_EQ(BookNames(), (Names{"Avery", "Brook", "Cook"}));
}

// An undo book of a change whose change the book does not hold (an undo book
// copied back from elsewhere): Undo passes it over and gives back the
// deletion.
TEST_F(UndoBooksTest, AnUndoBookOfAChangeTheBookNeverTookGivesWay) {
  DeleteCookThenChangeBrook();
  const std::string change = UndoPath(path_, Kind::kChange);
  const std::string kept = home_.Path("kept.UNE");
  std::filesystem::copy_file(change, kept);
  ASSERT_EQ(edits_.Undo().result, EditResult::kDone);  // Brook as it was
  std::filesystem::copy_file(kept, change, std::filesystem::copy_options::overwrite_existing);
  const EditOutcome undone = edits_.Undo();
  ASSERT_EQ(undone.result, EditResult::kDone);
  EXPECT_FALSE(undone.putBack);
  EXPECT_EQ(BookNames(), (Names{"Avery", "Brook", "Cook"}));
  EXPECT_FALSE(CABUndoDatabase::UndoFileExists(path_));
}

// The kinds of damage an undo book may meet, each made at its path.
struct Damage {
  const char* name;
  std::function<void(const std::string&)> make;
};

void EmptyFile(const std::string& path) {
  std::filesystem::remove(path);
  std::ofstream(path).flush();
}

void RandomBytes(const std::string& path) {
  std::filesystem::remove(path);
  std::ofstream out(path, std::ios::binary);
  for (int n = 0; n < 5000; ++n) out.put(static_cast<char>((n * 7919 + 13) % 251));
}

void Folder(const std::string& path) {
  std::filesystem::remove(path);
  std::filesystem::create_directories(path + "/inside");
}

// A book of the engine's format without a single address, as a crash in the
// middle of its first write used to leave.
void EmptyBook(const std::string& path) {
  std::filesystem::remove(path);
  CABDatabase book;
  ASSERT_TRUE(book.StartSession(false));
  ASSERT_TRUE(book.CreateFile(path));
  ASSERT_TRUE(book.CloseFile());
}

// Every address's stored image spoiled, so that none can be read.
void SpoiledRecords(const std::string& path) {
  sqlite3* file = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &file), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(file, "UPDATE records SET image = x'00'", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(file);
}

const Damage kDamages[] = {
    {"an empty file", EmptyFile},     {"random bytes", RandomBytes},          {"a folder", Folder},
    {"a book without addresses", EmptyBook}, {"unreadable addresses", SpoiledRecords},
};

// Undo meets the damaged undo book: it is moved to a dated name (whole, or
// the folder with what it holds), the user is told where and why, and the
// other undo book does its part in the same Undo.
TEST_F(UndoBooksTest, AnUnreadableUndoBookIsSetAsideAndTheOtherOneGoesOn) {
  for (const Kind damaged : {Kind::kChange, Kind::kDeletion}) {
    for (const Damage& damage : kDamages) {
      SCOPED_TRACE(std::string(damage.name) + (damaged == Kind::kChange ? " for a change" : " for a deletion"));
      DeleteCookThenChangeBrook();
      const std::string undoPath = UndoPath(path_, damaged);
      damage.make(undoPath);
      const bool folder = std::filesystem::is_directory(undoPath);
      const auto size = folder ? 0 : std::filesystem::file_size(undoPath);

      if (damaged == Kind::kDeletion) {
        // The newer change goes back first, as ever.
        const EditOutcome change = edits_.Undo();
        ASSERT_EQ(change.result, EditResult::kDone);
        EXPECT_TRUE(change.putBack);
      }
      ShownMessage shown;
      EditOutcome undone;
      ANSWER_PROMPT(undone = edits_.Undo(), AnswerPrompt(shown));
      ASSERT_EQ(undone.result, EditResult::kDone);
      const std::vector<std::string> aside = SetAsideBeside(undoPath);
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_NE(aside[0].find(".damaged"), std::string::npos) << aside[0];
      EXPECT_NE(shown.message.utf8_string().find(undoPath), std::string::npos) << shown.message;
      EXPECT_NE(shown.message.utf8_string().find(aside[0]), std::string::npos) << shown.message;
      if (folder)
        EXPECT_TRUE(std::filesystem::exists(aside[0] + "/inside"));
      else
        EXPECT_EQ(std::filesystem::file_size(aside[0]), size);
      if (damaged == Kind::kChange) {
        // The deletion came back in the same Undo.
        EXPECT_EQ(BookNames(), (Names{"Avery", "Bell", "Cook"}));
      } else {
        EXPECT_TRUE(undone.ids.empty());
        EXPECT_EQ(BookNames(), (Names{"Avery", "Brook"}));
      }
      EXPECT_FALSE(CABUndoDatabase::UndoFileExists(path_));
      std::filesystem::remove_all(aside[0]);
      Reset();
    }
  }
}

// The file at path as written a minute ago.
void Age(const std::string& path) {
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1));
}

// Writes bytes over the file at path where it is (its inode and size kept,
// as a program that rewrites its pages does).
void WriteInPlace(const std::string& path, const std::string& bytes) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Undo's state is asked at every idle time of the windows: undo books not
// written since the last look are not read again in full.
TEST_F(UndoBooksTest, UndoBooksNotWrittenSinceTheLastLookAreNotReadAgain) {
  DeleteCookThenChangeBrook();
  for (const Kind kind : {Kind::kDeletion, Kind::kChange}) Age(UndoPath(path_, kind));
  FileOpenCount opens(std::filesystem::path(UndoPath(path_, Kind::kDeletion)).parent_path());
  for (int look = 0; look < 50; ++look) {
    ASSERT_TRUE(CABUndoDatabase::Exists(path_, Kind::kDeletion));
    ASSERT_TRUE(CABUndoDatabase::Exists(path_, Kind::kChange));
  }
  ASSERT_TRUE(opens.Counting());
  for (const Kind kind : {Kind::kDeletion, Kind::kChange})
    EXPECT_EQ(opens.Opens(std::filesystem::path(UndoPath(path_, kind)).filename()), 1);
}

// What another program does to an undo book after Undo's state was read is
// seen at the next look, even when the file looks a minute old again.
TEST_F(UndoBooksTest, AnUndoBookChangedByAnotherProgramIsSeenAtTheNextLook) {
  struct Case {
    const char* name;
    bool spentBefore;  // the undo book read first is spent, else it holds Cook
    std::function<void(const std::string& path, const std::string& usable, const std::string& spent)> change;
  };
  const auto damaged = [](const Damage& damage) {
    return [&damage](const std::string& path, const std::string&, const std::string&) { damage.make(path); };
  };
  const Case cases[] = {
      {"removed", false, [](const std::string& path, auto&, auto&) { std::filesystem::remove(path); }},
      {"spent in place", false, [](const std::string& path, auto&, const std::string& spent) { WriteInPlace(path, spent); }},
      {"given back in place", true, [](const std::string& path, const std::string& usable, auto&) { WriteInPlace(path, usable); }},
      {"an empty file", true, damaged(kDamages[0])},
      {"random bytes", true, damaged(kDamages[1])},
      {"a folder", true, damaged(kDamages[2])},
      {"an address book", true, damaged(kDamages[3])},
  };
  const std::string undoPath = UndoPath(path_, Kind::kDeletion);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(edits_.Delete({ids_[2]}).result, EditResult::kDone);
    const std::string usable = ReadFileBytes(undoPath);
    ASSERT_EQ(edits_.Undo().result, EditResult::kDone);
    const std::string spent = ReadFileBytes(undoPath);
    ASSERT_EQ(usable.size(), spent.size());
    if (!c.spentBefore) WriteInPlace(undoPath, usable);
    Age(undoPath);
    EXPECT_EQ(CABUndoDatabase::Exists(path_, Kind::kDeletion), !c.spentBefore);
    c.change(undoPath, usable, spent);
    if (std::filesystem::exists(undoPath)) Age(undoPath);
    EXPECT_EQ(CABUndoDatabase::Exists(path_, Kind::kDeletion), c.spentBefore);
    for (const std::string& aside : SetAsideBeside(undoPath)) std::filesystem::remove_all(aside);
    std::filesystem::remove_all(undoPath);
    Reset();
  }
}

// Two writes within one tick of the drive's clock can leave a file's size,
// times and inode as they were: an undo book written a moment ago is read
// in full at each look.
TEST_F(UndoBooksTest, AnUndoBookWrittenAMomentAgoIsReadAtEachLook) {
  const std::string undoPath = UndoPath(path_, Kind::kDeletion);
  ASSERT_EQ(edits_.Delete({ids_[2]}).result, EditResult::kDone);
  const std::string usable = ReadFileBytes(undoPath);
  ASSERT_EQ(edits_.Undo().result, EditResult::kDone);
  const std::string spent = ReadFileBytes(undoPath);
  ASSERT_EQ(usable.size(), spent.size());
  int stale = 0;
  for (int round = 0; round < 20; ++round) {
    WriteInPlace(undoPath, usable);
    stale += CABUndoDatabase::Exists(path_, Kind::kDeletion) ? 0 : 1;
    WriteInPlace(undoPath, spent);
    stale += CABUndoDatabase::Exists(path_, Kind::kDeletion) ? 1 : 0;
  }
  EXPECT_EQ(stale, 0) << "looks that gave the state before the last write, of 40";
}

// Something in an undo book's place that no undo book can replace (a folder)
// is set aside when the next undo book of its kind is made.
TEST_F(UndoBooksTest, AFolderInAnUndoBooksPlaceIsSetAsideForTheNextOne) {
  for (const Kind kind : {Kind::kChange, Kind::kDeletion}) {
    SCOPED_TRACE(kind == Kind::kChange ? "change" : "deletion");
    const std::string undoPath = UndoPath(path_, kind);
    ASSERT_TRUE(CABUndoDatabase::HasFreeSpace());
    Folder(undoPath);
    ShownMessage shown;
    if (kind == Kind::kChange)
      ANSWER_PROMPT(ASSERT_EQ(ChangeName(ids_[1], "Bell"), EditResult::kDone), AnswerPrompt(shown));
    else
      ANSWER_PROMPT(ASSERT_EQ(edits_.Delete({ids_[2]}).result, EditResult::kDone), AnswerPrompt(shown));
    ASSERT_EQ(SetAsideBeside(undoPath).size(), 1u);
    EXPECT_TRUE(std::filesystem::is_regular_file(undoPath));
    EXPECT_NE(shown.message.utf8_string().find(undoPath), std::string::npos) << shown.message;
    ASSERT_EQ(edits_.Undo().result, EditResult::kDone);
    EXPECT_EQ(BookNames(), (Names{"Avery", "Brook", "Cook"}));
    std::filesystem::remove_all(SetAsideBeside(undoPath)[0]);
    Reset();
  }
}

// Every message shown while it lives, answered OK.
class AllMessages : public UserPrompts {
 public:
  AllMessages() : previous_(Install(this)) {}
  ~AllMessages() override { Install(previous_); }
  AllMessages(const AllMessages&) = delete;
  AllMessages& operator=(const AllMessages&) = delete;
  int ShowMessage(const std::string& text, long) override {
    texts.push_back(Cp1252::ToUtf8(text));
    return wxOK;
  }
  void BeginBusy() override {}
  void EndBusy() override {}

  std::vector<std::string> texts;

 private:
  UserPrompts* previous_;
};

// What is wrong with an undo book, as a user without privileges meets it.
struct Unusable {
  const char* name;
  std::function<void(const std::string& undoPath)> make;
  const char* cause;  // in the message that names the undo book
  bool folderReadOnly;  // the undo folder, and so both undo books, cannot be written
};

std::string FolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

// An address book of fifty addresses.
void AddressBook(const std::string& path) {
  std::filesystem::remove(path);
  CABAddressDatabase book;
  ASSERT_TRUE(book.StartSession(true));
  ASSERT_TRUE(book.CreateFile(path));
  CBookEdits edits(book);
  for (int n = 0; n < 50; ++n) {
    AddrRecBuffer address;
    CBookEdits::BlankAddress(address.rec);
    std::snprintf(address.rec.lastName, sizeof address.rec.lastName, "Stranger%02d", n);
    ASSERT_EQ(edits.Add(address.rec), EditResult::kDone);
  }
  ASSERT_TRUE(book.CloseFile());
}

const Unusable kUnusable[] = {
    {"mode 000", [](const std::string& path) { ::chmod(path.c_str(), 0); }, "reading it is not permitted", false},
    {"a read-only file", [](const std::string& path) { ::chmod(path.c_str(), 0400); }, "it is read-only", false},
    {"a read-only folder", [](const std::string& path) { ::chmod(FolderOf(path).c_str(), 0500); },
     "its folder is read-only", true},
    {"random bytes in a read-only folder",
     [](const std::string& path) {
       RandomBytes(path);
       ::chmod(FolderOf(path).c_str(), 0500);
     },
     "damaged", true},
    {"an address book in its place", AddressBook, "another kind of file", false},
};

// An undo book that cannot be used never blocks Undo: it is named with its
// cause (and set aside where it can be moved) and the other undo book goes
// on. Where the undo folder cannot be written neither undo book can be
// given back without coming back again later: both are named, nothing is
// given back and nothing is lost.
TEST_F(UndoBooksTest, AnUndoBookThatCannotBeUsedIsNamedAndNeverBlocksTheOther) {
  for (const Kind damaged : {Kind::kChange, Kind::kDeletion}) {
    for (const Unusable& unusable : kUnusable) {
      SCOPED_TRACE(std::string(unusable.name) + (damaged == Kind::kChange ? " for a change" : " for a deletion"));
      DeleteCookThenChangeBrook();
      const std::string undoPath = UndoPath(path_, damaged);
      unusable.make(undoPath);
      {
        PermissionsBind bound;
        AllMessages shown;
        if (damaged == Kind::kDeletion && !unusable.folderReadOnly) {
          // The newer change goes back first, as ever.
          EXPECT_TRUE(edits_.Undo().putBack);
          EXPECT_TRUE(shown.texts.empty());
        }
        const EditOutcome undone = edits_.Undo();
        EXPECT_EQ(undone.result, EditResult::kDone);
        EXPECT_EQ(shown.texts.size(), unusable.folderReadOnly ? 2u : 1u);
        bool named = false;
        for (const std::string& text : shown.texts)
          named = named || (text.find(undoPath) != std::string::npos && text.find(unusable.cause) != std::string::npos);
        EXPECT_TRUE(named) << (shown.texts.empty() ? "nothing shown" : shown.texts[0]);
        if (unusable.folderReadOnly)
          EXPECT_EQ(BookNames(), (Names{"Avery", "Bell"}));
        else if (damaged == Kind::kChange)
          EXPECT_EQ(BookNames(), (Names{"Avery", "Bell", "Cook"}));  // the deletion came back
        else
          EXPECT_EQ(BookNames(), (Names{"Avery", "Brook"}));  // the change went back before
        // The next Undo gives nothing more back (it names again what is left
        // where it was).
        const EditOutcome next = edits_.Undo();
        EXPECT_EQ(next.result, unusable.folderReadOnly ? EditResult::kDone : EditResult::kFailed);
        EXPECT_TRUE(next.ids.empty());
        EXPECT_EQ(BookNames().size(), unusable.folderReadOnly ? 2u : 3u - (damaged == Kind::kDeletion ? 1u : 0u));
      }
      ::chmod(FolderOf(undoPath).c_str(), 0700);
      for (const Kind kind : {Kind::kChange, Kind::kDeletion}) ::chmod(UndoPath(path_, kind).c_str(), 0600);
      for (const std::string& aside : SetAsideBeside(undoPath)) std::filesystem::remove_all(aside);
      Reset();
    }
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/record/FieldIds.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABClipboardDatabase.h"
#include "core/store/ABUndoDatabase.h"
#include "core/store/BookEdits.h"
#include "platform/ProgramFolders.h"
#include "tests/support/TempHome.h"

namespace {

using Names = std::vector<std::string>;

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

// Address books in a temporary folder, opened through the program's own
// database object, and the walks that read them back.
class WorkBooksTest : public ::testing::Test {
 protected:
  // Creates the book at path with one address per last name; the first
  // address is a member of groups 3 and 70 and has a pager number.
  void MakeBook(const std::string& path, std::initializer_list<const char*> lastNames) {
    CABAddressDatabase book;
    ASSERT_TRUE(book.StartSession(true));
    ASSERT_TRUE(book.CreateFile(path));
    bool first = true;
    for (const char* last : lastNames) {
      ASSERT_TRUE(book.BlankRecord());
      book.SetField(kFieldLastName, last);
      if (first) {
        book.SetGroupMember(3, true);
        book.SetGroupMember(70, true);
        std::strcpy(book.GetCurrent()->ext->pager, "555-0100");
      }
      first = false;
      ASSERT_TRUE(book.AddRecord());
    }
    ASSERT_TRUE(book.CloseFile());
  }

  // The last names of db's records in name order, walked with db's Next.
  static Names Walk(CABDatabase& db) {
    Names names;
    for (bool more = db.First(1); more; more = db.Next()) names.push_back(db.GetCurrent()->lastName);
    return names;
  }

  static Names BookNames(const std::string& path) {
    CABDatabase book;
    EXPECT_TRUE(book.StartSession(false));
    EXPECT_TRUE(book.OpenFile(path, ""));
    Names names = Walk(book);
    book.CloseFile();
    return names;
  }

  // The ids of db's records in name order.
  static std::vector<int32_t> Ids(CABDatabase& db) {
    std::vector<int32_t> ids;
    for (bool more = db.First(1); more; more = db.Next()) ids.push_back(+db.GetCurrent()->id);
    return ids;
  }

  // The last names in the undo book of the book at path.
  static Names UndoNames(const std::string& path) {
    CABUndoDatabase undo;
    EXPECT_TRUE(undo.Begin(path));
    EXPECT_EQ(undo.Inspect().state, CABUndoDatabase::Found::State::kUsable);
    Names names;
    for (bool more = undo.FirstAddress(); more; more = undo.NextAddress()) names.push_back(undo.GetCurrent()->lastName);
    undo.CloseFile();
    return names;
  }

  // Deletes every record of the book at path, keeping them in its undo book
  // as the delete command does.
  static void DeleteAllWithUndo(const std::string& path) {
    CABAddressDatabase book;
    ASSERT_TRUE(book.StartSession(true));
    ASSERT_TRUE(book.OpenFile(path, ""));
    const std::vector<int32_t> ids = Ids(book);
    const EditOutcome deleted = CBookEdits(book).Delete(ids);
    EXPECT_EQ(deleted.result, EditResult::kDone);
    EXPECT_EQ(deleted.ids.size(), ids.size());
    EXPECT_TRUE(book.CloseFile());
  }

  TempHome home_;
};

// ---- Undo books ------------------------------------------------------------------

TEST(UndoPathTest, EveryBookHasAnUndoBookOfItsOwn) {
  TempHome home;
  const std::string folder = ProgramFolders::DataDir() + "undo/";
  // Books named like undo books, books that differ only in their extension
  // or in letter case, and the same name in two folders.
  const std::vector<std::string> books = {"/books/Home",  "/books/Home.UND", "/books/x.UND",   "/books/a.AB2",
                                          "/books/a.XYZ", "/books/A.AB2",    "/other/a.AB2",   "/books/a.AB2.UND",
                                          "Home.AB2",     "/books/My.Home.AB2"};
  std::vector<std::string> undoPaths;
  for (const std::string& book : books) {
    std::string undo;
    ASSERT_TRUE(CABUndoDatabase::UndoPathFor(book, undo)) << book;
    EXPECT_EQ(undo.rfind(folder, 0), 0u) << undo;
    EXPECT_EQ(undo.size(), folder.size() + 16 + 4) << undo;
    EXPECT_EQ(undo.substr(undo.size() - 4), ".UND");
    std::string again;
    CABUndoDatabase::UndoPathFor(book, again);
    EXPECT_EQ(again, undo);  // the same on every call (and run)
    undoPaths.push_back(undo);
  }
  std::sort(undoPaths.begin(), undoPaths.end());
  EXPECT_EQ(std::adjacent_find(undoPaths.begin(), undoPaths.end()), undoPaths.end());

  std::string undo = "unchanged";
  EXPECT_FALSE(CABUndoDatabase::UndoPathFor("", undo));
  EXPECT_EQ(undo, "unchanged");
}

TEST(UndoSpaceTest, NeedsMoreThan51200FreeBytesWithoutOverflow) {
  struct Case {
    uint64_t blocks, blockSize;
    bool enough;
  };
  for (const Case& c : {Case{40000, 1, false}, Case{9, 4096, false}, Case{51200, 1, false}, Case{25, 2048, false},
                        Case{51201, 1, true}, Case{13, 4096, true},
                        Case{uint64_t{1} << 20, 4096, true},          // 4 GB
                        Case{uint64_t{1} << 40, uint64_t{1} << 30, true},  // the product overflows 64 bits
                        Case{100000, 0, false}}) {
    EXPECT_EQ(CABUndoDatabase::IsEnoughSpace(c.blocks, c.blockSize), c.enough) << c.blocks << " x " << c.blockSize;
  }
}

TEST_F(WorkBooksTest, UndoPutsTheLastDeletionBack) {
  const std::string path = home_.Path("Home.AB2");
  MakeBook(path, {"Avery", "Brook", "Carter"});
  EXPECT_FALSE(CABUndoDatabase::UndoFileExists(path));
  DeleteAllWithUndo(path);
  EXPECT_TRUE(BookNames(path).empty());
  ASSERT_TRUE(CABUndoDatabase::UndoFileExists(path));

  {
    CABUndoDatabase undo;
    ASSERT_TRUE(undo.Begin(path));
    EXPECT_FALSE(undo.Begin(path));  // one session per object
  }

  // Undo: every address of the undo book back into the book, then the undo
  // book removed.
  CABAddressDatabase book;
  ASSERT_TRUE(book.StartSession(true));
  ASSERT_TRUE(book.OpenFile(path, ""));
  const EditOutcome restored = CBookEdits(book).Undo();
  EXPECT_EQ(restored.result, EditResult::kDone);
  EXPECT_EQ(restored.ids.size(), 3u);
  EXPECT_FALSE(CABUndoDatabase::UndoFileExists(path));
  EXPECT_TRUE(CABUndoDatabase::DeleteUndoFile(path));  // nothing left to delete

  EXPECT_EQ(Walk(book), (Names{"Avery", "Brook", "Carter"}));
  // The restored record keeps its extension and its groups.
  ASSERT_TRUE(book.First(1));
  EXPECT_STREQ(book.GetCurrent()->ext->pager, "555-0100");
  EXPECT_EQ(book.IsGroupMember(3), 1);
  EXPECT_TRUE(book.CloseFile());
}

TEST_F(WorkBooksTest, EachDeletionStartsANewUndoBook) {
  const std::string path = home_.Path("Home.AB2");
  MakeBook(path, {"Avery", "Brook"});
  DeleteAllWithUndo(path);
  std::filesystem::remove(path);
  MakeBook(path, {"Dale"});
  DeleteAllWithUndo(path);
  EXPECT_EQ(UndoNames(path), (Names{"Dale"}));
}

TEST_F(WorkBooksTest, UndoBooksNeverReplaceAnotherBook) {
  // A book named "x.UND" beside "x": a deletion in "x" keeps "x.UND", and a
  // deletion in "x.UND" keeps "x.UND" itself. No undo book lands beside them.
  const std::string plain = home_.Path("x");
  const std::string undoLike = home_.Path("x.UND");
  MakeBook(plain, {"Plain"});
  MakeBook(undoLike, {"Kept", "Other"});
  DeleteAllWithUndo(plain);
  EXPECT_EQ(BookNames(undoLike), (Names{"Kept", "Other"}));
  EXPECT_FALSE(Exists(undoLike + ".UND"));

  DeleteAllWithUndo(undoLike);
  EXPECT_TRUE(BookNames(undoLike).empty());
  EXPECT_EQ(UndoNames(undoLike), (Names{"Kept", "Other"}));

  // "a.AB2" and "a.XYZ" keep their own undo books.
  MakeBook(home_.Path("a.AB2"), {"FromAB2"});
  MakeBook(home_.Path("a.XYZ"), {"FromXYZ"});
  DeleteAllWithUndo(home_.Path("a.AB2"));
  DeleteAllWithUndo(home_.Path("a.XYZ"));
  EXPECT_EQ(UndoNames(home_.Path("a.AB2")), (Names{"FromAB2"}));
  EXPECT_EQ(UndoNames(home_.Path("a.XYZ")), (Names{"FromXYZ"}));
}

TEST_F(WorkBooksTest, UndoWalksSkipRecordsThatAreNoAddresses) {
  CABUndoDatabase undo;
  ASSERT_TRUE(undo.Begin(home_.Path("Home.AB2")));
  ASSERT_TRUE(undo.OpenOrCreate());
  AddrRecExt ext{};
  for (const auto& [last, kind] : {std::pair{"Avery", 1}, {"Brook", 2}, {"Carter", 1}, {"Dale", 3}}) {
    AddrRec rec{};
    rec.ext = &ext;
    rec.kind = static_cast<uint16_t>(kind);
    std::strcpy(rec.lastName, last);
    ASSERT_TRUE(undo.AddRecordFrom(&rec));
  }
  EXPECT_EQ(Walk(undo), (Names{"Avery", "Carter"}));
  undo.CloseFile();
}

TEST_F(WorkBooksTest, UndoNeedsAnUndoBook) {
  EXPECT_TRUE(CABUndoDatabase::HasFreeSpace());
  CABUndoDatabase undo;
  ASSERT_TRUE(undo.Begin(home_.Path("Home.AB2")));
  EXPECT_EQ(undo.Inspect().state, CABUndoDatabase::Found::State::kNone);  // no deletion yet
}

// ---- The transfer book -----------------------------------------------------------

TEST_F(WorkBooksTest, TransferBookLivesInTheDataFolder) {
  CABClipboardDatabase transfer;
  EXPECT_EQ(transfer.GetWorkPath(), ProgramFolders::DataDir() + "kelvor.CLP");
  EXPECT_FALSE(transfer.DeleteTransferFile());  // none yet
  ASSERT_TRUE(transfer.BeginSession());
  EXPECT_FALSE(transfer.BeginSession());
  ASSERT_TRUE(transfer.OpenOrCreate());  // created
  EXPECT_TRUE(transfer.CloseFile());
  ASSERT_TRUE(transfer.OpenOrCreate());  // opened
  EXPECT_TRUE(transfer.CloseFile());
  EXPECT_TRUE(transfer.DeleteTransferFile());
  EXPECT_FALSE(Exists(transfer.GetWorkPath()));
}

TEST_F(WorkBooksTest, PastedRecordsBelongToNoGroup) {
  const std::string source = home_.Path("Source.AB2");
  const std::string target = home_.Path("Target.AB2");
  MakeBook(source, {"Avery", "Brook"});
  MakeBook(target, {"Zeller"});

  {  // Copy: every record of the source into a fresh transfer book.
    CABAddressDatabase book;
    ASSERT_TRUE(book.StartSession(true));
    ASSERT_TRUE(book.OpenFile(source, ""));
    CABClipboardDatabase transfer;
    ASSERT_TRUE(transfer.BeginSession());
    EXPECT_EQ(CBookEdits(book).Copy(Ids(book), transfer), EditResult::kDone);
    book.CloseFile();
  }
  {  // Paste: every address of the transfer book into the target.
    CABAddressDatabase book;
    ASSERT_TRUE(book.StartSession(true));
    ASSERT_TRUE(book.OpenFile(target, ""));
    CABClipboardDatabase transfer;
    ASSERT_TRUE(transfer.BeginSession());
    ASSERT_TRUE(transfer.OpenOrCreate());
    const EditOutcome pasted = CBookEdits(book).Paste(transfer);
    EXPECT_EQ(pasted.result, EditResult::kDone);
    EXPECT_EQ(pasted.ids.size(), 2u);
    transfer.CloseFile();

    EXPECT_EQ(Walk(book), (Names{"Avery", "Brook", "Zeller"}));
    for (bool more = book.First(1); more; more = book.Next()) {
      if (std::string(book.GetCurrent()->lastName) == "Zeller") continue;  // the target's own
      for (int group = 0; group < kGroupCount; ++group) EXPECT_EQ(book.IsGroupMember(group), 0) << group;
    }
    ASSERT_TRUE(book.First(1));
    EXPECT_STREQ(book.GetCurrent()->ext->pager, "555-0100");
    book.CloseFile();
  }
  // The source keeps its groups.
  CABDatabase book;
  ASSERT_TRUE(book.StartSession(false));
  ASSERT_TRUE(book.OpenFile(source, ""));
  ASSERT_TRUE(book.First(1));
  EXPECT_EQ(book.IsGroupMember(70), 1);
  book.CloseFile();
}

}  // namespace

// Backup sets written to and read from folders: the pieces' bytes, sets
// split when the volume fills, and sets whose pieces are damaged, missing,
// out of place or from another set.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <utility>

#include "exchange/backup/BackupLayout.h"
#include "exchange/backup/BackupSetReader.h"
#include "exchange/backup/BackupSetWriter.h"
#include "kordex/Kordex32.h"
#include "kordex/KordexBook.h"
#include "platform/durable/DurableFile.h"
#include "tests/exchange/backup/BackupTestKit.h"
#include "tests/exchange/backup/BookLikeFile.h"

namespace {

using namespace std::string_literals;

// Free space as the test says: queued answers first, then a standing one.
class CScriptedSpace : public IVolumeSpace {
 public:
  // Answers are used up one per call and the path is ignored, so a queue lists them in the order
  // the code under test asks. nullopt stands for a volume whose free space cannot be read.
  std::optional<uint64_t> FreeBytes(const std::string&) override {
    if (answers.empty()) return standing;
    const std::optional<uint64_t> answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::deque<std::optional<uint64_t>> answers;
  std::optional<uint64_t> standing = 1'000'000'000;
};

using DiskRequest = std::pair<int, BackupError>;

class CScriptedBackupPrompt : public IBackupDiskPrompt {
 public:
  bool InsertBackupDisk(int pieceNumber, BackupError reason) override {
    requests.emplace_back(pieceNumber, reason);
    return answer(pieceNumber);
  }
  std::vector<DiskRequest> requests;
  // Refusing is the default, so a request the test did not plan for ends the backup with
  // kCancelled.
  std::function<bool(int)> answer = [](int) { return false; };
};

class CScriptedRestorePrompt : public IRestoreDiskPrompt {
 public:
  // The request is recorded before answer runs, so a refused one is seen too, and answer may put
  // the wanted piece in place before it returns true.
  bool InsertRestoreDisk(int pieceNumber, BackupError reason) override {
    requests.emplace_back(pieceNumber, reason);
    return answer(pieceNumber);
  }
  std::vector<DiskRequest> requests;
  std::function<bool(int)> answer = [](int) { return false; };
};

class CRecordedMeter : public IBackupProgress {
 public:
  void SetMeter(int percent) override { positions.push_back(percent); }
  std::vector<int> positions;
};

std::string Tail(const Bytes& bytes, size_t size) {
  return std::string(bytes.end() - static_cast<ptrdiff_t>(size), bytes.end());
}

std::string Head(const Bytes& bytes, size_t size) {
  return std::string(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(size));
}

// Overwrites in place and never grows the piece, so offset plus the field's length may not pass
// the end. Nothing behind the field moves, which keeps the other offsets valid.
void Put(Bytes& bytes, size_t offset, const std::string& field) {
  std::copy(field.begin(), field.end(), bytes.begin() + static_cast<ptrdiff_t>(offset));
}

// The ASSERT leaves this helper when no position was recorded, which keeps front() and back() off
// an empty vector. Equal neighbours pass: 0, 40, 40, 100 is a valid run.
void ExpectMeterRuns(const std::vector<int>& positions) {
  ASSERT_FALSE(positions.empty());
  EXPECT_EQ(positions.front(), 0);
  EXPECT_EQ(positions.back(), 100);
  EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
}

// Pieces of a set made by hand from a stream: piece 1 with the current
// head, then pieces holding the given numbers of stream bytes.
std::vector<Bytes> HandMadeSet(const Bytes& stream, const std::string& name, const std::vector<size_t>& dataSizes) {
  // The sizes may not add up to more than the stream holds. If they add up to less, the length
  // field still gives the whole stream, and the set does not match its own length.
  const std::string nameField = CBackupLayout::NameField(name, 260);
  std::vector<Bytes> pieces;
  size_t at = 0;
  const int count = static_cast<int>(dataSizes.size());
  for (int number = 1; number <= count; ++number) {
    std::string head = std::string(CBackupLayout::kSignature);
    if (number == 1) {
      // The head of piece 1 is 6 + 260 + 3 + 260 + 10 = 539 bytes, which gives the offsets used
      // below: second name at 269, length at 529, data at 539.
      head += nameField + CBackupLayout::PieceNumberField(1) + nameField + CBackupLayout::LengthField(stream.size());
    } else {
      head += CBackupLayout::PieceNumberField(number);
    }
    Bytes piece = BytesOf(head);
    piece.insert(piece.end(), stream.begin() + static_cast<ptrdiff_t>(at),
                 stream.begin() + static_cast<ptrdiff_t>(at + dataSizes[number - 1]));
    at += dataSizes[number - 1];
    // Of three pieces, the first ends in "2\0 ", the second in "3\0 " and the last in "*KLV4*3\0
    // ": an earlier tail names the piece that follows, the last one repeats its own number behind
    // the signature.
    const std::string tail = number == count
                                 ? std::string(CBackupLayout::kSignature) + CBackupLayout::PieceNumberField(count)
                                 : CBackupLayout::PieceNumberField(number + 1);
    const Bytes tailBytes = BytesOf(tail);
    piece.insert(piece.end(), tailBytes.begin(), tailBytes.end());
    pieces.push_back(piece);
  }
  return pieces;
}

// Backup writes the file at bookPath_ as a set in one folder, and Restore expands a set into
// another. Both read the members when they are called, so a test changes paths, answers and space
// first, and a new book_ must also be written to bookPath_.
class BackupSetTest : public ::testing::Test {
 protected:
  BackupSetTest() {
    std::filesystem::create_directory(folder_ / "set");
    std::filesystem::create_directory(folder_ / "out");
    WriteWholeFile(bookPath_, book_);
  }

  BackupError Backup() {
    CBackupSetWriter writer(space_, backupPrompt_, &backupMeter_);
    BackupError error = writer.CreateFirstPiece(base_);
    if (error == BackupError::kOk) error = writer.BackupFile(bookPath_);
    pieceCount_ = writer.PieceCount();
    return error;
  }

  // An error from Open is returned as it is and RestoreInto is not reached, so a test sees one
  // code whichever step refused the set.
  BackupError Restore(const std::string& piecePath) {
    CBackupSetReader reader(restorePrompt_, &restoreMeter_, space_, bookCheck_);
    BackupError error = reader.Open(piecePath);
    if (error == BackupError::kOk) error = reader.RestoreInto(folder_ / "out");
    return error;
  }

  Bytes Piece(int number) const { return ReadWholeFile(CBackupLayout::PieceName(base_, number)); }
  void PutPiece(int number, const Bytes& bytes) const { WriteWholeFile(CBackupLayout::PieceName(base_, number), bytes); }
  void PutSet(const std::vector<Bytes>& pieces) const {
    for (size_t i = 0; i < pieces.size(); ++i) PutPiece(static_cast<int>(i) + 1, pieces[i]);
  }
  std::set<std::string> OutNames() const { return FileNamesIn(folder_ / "out"); }
  std::set<std::string> SetNames() const { return FileNamesIn(folder_ / "set"); }

  // Declared first because the paths below are built from it; it is also destroyed last.
  CTempFolder folder_;
  Bytes book_ = MakeBookLikeFile(60000);
  std::string bookPath_ = folder_ / "Book.AB2";
  std::string base_ = folder_ / "set/ABBACK";
  std::string piece1_ = base_ + ".001";
  CScriptedSpace space_;
  CScriptedBackupPrompt backupPrompt_;
  CScriptedRestorePrompt restorePrompt_;
  CRecordedMeter backupMeter_;
  CRecordedMeter restoreMeter_;
  CScriptedBookCheck bookCheck_;
  int pieceCount_ = 0;
};

TEST_F(BackupSetTest, WritesASinglePieceSetByteForByte) {
  book_ = BytesOf("abc");
  WriteWholeFile(bookPath_, book_);
  ASSERT_EQ(Backup(), BackupError::kOk);
  const std::string name = CBackupLayout::NameField("Book.AB2", 260);
  // The s suffix covers both adjacent literals, so the zero byte in the size 00 03 is kept. They
  // are split because \x takes in all the hex digits that follow, and a, b and c are hex digits.
  const std::string expected = "*KLV4*"s + name + "1\0 "s + name + "9\0       \0"s +
                               "\xFE\x7F\xFE\xFF\x00\x03" "abc"s + "*KLV4*1\0 "s;
  const Bytes piece = Piece(1);
  EXPECT_EQ(std::string(piece.begin(), piece.end()), expected);
  // 548 is the head of 539 plus the last tail of 9. The stream is 9 bytes too: 4 of table, 2 of
  // size and abc.
  EXPECT_EQ(piece.size(), 548u + 9u);
  EXPECT_EQ(pieceCount_, 1);
  EXPECT_EQ(SetNames(), std::set<std::string>({"ABBACK.001"}));
}

TEST_F(BackupSetTest, RoundTripsABookLikeFile) {
  book_ = MakeBookLikeFile(1'000'000);
  WriteWholeFile(bookPath_, book_);
  ASSERT_EQ(Backup(), BackupError::kOk);
  ASSERT_EQ(Restore(piece1_), BackupError::kOk);
  EXPECT_EQ(ReadWholeFile(folder_ / "out/Book.AB2"), book_);
  EXPECT_EQ(OutNames(), std::set<std::string>({"Book.AB2"}));
  ExpectMeterRuns(backupMeter_.positions);
  ExpectMeterRuns(restoreMeter_.positions);
  EXPECT_GT(backupMeter_.positions.size(), 50u);
}

TEST_F(BackupSetTest, RoundTripsAnEmptyBook) {
  book_.clear();
  WriteWholeFile(bookPath_, book_);
  ASSERT_EQ(Backup(), BackupError::kOk);
  // An empty book still gives one block: 4 table bytes and a size of 00 00.
  EXPECT_EQ(Piece(1).size(), 548u + 6u);
  ASSERT_EQ(Restore(piece1_), BackupError::kOk);
  EXPECT_EQ(ReadWholeFile(folder_ / "out/Book.AB2"), Bytes());
}

TEST_F(BackupSetTest, SplitsTheSetWhenTheVolumeFills) {
  // Room to start, 2000 bytes when the data is written, then a full disk
  // until the user has put in another.
  space_.answers = {1'000'000, 2000, 100};
  // The queue is empty by now, so the next question gets this new standing value and the writer
  // goes on with piece 2.
  backupPrompt_.answer = [this](int) {
    space_.standing = 1'000'000'000;
    return true;
  };
  ASSERT_EQ(Backup(), BackupError::kOk);
  EXPECT_EQ(pieceCount_, 2);
  EXPECT_EQ(backupPrompt_.requests, std::vector<DiskRequest>({{2, BackupError::kDiskFull}}));
  const Bytes first = Piece(1);
  const Bytes second = Piece(2);
  // The 2000 free bytes are filled exactly, with 1997 of data and the 3-byte tail, so room for the
  // tail has to be set aside before data goes in.
  EXPECT_EQ(first.size(), 539u + 1997u + 3u);
  EXPECT_EQ(Tail(first, 3), "2\0 "s);
  EXPECT_EQ(Head(second, 9), "*KLV4*2\0 "s);
  EXPECT_EQ(Tail(second, 9), "*KLV4*2\0 "s);
  const uint64_t length = *CBackupLayout::ParseNumber(std::string(first.begin() + 529, first.begin() + 539));
  // Piece 2 has 9 bytes of head and 9 of tail; the rest of it plus the 1997 bytes must be the
  // whole stream.
  EXPECT_EQ(1997u + second.size() - 18u, length);
  ASSERT_EQ(Restore(piece1_), BackupError::kOk);
  EXPECT_EQ(ReadWholeFile(folder_ / "out/Book.AB2"), book_);
  EXPECT_TRUE(restorePrompt_.requests.empty());
}

TEST_F(BackupSetTest, PutsNoDataIntoAPieceWithoutRoomForItsTail) {
  // Three free bytes hold the tail and nothing else, so piece 1 is closed with no data. The next
  // question gets the large standing value, so piece 2 starts without a request.
  space_.answers = {1'000'000, 3};
  ASSERT_EQ(Backup(), BackupError::kOk);
  EXPECT_EQ(Piece(1).size(), 539u + 3u);
  EXPECT_TRUE(backupPrompt_.requests.empty());
  ASSERT_EQ(Restore(piece1_), BackupError::kOk);
  EXPECT_EQ(ReadWholeFile(folder_ / "out/Book.AB2"), book_);
}

TEST_F(BackupSetTest, AsksAgainWhileTheFreeSpaceCannotBeRead) {
  // A new look at the space follows each request: nullopt, then 10 bytes, still too few, then the
  // standing value, which lets piece 2 start.
  space_.answers = {1'000'000, 2000, std::nullopt, 10};
  backupPrompt_.answer = [](int) { return true; };
  ASSERT_EQ(Backup(), BackupError::kOk);
  EXPECT_EQ(backupPrompt_.requests,
            std::vector<DiskRequest>({{2, BackupError::kFreeSpaceUnreadable}, {2, BackupError::kDiskFull}}));
}

TEST_F(BackupSetTest, CancelAtTheDiskRequestEndsTheBackup) {
  space_.answers = {1'000'000, 2000};
  space_.standing = 0;
  EXPECT_EQ(Backup(), BackupError::kCancelled);
  // Piece 1 was finished before the disk was asked for; nothing else is left.
  EXPECT_EQ(SetNames(), std::set<std::string>({"ABBACK.001"}));
}

TEST_F(BackupSetTest, RefusesATargetWithoutRoomAndLeavesNoPiece) {
  const std::pair<std::optional<uint64_t>, BackupError> cases[] = {
      {1024, BackupError::kTargetTooSmall},
      {0, BackupError::kTargetTooSmall},
      {std::nullopt, BackupError::kFreeSpaceUnreadable},
  };
  for (const auto& [free, error] : cases) {
    // One answer per case is enough, as the first piece is refused on it. 1024 free bytes are too
    // few and 1025 are enough, so the target needs more than 1024.
    space_.answers = {free};
    EXPECT_EQ(Backup(), error);
    EXPECT_TRUE(SetNames().empty());
  }
  space_.answers = {1025};
  EXPECT_EQ(Backup(), BackupError::kOk);
}

TEST_F(BackupSetTest, FailsWithoutTheBookOrATarget) {
  std::filesystem::remove(bookPath_);
  // The first piece is created before the book is read, so the failed backup has to take that
  // piece away again. Without the target folder, creation fails first and the missing book is not
  // what gets reported.
  EXPECT_EQ(Backup(), BackupError::kSourceMissing);
  EXPECT_TRUE(SetNames().empty());
  base_ = folder_ / "no-such-folder/ABBACK";
  EXPECT_EQ(Backup(), BackupError::kCannotCreate);
}

TEST_F(BackupSetTest, ReplacesTheExistingBookOnlyWhenTheRestoreSucceeds) {
  ASSERT_EQ(Backup(), BackupError::kOk);
  const Bytes old = BytesOf("OLD BOOK");
  WriteWholeFile(folder_ / "out/Book.AB2", old);
  Bytes damaged = Piece(1);
  // Head, length and tail stay right, so the fault shows up while the stream is expanded, when a
  // restore writing straight over the old book would already have spoiled it.
  damaged[539] = 0xFF;  // the first run byte of the stream
  PutPiece(1, damaged);
  EXPECT_EQ(Restore(piece1_), BackupError::kBadPairTable);
  EXPECT_EQ(ReadWholeFile(folder_ / "out/Book.AB2"), old);
  EXPECT_EQ(OutNames(), std::set<std::string>({"Book.AB2"}));
  ASSERT_EQ(Backup(), BackupError::kOk);
  ASSERT_EQ(Restore(piece1_), BackupError::kOk);
  EXPECT_EQ(ReadWholeFile(folder_ / "out/Book.AB2"), book_);
}

TEST_F(BackupSetTest, RestoresUnderTheFileNameWithoutItsFolders) {
  ASSERT_EQ(Backup(), BackupError::kOk);
  Bytes piece = Piece(1);
  // Offset 269 is the second name field. The one at 6 keeps Book.AB2, so the result also shows
  // which of the two names the restored file.
  Put(piece, 269, CBackupLayout::NameField("../../evil.AB2", 260));
  PutPiece(1, piece);
  CBackupSetReader reader(restorePrompt_, nullptr, space_, bookCheck_);
  ASSERT_EQ(reader.Open(piece1_), BackupError::kOk);
  EXPECT_EQ(reader.BookName(), "evil.AB2");
  ASSERT_EQ(reader.RestoreInto(folder_ / "out"), BackupError::kOk);
  EXPECT_EQ(OutNames(), std::set<std::string>({"evil.AB2"}));
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() + "/evil.AB2"));
}

TEST_F(BackupSetTest, RestoresTheEarlierLayout) {
  const Bytes stream = Compressed(BytesOf("an earlier book"));
  // This head is 154 bytes: a 15-byte name at 129, the length at 144 and the data right behind it.
  // The bytes between the signature and the name stay zero, with no piece number among them.
  Bytes piece(154, 0);
  Put(piece, 0, "*KLV4*");
  Put(piece, 129, CBackupLayout::NameField("OLDBOOK.AB2", 15));
  Put(piece, 144, CBackupLayout::LengthField(stream.size()));
  piece.insert(piece.end(), stream.begin(), stream.end());
  const Bytes tail = BytesOf("*KLV4*1\0 "s);
  piece.insert(piece.end(), tail.begin(), tail.end());
  PutPiece(1, piece);
  ASSERT_EQ(Restore(piece1_), BackupError::kOk);
  EXPECT_EQ(ReadWholeFile(folder_ / "out/OLDBOOK.AB2"), BytesOf("an earlier book"));
}

// A set may hold a file of any name; only an address book's name is
// restored, never one of the program's own files. The set is refused when it
// is opened, before anything is asked or written.
TEST_F(BackupSetTest, RestoresOnlyFilesNamedAsAddressBooks) {
  const Bytes stream = Compressed(BytesOf("[Fonts]\nList=Arial\n"));
  // The scripted book check accepts any file, so the name alone decides here. Family.AB2.txt shows
  // that the last extension counts, and .AB2 that something must come before the dot.
  const char* const refused[] = {"ab6.cfg", "print60.dat", "ABREMIND.FIL", "PHONELOG.FIL", "kelvor.CLP",
                                 "Family.UND", "Family.AB2.txt", ".AB2", ".kelvor-tmp-Family.AB2.x1y2z3w4"};
  for (const char* name : refused) {
    SCOPED_TRACE(name);
    PutSet(HandMadeSet(stream, name, {stream.size()}));
    CBackupSetReader reader(restorePrompt_, nullptr, space_, bookCheck_);
    EXPECT_EQ(reader.Open(piece1_), BackupError::kNotABookName);
    EXPECT_EQ(reader.BookName(), name);
  }
  for (const char* name : {"Family.AB2", "family.ab2", "Old Friends.Ab2"}) {
    SCOPED_TRACE(name);
    PutSet(HandMadeSet(stream, name, {stream.size()}));
    EXPECT_EQ(Restore(piece1_), BackupError::kOk);
  }
  // Family.AB2 and family.ab2 are expected as two files, so the temporary folder must tell upper
  // from lower case.
  EXPECT_EQ(OutNames(), (std::set<std::string>{"Family.AB2", "family.ab2", "Old Friends.Ab2"}));
}

// A block of 35 bytes that expands to 5000 (pair codes nested twelve deep):
// literals 0-243, code 244 = 245 245, ..., code 254 = 255 255, code 255 =
// 'a' 'a'; the packed bytes 244, 247, 248, 249 and 253 give 4096 + 512 + 256
// + 128 + 8 bytes.
Bytes DenseBlock() {
  // Run byte 254 skips 254 - 127 = 127 codes and is followed by the entry for 127, a literal. 243
  // skips 116, from 128 to 244, whose entry is the pair 245 245. 10 then announces 11 entries, for
  // codes 245 to 255.
  Bytes block = {254, 127, 243, 245, 245, 10};
  for (int code = 245; code < 255; ++code) block.insert(block.end(), {uint8_t(code + 1), uint8_t(code + 1)});
  // The size 00 05 counts packed bytes, not expanded ones. Code c gives 2 to the power 256 - c
  // bytes: 2 for 255, 8 for 253, 4096 for 244.
  block.insert(block.end(), {'a', 'a', 0x00, 0x05, 244, 247, 248, 249, 253});
  return block;
}

// A set that expands to more than an address book can hold is refused
// without a byte written, however small the set; so is a book the folder
// has no room for.
TEST_F(BackupSetTest, RefusesBooksLargerThanAnAddressBookOrTheFreeRoom) {
  ASSERT_EQ(Expanded(DenseBlock()).bytes, Bytes(5000, 'a'));
  Bytes bomb;
  // Dividing and adding one gives the smallest number of 5000-byte blocks that passes the limit,
  // also when the limit is a multiple of 5000.
  const uint64_t blocks = CBackupSetReader::kLargestBook / 5000 + 1;
  for (uint64_t i = 0; i < blocks; ++i) {
    const Bytes block = DenseBlock();
    bomb.insert(bomb.end(), block.begin(), block.end());
  }
  PutSet(HandMadeSet(bomb, "Big.AB2", {bomb.size()}));
  EXPECT_EQ(Restore(piece1_), BackupError::kBookTooLarge);
  EXPECT_TRUE(OutNames().empty());
  EXPECT_TRUE(bookCheck_.checked.empty());

  ASSERT_EQ(Backup(), BackupError::kOk);
  // The folder needs more free bytes than the book has: 60000 are refused, 60001 are enough. The
  // case that succeeds stands last and leaves the one file expected below.
  const std::pair<std::optional<uint64_t>, BackupError> rooms[] = {
      {book_.size(), BackupError::kNoRoomToRestore},
      {std::nullopt, BackupError::kFreeSpaceUnreadable},
      {book_.size() + 1, BackupError::kOk},
  };
  for (const auto& [room, error] : rooms) {
    space_.standing = room;
    EXPECT_EQ(Restore(piece1_), error);
  }
  EXPECT_EQ(OutNames(), std::set<std::string>{"Book.AB2"});
}

// The expanded file takes the book's place only when it is an address book;
// the check sees the whole file under its temporary name.
TEST_F(BackupSetTest, ReplacesTheBookOnlyWithAnAddressBook) {
  ASSERT_EQ(Backup(), BackupError::kOk);
  WriteWholeFile(folder_ / "out/Book.AB2", BytesOf("OLD BOOK"));
  bookCheck_.answer = false;
  EXPECT_EQ(Restore(piece1_), BackupError::kNotAnAddressBook);
  EXPECT_EQ(ReadWholeFile(folder_ / "out/Book.AB2"), BytesOf("OLD BOOK"));
  EXPECT_EQ(OutNames(), std::set<std::string>{"Book.AB2"});
  ASSERT_EQ(bookCheck_.checked.size(), 1u);
  EXPECT_TRUE(CDurableFile::IsTemporaryName(std::filesystem::path(bookCheck_.checked[0]).filename().string()));
}

// The engine's check: a book it made is restored; bytes that are no book of
// the engine, named as one, are not.
TEST_F(BackupSetTest, TheEnginesCheckTakesOnlyItsOwnBooks) {
  CEngineBookCheck engine;
  bookPath_ = folder_ / "Real.AB2";
  ASSERT_EQ(KordexBook::Create(bookPath_), kordex::kDone);
  ASSERT_EQ(Backup(), BackupError::kOk);
  CBackupSetReader reader(restorePrompt_, nullptr, space_, engine);
  ASSERT_EQ(reader.Open(piece1_), BackupError::kOk);
  EXPECT_EQ(reader.RestoreInto(folder_ / "out"), BackupError::kOk);
  EXPECT_EQ(ReadWholeFile(folder_ / "out/Real.AB2"), ReadWholeFile(bookPath_));

  bookPath_ = folder_ / "Fake.AB2";
  // These bytes have the shape of an address book but were not made by the engine. The name passes
  // Open; the engine's check in RestoreInto turns the file down, and Real.AB2 from before must
  // stay.
  WriteWholeFile(bookPath_, book_);
  ASSERT_EQ(Backup(), BackupError::kOk);
  CBackupSetReader second(restorePrompt_, nullptr, space_, engine);
  ASSERT_EQ(second.Open(piece1_), BackupError::kOk);
  EXPECT_EQ(second.RestoreInto(folder_ / "out"), BackupError::kNotAnAddressBook);
  EXPECT_EQ(OutNames(), std::set<std::string>{"Real.AB2"});
}

// A restore ended by a kill leaves its temporary beside the book; the next
// restore into that folder clears it.
TEST_F(BackupSetTest, ARestoreClearsTheTemporariesOfAnEarlierOneThatWasKilled) {
  ASSERT_EQ(Backup(), BackupError::kOk);
  WriteWholeFile(folder_ / "out/.kelvor-tmp-Book.AB2.k1ll3d00", BytesOf("half a book"));
  ASSERT_EQ(Restore(piece1_), BackupError::kOk);
  EXPECT_EQ(OutNames(), std::set<std::string>{"Book.AB2"});
}

// One way to spoil a good piece: damage edits a copy in place, and error is what Restore must then
// return.
struct DamageCase {
  const char* name;
  std::function<void(Bytes&)> damage;
  BackupError error;
};

TEST_F(BackupSetTest, RefusesDamagedSinglePieces) {
  ASSERT_EQ(Backup(), BackupError::kOk);
  const Bytes good = Piece(1);
  const uint64_t length = good.size() - 548;
  // The returned functions copy size, offset and field, because they run in the loop below, when
  // these parameters are gone.
  auto cut = [](size_t size) { return [size](Bytes& b) { b.resize(size); }; };
  auto put = [](size_t offset, std::string field) { return [offset, field](Bytes& b) { Put(b, offset, field); }; };
  const size_t end = good.size();
  // Offset 300 is inside the second name, 539 is right behind the head, and a cut at end - 100
  // leaves data where the tail should be. The tail fills the last 9 bytes, its number the final 3,
  // hence end - 9 and end - 3.
  const DamageCase cases[] = {
      {"empty", cut(0), BackupError::kNotABackup},
      {"part of the signature", cut(5), BackupError::kNotABackup},
      {"other signature", put(0, "*KLV3*"), BackupError::kNotABackup},
      {"cut in the head", cut(300), BackupError::kBadField},
      {"cut after the head", cut(539), BackupError::kPieceTruncated},
      {"cut in the data", cut(end - 100), BackupError::kBadTrailer},
      {"cut in the tail", cut(end - 1), BackupError::kBadTrailer},
      {"length one more", put(529, CBackupLayout::LengthField(length + 1)), BackupError::kLengthMismatch},
      {"length one less", put(529, CBackupLayout::LengthField(length - 1)), BackupError::kLengthMismatch},
      {"length too large", put(529, "9999999999"), BackupError::kBadField},
      {"length not a number", put(529, "12a\0"s), BackupError::kBadField},
      {"length zero", put(529, "0\0"s), BackupError::kBadField},
      {"no name", put(269, std::string(260, '\0')), BackupError::kBadField},
      {"name of the parent folder", put(269, CBackupLayout::NameField("..", 260)), BackupError::kBadField},
      {"tail without signature", put(end - 9, "*KLV5*"), BackupError::kBadTrailer},
      {"tail number zero", put(end - 3, "0\0 "s), BackupError::kBadTrailer},
      {"tail not a number", put(end - 3, "x\0 "s), BackupError::kBadTrailer},
      {"stream damaged", put(539, "\xFF"), BackupError::kBadPairTable},
      {"stream cut short, length to match",
       [length](Bytes& b) {
         // This is the last byte of data, just ahead of the 9-byte tail. Lowering the length by
         // the same one byte keeps the length check quiet, so the expander has to notice that the
         // stream stops early.
         b.erase(b.end() - 10);
         Put(b, 529, CBackupLayout::LengthField(length - 1));
       },
       BackupError::kStreamTruncated},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes piece = good;
    c.damage(piece);
    PutPiece(1, piece);
    EXPECT_EQ(Restore(piece1_), c.error);
    EXPECT_TRUE(OutNames().empty());
  }
  EXPECT_TRUE(restorePrompt_.requests.empty());
}

class BackupSetPiecesTest : public BackupSetTest {
 protected:
  BackupSetPiecesTest() {
    stream_ = Compressed(book_);
    // The last piece takes what the division leaves over: 100 bytes would be split into 33, 33 and
    // 34.
    const size_t third = stream_.size() / 3;
    pieces_ = HandMadeSet(stream_, "Book.AB2", {third, third, stream_.size() - 2 * third});
  }
  Bytes stream_;
  std::vector<Bytes> pieces_;
};

TEST_F(BackupSetPiecesTest, ReadsASetOfThreePieces) {
  PutSet(pieces_);
  ASSERT_EQ(Restore(piece1_), BackupError::kOk);
  EXPECT_EQ(ReadWholeFile(folder_ / "out/Book.AB2"), book_);
}

TEST_F(BackupSetPiecesTest, ReadsAMiddlePieceWhoseDataEndsWithTheSignatureCharacter) {
  book_ = Bytes(20000, '*');
  book_.insert(book_.end(), {'a', 'b', 'c'});
  stream_ = Compressed(book_);
  // Finds the last '*' with at least ten bytes of stream behind it. The search runs backwards, so
  // its distance from the end is turned into an index: distance 12 in 100 bytes gives 100 - 1 - 12
  // = 87.
  const size_t star = stream_.size() - 1 - static_cast<size_t>(std::find(stream_.rbegin() + 10, stream_.rend(), '*') - stream_.rbegin());
  ASSERT_EQ(stream_[star], '*');
  // With star at 87 of 100 the sizes are 43, 45 and 12, and the middle data ends on the '*'.
  // Together with its tail that reads "*3\0 ", the same as the end of a last tail, so one matching
  // character must not pass for the signature.
  PutSet(HandMadeSet(stream_, "Book.AB2", {star / 2, star + 1 - star / 2, stream_.size() - star - 1}));
  ASSERT_EQ(Restore(piece1_), BackupError::kOk);
  EXPECT_EQ(ReadWholeFile(folder_ / "out/Book.AB2"), book_);
}

TEST_F(BackupSetPiecesTest, AsksForAMissingPieceUntilItIsThere) {
  PutSet(pieces_);
  const std::string second = CBackupLayout::PieceName(base_, 2);
  std::filesystem::remove(second);
  // Piece numbers count from 1 and pieces_ from 0. A single request is expected, so one true
  // answer must make the reader look again and go on.
  restorePrompt_.answer = [&](int number) {
    PutPiece(number, pieces_[static_cast<size_t>(number) - 1]);
    return true;
  };
  ASSERT_EQ(Restore(piece1_), BackupError::kOk);
  EXPECT_EQ(restorePrompt_.requests, std::vector<DiskRequest>({{2, BackupError::kPieceMissing}}));
  EXPECT_EQ(ReadWholeFile(folder_ / "out/Book.AB2"), book_);
}

TEST_F(BackupSetPiecesTest, RefusesUnusablePiecesUntilTheUserGivesUp) {
  auto withNumber = [](Bytes piece, const std::string& number) {
    Put(piece, 6, number);
    return piece;
  };
  auto withSignature = [](Bytes piece) {
    Put(piece, 0, "KLV4**");
    return piece;
  };
  // The 11 bytes are the 9-byte head and 2 more, too few for even a 3-byte tail. The default
  // answer refuses, so Restore returns kCancelled in all these cases and the reason is seen in the
  // request alone.
  const std::pair<std::optional<Bytes>, BackupError> cases[] = {
      {std::nullopt, BackupError::kPieceMissing},
      {withSignature(pieces_[1]), BackupError::kNotABackup},
      {withNumber(pieces_[1], "3\0 "s), BackupError::kWrongPiece},
      {Bytes(pieces_[1].begin(), pieces_[1].begin() + 11), BackupError::kPieceTruncated},
  };
  for (const auto& [second, reason] : cases) {
    SCOPED_TRACE(static_cast<int>(reason));
    PutSet(pieces_);
    std::filesystem::remove(CBackupLayout::PieceName(base_, 2));
    if (second) PutPiece(2, *second);
    restorePrompt_.requests.clear();
    EXPECT_EQ(Restore(piece1_), BackupError::kCancelled);
    EXPECT_EQ(restorePrompt_.requests, std::vector<DiskRequest>({{2, reason}}));
    EXPECT_TRUE(OutNames().empty());
  }
}

TEST_F(BackupSetPiecesTest, RefusesSetsWhosePiecesDoNotFit) {
  // Another set's second piece: right number, other data.
  const std::vector<Bytes> other = HandMadeSet(Compressed(MakeBookLikeFile(30000)), "Book.AB2", {500, 400, 300});
  auto withLength = [this](uint64_t length) {
    std::vector<Bytes> pieces = pieces_;
    Put(pieces[0], 529, CBackupLayout::LengthField(length));
    return pieces;
  };
  // number counts from 0 here, so withTail(0, ...) changes piece 1.
  auto withTail = [this](size_t number, const std::string& tail) {
    std::vector<Bytes> pieces = pieces_;
    Put(pieces[number], pieces[number].size() - tail.size(), tail);
    return pieces;
  };
  // The foreign piece has the right number and a tail naming 3, so only the sum gives it away: its
  // 400 bytes are not the third the length counts on. The right tails are 2, 3 and *KLV4*3.
  const std::pair<std::vector<Bytes>, BackupError> cases[] = {
      {{pieces_[0], other[1], pieces_[2]}, BackupError::kLengthMismatch},
      {withLength(stream_.size() + 1), BackupError::kLengthMismatch},
      {withLength(stream_.size() - 1), BackupError::kLengthMismatch},
      {withTail(0, "3\0 "s), BackupError::kBadTrailer},
      {withTail(1, "5\0 "s), BackupError::kBadTrailer},
      {withTail(1, "1\0 "s), BackupError::kBadTrailer},
      {withTail(2, "*KLV4*7\0 "s), BackupError::kBadTrailer},
      {withTail(2, "KLV4**3\0 "s), BackupError::kBadTrailer},
  };
  for (const auto& [pieces, error] : cases) {
    SCOPED_TRACE(static_cast<int>(error));
    PutSet(pieces);
    EXPECT_EQ(Restore(piece1_), error);
    EXPECT_TRUE(OutNames().empty());
  }
  // Unlike an unusable piece 2 in the test above, these faults bring no request: the restore ends
  // with the error itself.
  EXPECT_TRUE(restorePrompt_.requests.empty());
}

}  // namespace

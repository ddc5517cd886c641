/*
 * Tests the keyed file library through its public calls: creating, opening, reading and changing
 * records under 32-bit id keys and text keys. Most tests make a file through block_ in a temporary
 * folder and compare result codes and record contents; some close and reopen it, or open it a
 * second time through other_, to see what is on disk. A block must be closed before it can be
 * opened again, and many tests depend on that order. The bad-file tests put something else at the
 * path, or damage a real file, and expect it to be refused.
 */
#include "korctl/Korctl40.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "tests/korctl/IdKey.h"
#include "tests/support/PermissionsBind.h"
#include "tests/support/TempHome.h"

namespace {

// An 11-byte text key buffer, zero-filled before the key is copied in.
struct TextKey {
  char bytes[kKcTextKeyMax + 1] = {};
  // Copies ten characters at most, so the last byte stays zero. "LENV000000EXTRA" becomes
  // "LENV000000", and "ENV" is followed by zeros.
  explicit TextKey(const char* key) { std::memcpy(bytes, key, strnlen(key, kKcTextKeyMax)); }
};

std::vector<char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class Korctl40Test : public ::testing::Test {
 protected:
  // Runs before the members are destroyed, so the files are closed while the temporary folder
  // still exists. Closing a block that is not open only returns a code, ignored here.
  ~Korctl40Test() override {
    for (KorctlBlock* b : {&block_, &other_}) Korctl40::Close(b);
  }

  // A new file of 32-bit id keys, as the configuration file makes it.
  void CreateIdFile() { ASSERT_EQ(Korctl40::Create(&block_, path_.c_str(), kKcLevel, 3, kIdKey), kKcOk); }
  // A new file of text keys, as the print store makes it.
  void CreateTextFile() { ASSERT_EQ(Korctl40::Create(&block_, path_.c_str(), kKcLevel, 2, nullptr), kKcOk); }

  int InsertId(uint32_t id, const std::string& data) {
    return Korctl40::Insert(&block_, 1, &id, 0, data.data(), static_cast<int32_t>(data.size()));
  }
  // Reads at most length bytes and returns as many as the block reports, or the result code in
  // angle brackets. The buffer starts full of '#', so a reported length greater than what was
  // copied shows up in the compared text.
  std::string ReadId(uint32_t id, int32_t length = 100) {
    std::vector<char> buffer(static_cast<size_t>(length), '#');
    const int result = Korctl40::Read(&block_, 1, &id, 0, buffer.data(), length);
    if (result != kKcOk) return "<" + std::to_string(result) + ">";
    return std::string(buffer.data(), static_cast<size_t>(block_.length));
  }

  TempHome home_;
  std::string path_ = home_.Path("keyed.dat");
  KorctlBlock block_{};
  KorctlBlock other_{};
};

// The size is matched exactly: one byte less is refused.
TEST(Korctl40BlockTest, AcceptsOnlyItsOwnBlockSize) {
  EXPECT_EQ(Korctl40::CheckBlockSize(1457), kKcOk);
  EXPECT_NE(Korctl40::CheckBlockSize(1456), kKcOk);
  EXPECT_NE(Korctl40::CheckBlockSize(0), kKcOk);
}

TEST_F(Korctl40Test, IdKeysInsertReadRewriteDeleteReplace) {
  CreateIdFile();
  EXPECT_EQ(InsertId(1, "first record"), kKcOk);
  EXPECT_EQ(InsertId(1000, "a layout"), kKcOk);
  // Insert does not overwrite: the next read still finds the first text under id 1.
  EXPECT_EQ(InsertId(1, "again"), kKcDuplicate);
  EXPECT_EQ(ReadId(1), "first record");
  EXPECT_EQ(ReadId(1000), "a layout");
  EXPECT_EQ(ReadId(2), "<-1>");

  // Ordinal 15 then 10, with the position the library keeps in the block.
  uint32_t id = 1;
  const std::string longer = "first record, rewritten longer";
  // This read is needed for its side effect: it leaves the position of record 1 in the block,
  // which the rewrite below passes on. The read before it was for id 2, which does not exist.
  ASSERT_EQ(ReadId(1), "first record");
  // 30 is the full length of the new text, against 12 bytes in the old record, so the record has
  // to grow.
  EXPECT_EQ(Korctl40::Rewrite(&block_, 1, &id, block_.position, longer.data(), 30), kKcOk);
  EXPECT_EQ(Korctl40::Commit(&block_), kKcOk);
  EXPECT_EQ(ReadId(1), longer);

  id = 7;
  // Rewrite changes existing records only. The read after it shows that the refused call did not
  // create record 7.
  EXPECT_EQ(Korctl40::Rewrite(&block_, 1, &id, 0, "x", 1), kKcNotFound);
  EXPECT_EQ(ReadId(7), "<-1>");

  // Ordinal 19 stores a new record and replaces an existing one.
  EXPECT_EQ(Korctl40::Replace(&block_, 1, &id, 0, "seven", 5), kKcOk);
  EXPECT_EQ(ReadId(7), "seven");
  EXPECT_EQ(Korctl40::Replace(&block_, 1, &id, 0, "SEVEN!", 6), kKcOk);
  EXPECT_EQ(ReadId(7), "SEVEN!");

  EXPECT_EQ(Korctl40::Delete(&block_, 1, &id, 0), kKcOk);
  EXPECT_EQ(ReadId(7), "<-1>");
  EXPECT_EQ(Korctl40::Delete(&block_, 1, &id, 0), kKcNotFound);
  // Deleting record 7 leaves its neighbours alone.
  EXPECT_EQ(ReadId(1000), "a layout");
}

TEST_F(Korctl40Test, ReadCopiesAtMostTheGivenLength) {
  CreateIdFile();
  ASSERT_EQ(InsertId(3, "0123456789abcdef"), kKcOk);
  uint32_t id = 3;
  char buffer[12];
  std::memset(buffer, '#', sizeof buffer);
  // The record has 16 bytes, the limit is 10 and the buffer has 12, so the last two '#' must
  // survive the read.
  ASSERT_EQ(Korctl40::Read(&block_, 1, &id, 0, buffer, 10), kKcOk);
  EXPECT_EQ(std::string(buffer, 12), "0123456789##");
  // The block's fields sit at their offsets: length at 18, position at 10.
  int32_t length = 0, position = 0;
  // Copied with memcpy since offsets 18 and 10 are not multiples of four, where reading through an
  // int32_t pointer would be misaligned.
  std::memcpy(&length, reinterpret_cast<const char*>(&block_) + 18, 4);
  std::memcpy(&position, reinterpret_cast<const char*>(&block_) + 10, 4);
  // The length is the number of bytes copied, 10, and not the 16 bytes stored.
  EXPECT_EQ(length, 10);
  EXPECT_GT(position, 0);
  // A shorter record fills only its own bytes.
  EXPECT_EQ(ReadId(3, 40), "0123456789abcdef");
}

TEST_F(Korctl40Test, TextKeysUseUpToTenCharacters) {
  CreateTextFile();
  // The keys cover exactly ten characters, mixed case, fewer than ten, and more than ten, which
  // TextKey cuts.
  const TextKey rep("REP0000007"), keys("REPKeys000"), shortKey("ENV"), longKey("LENV000000EXTRA");
  const auto a = Bytes("report seven"), b = Bytes("key list"), c = Bytes("short"), d = Bytes("last used");
  EXPECT_EQ(Korctl40::Replace(&block_, 1, rep.bytes, 0, a.data(), 12), kKcOk);
  EXPECT_EQ(Korctl40::Replace(&block_, 1, keys.bytes, 0, b.data(), 8), kKcOk);
  EXPECT_EQ(Korctl40::Replace(&block_, 1, shortKey.bytes, 0, c.data(), 5), kKcOk);
  EXPECT_EQ(Korctl40::Replace(&block_, 1, longKey.bytes, 0, d.data(), 9), kKcOk);

  char buffer[5000] = {};
  ASSERT_EQ(Korctl40::Read(&block_, 1, rep.bytes, 0, buffer, sizeof buffer), kKcOk);
  EXPECT_EQ(std::string(buffer, 12), "report seven");
  // Finds the record stored under the longer text, since both keys are the same ten characters
  // once cut.
  ASSERT_EQ(Korctl40::Read(&block_, 1, TextKey("LENV000000").bytes, 0, buffer, sizeof buffer), kKcOk);
  EXPECT_EQ(std::string(buffer, 9), "last used");
  // A key has to match as a whole: "EN" does not find the record stored under "ENV".
  EXPECT_EQ(Korctl40::Read(&block_, 1, TextKey("EN").bytes, 0, buffer, sizeof buffer), kKcNotFound);
  EXPECT_EQ(Korctl40::Delete(&block_, 1, shortKey.bytes, 0), kKcOk);
  EXPECT_EQ(Korctl40::Read(&block_, 1, shortKey.bytes, 0, buffer, sizeof buffer), kKcNotFound);
}

TEST_F(Korctl40Test, WritesAreOnDiskWhenTheCallReturns) {
  CreateIdFile();
  ASSERT_EQ(InsertId(4, "durable"), kKcOk);
  // A second, independent opening sees the write at once.
  ASSERT_EQ(Korctl40::Open(&other_, path_.c_str(), kKcLevel, 1, kIdKey), kKcOk);
  uint32_t id = 4;
  char buffer[16] = {};
  ASSERT_EQ(Korctl40::Read(&other_, 1, &id, 0, buffer, sizeof buffer), kKcOk);
  // The seven bytes are read into a zeroed buffer, which supplies the terminator for the string
  // comparison.
  EXPECT_STREQ(buffer, "durable");
  EXPECT_EQ(Korctl40::Close(&other_), kKcOk);

  // other_ was opened while block_ was still open, so the record was visible without any close.
  // Reopening then shows that it also outlasts the block that wrote it.
  EXPECT_EQ(Korctl40::Close(&block_), kKcOk);
  ASSERT_EQ(Korctl40::Open(&block_, path_.c_str(), kKcLevel, 2, kIdKey), kKcOk);
  EXPECT_EQ(ReadId(4), "durable");
}

TEST_F(Korctl40Test, OpenThenCreateAsTheConfigurationFileDoes) {
  // Opening a missing file fails in both modes and creates nothing. The failed calls leave the
  // block free, so the same block can be used for Create next.
  EXPECT_EQ(Korctl40::Open(&block_, path_.c_str(), kKcLevel, 2, kIdKey), kKcNoFile);
  EXPECT_EQ(Korctl40::Open(&block_, path_.c_str(), kKcLevel, 1, kIdKey), kKcNoFile);
  EXPECT_FALSE(std::filesystem::exists(path_));
  CreateIdFile();
  ASSERT_EQ(InsertId(9, "kept"), kKcOk);
  ASSERT_EQ(Korctl40::Close(&block_), kKcOk);

  // Create never replaces an existing file.
  EXPECT_EQ(Korctl40::Create(&block_, path_.c_str(), kKcLevel, 3, kIdKey), kKcFileExists);
  ASSERT_EQ(Korctl40::Open(&block_, path_.c_str(), kKcLevel, 2, kIdKey), kKcOk);
  EXPECT_EQ(ReadId(9), "kept");
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home_.Root()), {}), 1);
}

TEST_F(Korctl40Test, BlockMisuseIsRefused) {
  uint32_t id = 1;
  char buffer[4];
  // A zeroed block counts as not open, and calls on it return a code.
  EXPECT_EQ(Korctl40::Read(&block_, 1, &id, 0, buffer, 4), kKcNotOpen);
  EXPECT_EQ(Korctl40::Close(&block_), kKcNotOpen);
  EXPECT_EQ(Korctl40::Commit(&block_), kKcNotOpen);
  CreateIdFile();
  EXPECT_EQ(Korctl40::Open(&block_, path_.c_str(), kKcLevel, 2, kIdKey), kKcAlreadyOpen);

  // A copy of an open block is closed by closing the original.
  KorctlBlock copy = block_;
  ASSERT_EQ(Korctl40::Close(&block_), kKcOk);
  EXPECT_EQ(Korctl40::Insert(&copy, 1, &id, 0, "x", 1), kKcNotOpen);
  EXPECT_EQ(Korctl40::Insert(&block_, 1, &id, 0, "x", 1), kKcNotOpen);
}

TEST_F(Korctl40Test, BadArgumentsAreRefused) {
  const uint8_t otherKey[kKcKeyDescriptionSize] = {1, 4};
  // The first two bytes are those of kIdKey. Only the twelfth differs, so the whole description is
  // compared and not just its start.
  const uint8_t trailingByte[kKcKeyDescriptionSize] = {1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  // The lines below change one argument at a time from a valid call: level, mode, key description,
  // path and block. Modes 0 and 4 lie just outside the range 1 to 3.
  EXPECT_EQ(Korctl40::Create(&block_, path_.c_str(), 67, 3, kIdKey), kKcBadArgument);
  EXPECT_EQ(Korctl40::Create(&block_, path_.c_str(), kKcLevel, 0, kIdKey), kKcBadArgument);
  EXPECT_EQ(Korctl40::Create(&block_, path_.c_str(), kKcLevel, 4, kIdKey), kKcBadArgument);
  EXPECT_EQ(Korctl40::Create(&block_, path_.c_str(), kKcLevel, 3, otherKey), kKcBadArgument);
  EXPECT_EQ(Korctl40::Create(&block_, path_.c_str(), kKcLevel, 3, trailingByte), kKcBadArgument);
  EXPECT_EQ(Korctl40::Create(&block_, "", kKcLevel, 3, kIdKey), kKcBadArgument);
  EXPECT_EQ(Korctl40::Create(nullptr, path_.c_str(), kKcLevel, 3, kIdKey), kKcBadArgument);
  // Every refusal above must come before the file is made.
  EXPECT_FALSE(std::filesystem::exists(path_));

  CreateIdFile();
  uint32_t id = 1;
  char buffer[4];
  // Here the file is open, so the refusals come from the arguments: key number, key pointer, a
  // negative length, and a null buffer with a length above zero.
  EXPECT_EQ(Korctl40::Insert(&block_, 2, &id, 0, "x", 1), kKcBadArgument);
  EXPECT_EQ(Korctl40::Insert(&block_, 1, nullptr, 0, "x", 1), kKcBadArgument);
  EXPECT_EQ(Korctl40::Insert(&block_, 1, &id, 0, "x", -1), kKcBadArgument);
  EXPECT_EQ(Korctl40::Insert(&block_, 1, &id, 0, nullptr, 1), kKcBadArgument);
  EXPECT_EQ(Korctl40::Read(&block_, 1, &id, 0, nullptr, 4), kKcBadArgument);
  EXPECT_EQ(Korctl40::Read(&block_, 1, &id, 0, buffer, -4), kKcBadArgument);
}

TEST_F(Korctl40Test, ModeOneOpensForReadingOnly) {
  CreateIdFile();
  ASSERT_EQ(InsertId(5, "read me"), kKcOk);
  // The record is stored through the creating block, which must be closed before block_ can be
  // opened in mode 1.
  ASSERT_EQ(Korctl40::Close(&block_), kKcOk);
  ASSERT_EQ(Korctl40::Open(&block_, path_.c_str(), kKcLevel, 1, kIdKey), kKcOk);
  EXPECT_EQ(ReadId(5), "read me");
  EXPECT_EQ(InsertId(6, "refused"), kKcReadOnly);
  uint32_t id = 5;
  EXPECT_EQ(Korctl40::Delete(&block_, 1, &id, 0), kKcReadOnly);
  // The refused delete must not have touched the record.
  EXPECT_EQ(ReadId(5), "read me");
}

TEST_F(Korctl40Test, UnwritableFileOpensOnlyInModeOne) {
  CreateIdFile();
  ASSERT_EQ(Korctl40::Close(&block_), kKcOk);
  chmod(path_.c_str(), 0444);
  PermissionsBind bound;
  // Mode 2 fails outright and does not fall back to reading. The block stays closed, so the open
  // in mode 1 can follow.
  EXPECT_EQ(Korctl40::Open(&block_, path_.c_str(), kKcLevel, 2, kIdKey), kKcReadOnly);
  EXPECT_EQ(Korctl40::Open(&block_, path_.c_str(), kKcLevel, 1, kIdKey), kKcOk);
}

// Files that are not intact keyed files of the expected kind.
class Korctl40BadFileTest : public Korctl40Test {
 protected:
  void WriteFile(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }

  // Expects the file at the path to be refused in both opening modes. Each refusal must leave
  // block_ closed, or the next call would report an open block instead. Create is refused too,
  // because a file is there, whatever it holds. Callers must close block_ first.
  void ExpectRefused(const uint8_t* description) {
    for (int mode : {2, 1}) {
      EXPECT_EQ(Korctl40::Open(&block_, path_.c_str(), kKcLevel, mode, description), kKcNotKeyedFile)
          << "mode " << mode;
    }
    EXPECT_EQ(Korctl40::Create(&block_, path_.c_str(), kKcLevel, 3, description), kKcFileExists);
  }
};

TEST_F(Korctl40BadFileTest, GarbageAndEmptyFiles) {
  WriteFile(std::string(4096, '\x5a'));
  ExpectRefused(kIdKey);
  // The text with which an SQLite file begins, but with nothing after it.
  WriteFile("SQLite format 3");
  ExpectRefused(kIdKey);
  // SQLite itself takes an empty file for a new, empty database, so the library has to refuse it
  // by a check of its own.
  WriteFile("");
  ExpectRefused(kIdKey);
}

TEST_F(Korctl40BadFileTest, ForeignDatabase) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  // A sound SQLite database, even with a table of the same name as the keyed file's. Being
  // readable by SQLite is not enough to be accepted.
  sqlite3_exec(db, "CREATE TABLE records(key, data)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  ExpectRefused(kIdKey);
}

// A keyed file that was given a trigger is not the file this library made.
TEST_F(Korctl40BadFileTest, FileWithATrigger) {
  CreateIdFile();
  ASSERT_EQ(Korctl40::Close(&block_), kKcOk);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  // The database remains sound and its table unchanged, so only a look at the schema can tell. If
  // it were accepted, each insert would empty the table.
  EXPECT_EQ(sqlite3_exec(db, "CREATE TRIGGER spy AFTER INSERT ON records BEGIN DELETE FROM records; END;", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  ExpectRefused(kIdKey);
}

TEST_F(Korctl40BadFileTest, FileOfTheOtherKeyKind) {
  CreateTextFile();
  ASSERT_EQ(Korctl40::Close(&block_), kKcOk);
  // A description of id keys must not open a file of text keys, though the file is otherwise
  // intact.
  ExpectRefused(kIdKey);
  // Without a description the file's own kind is taken.
  EXPECT_EQ(Korctl40::Open(&block_, path_.c_str(), kKcLevel, 2, nullptr), kKcOk);
}

TEST_F(Korctl40BadFileTest, TruncatedAndOverwrittenFiles) {
  CreateIdFile();
  const std::string record(900, 'r');
  // 200 records of 900 bytes make 180,000 bytes of data, so the halfway point used below lies far
  // behind the start of the file.
  for (uint32_t id = 1; id <= 200; ++id) ASSERT_EQ(InsertId(id, record), kKcOk);
  ASSERT_EQ(Korctl40::Close(&block_), kKcOk);
  const auto size = std::filesystem::file_size(path_);

  std::filesystem::resize_file(path_, size / 2);
  ExpectRefused(kIdKey);

  // Damage in the middle of an otherwise complete file.
  std::filesystem::resize_file(path_, size);
  {
    // Opening with both in and out keeps the contents; out alone would empty the file. The block
    // closes the stream before the file is tried.
    std::fstream file(path_, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(size / 2));
    const std::string junk(8192, '\xff');
    file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  ExpectRefused(kIdKey);
}

}  // namespace

/*
 * Drives the store opener through a table of damaged, missing and blocked files. Each case writes
 * a sound store, damages it, and opens it through a fake store whose steps read and create plain
 * text files. The outcome the opener reports is then compared with what is really on disk: the
 * original path, the name a file was kept under, and the mode the reader was asked for. A last
 * test covers reading the mark from a SQLite header.
 */
#include "platform/durable/StoreOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/PermissionsBind.h"
#include "tests/support/TempHome.h"

namespace {

namespace fs = std::filesystem;

constexpr char kSoundBytes[] = "sound store";
constexpr char kHeldBytes[] = "held by another program";

// A file that is missing or cannot be opened reads as an empty string, so a comparison with
// expected bytes fails instead of throwing.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so it is flushed and closed before the function returns and a reader
// sees the whole content at once.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The first 72 bytes of a SQLite file marked so.
std::string SqliteHead(uint32_t mark) {
  // The length 16 takes in the literal's terminating zero byte, which is part of SQLite's header
  // string.
  std::string head("SQLite format 3", 16);
  head.resize(68, '\0');
  // The mark goes in at offset 68, highest byte first, as SQLite stores its application id:
  // 0x01020304 becomes the bytes 01 02 03 04.
  for (int shift = 24; shift >= 0; shift -= 8) head += static_cast<char>(mark >> shift & 0xff);
  return head + "rest of a database";
}

// A store of address-book files whose reader takes kSoundBytes, cannot
// read kHeldBytes just now and refuses anything else; a fresh store holds
// kSoundBytes. It notes whether it was read for writing.
struct FakeStore {
  bool readForWriting = false;
  bool read = false;
  // The reading step captures this object, so the FakeStore must outlive the steps it returns.
  CStoreOpener::Store Steps() {
    return {[this](const std::string& path, bool writable) {
              read = true;
              readForWriting = writable;
              const std::string bytes = Bytes(path);
              if (bytes == kSoundBytes) return CStoreOpener::Verdict::kSound;
              return bytes == kHeldBytes ? CStoreOpener::Verdict::kNotRead : CStoreOpener::Verdict::kDamaged;
            },
            [](const std::string& path) {
              WriteBytes(path, kSoundBytes);
              return true;
            },
            {},
            {StoreMarks::kAddressBook}};
  }
};

// What should become of the file. The last two both leave the store closed and the file untouched,
// but only kLeftInPlace also sets the outcome's leftInPlace flag.
enum class Then { kUsed, kUsedReadOnly, kMade, kSetAside, kLeftInPlace, kLeftAlone };

// The damage is a plain function pointer, so the lambdas in the table cannot capture anything and
// work from the path alone.
struct OpenerCase {
  const char* name;
  void (*damage)(const std::string& path);
  StoreFinding found;
  Then then;
};

// GoogleTest finds this by its name and signature and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const OpenerCase& c, std::ostream* out) { *out << c.name; }

std::string FolderOf(const std::string& path) { return fs::path(path).parent_path().string(); }

// The names become part of the test names, so each must be unique and hold only letters and
// digits.
const OpenerCase kCases[] = {
    {"Sound", [](const std::string&) {}, StoreFinding::kSound, Then::kUsed},
    {"Missing", [](const std::string& path) { fs::remove(path); }, StoreFinding::kMissing, Then::kMade},
    {"DamagedBytes", [](const std::string& path) { WriteBytes(path, "sound st\xff\xfe"); }, StoreFinding::kDamaged,
     Then::kSetAside},
    {"Empty", [](const std::string& path) { WriteBytes(path, ""); }, StoreFinding::kEmpty, Then::kSetAside},
    {"OwnKindDamaged", [](const std::string& path) { WriteBytes(path, SqliteHead(StoreMarks::kAddressBook)); },
     StoreFinding::kDamaged, Then::kSetAside},
    {"OtherKind", [](const std::string& path) { WriteBytes(path, SqliteHead(StoreMarks::kKeyedFile)); },
     StoreFinding::kOtherKind, Then::kSetAside},
    {"Mode000", [](const std::string& path) { ::chmod(path.c_str(), 0); }, StoreFinding::kUnreadable,
     Then::kSetAside},
    {"ReadOnlyFile", [](const std::string& path) { ::chmod(path.c_str(), 0400); }, StoreFinding::kReadOnlyFile,
     Then::kUsedReadOnly},
    {"ReadOnlyFolder", [](const std::string& path) { ::chmod(FolderOf(path).c_str(), 0500); },
     StoreFinding::kReadOnlyFolder, Then::kUsedReadOnly},
    {"DamagedInReadOnlyFolder",
     [](const std::string& path) {
       // A folder of mode 0500 can be entered but takes no new or renamed entries, so these bytes
       // can neither be moved aside nor replaced by a fresh store.
       WriteBytes(path, "\x01\x02");
       ::chmod(FolderOf(path).c_str(), 0500);
     },
     StoreFinding::kDamaged, Then::kLeftInPlace},
    {"Folder",
     [](const std::string& path) {
       // The file has to go first, because a folder cannot be created under a name already taken.
       fs::remove(path);
       fs::create_directory(path);
     },
     StoreFinding::kFolder, Then::kSetAside},
    {"HeldByAnother", [](const std::string& path) { WriteBytes(path, kHeldBytes); }, StoreFinding::kNotRead,
     Then::kLeftAlone},
};

class StoreOpenerTest : public testing::TestWithParam<OpenerCase> {};

// Each finding of a store's file, as a user without privileges meets it:
// what the opener says it found, whether the store is open, and what became
// of the file: nothing the user had is lost.
TEST_P(StoreOpenerTest, SaysWhatItFoundAndKeepsWhatCannotBeUsed) {
  const OpenerCase& c = GetParam();
  TempHome home;
  fs::create_directory(home.Path("data"));
  const std::string path = home.Path("data/store");
  WriteBytes(path, kSoundBytes);
  c.damage(path);
  const std::string before = fs::is_regular_file(path) ? Bytes(path) : std::string();
  FakeStore store;
  CStoreOpener::Outcome outcome;
  {
    // Only the opening runs with permissions bound; the preparation above and the checks below do
    // not.
    PermissionsBind bound;
    outcome = CStoreOpener::Open(path, store.Steps());
  }
  ::chmod(FolderOf(path).c_str(), 0700);

  EXPECT_EQ(outcome.found, c.found);
  const bool setAside = c.then == Then::kSetAside;
  EXPECT_EQ(outcome.keptAs.empty(), !setAside) << outcome.keptAs;
  EXPECT_EQ(outcome.leftInPlace, c.then == Then::kLeftInPlace);
  EXPECT_EQ(outcome.open, c.then != Then::kLeftInPlace && c.then != Then::kLeftAlone);
  // A store just made is left out, since the test does not fix how the reader is asked to open it.
  if (c.then == Then::kUsedReadOnly || c.then == Then::kUsed) {
    EXPECT_EQ(store.readForWriting, c.then == Then::kUsed);
  }
  if (setAside) {
    // The checks that follow change the mode of the kept file and read it, so the test ends here
    // if it is not there.
    ASSERT_TRUE(fs::exists(outcome.keptAs));
    ::chmod(outcome.keptAs.c_str(), 0600);
    // A folder has no bytes to compare; that it still exists under the new name is enough.
    if (c.found != StoreFinding::kFolder) {
      EXPECT_EQ(Bytes(outcome.keptAs), before);
    }
    EXPECT_EQ(Bytes(path), kSoundBytes) << "no fresh store";
  } else if (c.then == Then::kMade) {
    EXPECT_EQ(Bytes(path), kSoundBytes) << "no fresh store";
  } else {
    ::chmod(path.c_str(), 0600);
    EXPECT_EQ(Bytes(path), before) << "a file not set aside was changed";
  }
  // Each finding that keeps the user from the ordinary use of an existing store must have a cause
  // text to show.
  if (c.then != Then::kUsed && c.then != Then::kMade) {
    EXPECT_STRNE(StoreFindings::Cause(outcome.found), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Findings, StoreOpenerTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreOpenerMarkTest, ReadsTheMarkOfASqliteHeaderOnly) {
  TempHome home;
  const std::string path = home.Path("file");
  WriteBytes(path, SqliteHead(StoreMarks::kKeyedFile));
  EXPECT_EQ(StoreFindings::SqliteMarkOf(path), StoreMarks::kKeyedFile);
  // The mark fills bytes 68 to 71, so 71 bytes lack its last one, and the answer is 0 rather than
  // a partial value.
  WriteBytes(path, SqliteHead(StoreMarks::kKeyedFile).substr(0, 71));
  EXPECT_EQ(StoreFindings::SqliteMarkOf(path), 0u) << "a header cut short";
  // Both pieces meet at byte 15, so only the digit of the header string differs and the mark stays
  // at its offset.
  WriteBytes(path, "SQLite format 2" + SqliteHead(StoreMarks::kKeyedFile).substr(15));
  EXPECT_EQ(StoreFindings::SqliteMarkOf(path), 0u);
  EXPECT_EQ(StoreFindings::SqliteMarkOf(home.Path("none")), 0u);
}

}  // namespace

/*
 * Checks how CABConfigFile keeps settings in "ab6.cfg" and how it treats missing, damaged,
 * unreadable and read-only data. Values typically go in through CABConfigFile, and RawConfig then
 * reads or alters the same records straight through Korctl40, so ids, lengths and offsets are
 * checked independently of the class under test. The Sample functions build records in which a
 * seed marks one or two fields, so a value read back tells which store it came from. Some tests
 * use both routes while a CABConfigFile is still alive, so its writes must be visible to a second
 * opening of the file.
 */
#include "core/store/ABConfigFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "korctl/Korctl40.h"
#include "platform/ProgramFolders.h"
#include "tests/korctl/IdKey.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/PermissionsBind.h"
#include "tests/support/TempHome.h"

namespace {

// Asks DataDir() on each call, so no path from an earlier test's home is kept.
std::string ConfigPath() { return ProgramFolders::DataDir() + "ab6.cfg"; }

// "ab6.cfg" opened past the configuration file's own code, to read and write
// raw records.
class RawConfig {
 public:
  RawConfig() { EXPECT_EQ(Korctl40::Open(&block_, ConfigPath().c_str(), kKcLevel, 2, kIdKey), kKcOk); }
  ~RawConfig() { Korctl40::Close(&block_); }
  RawConfig(const RawConfig&) = delete;
  RawConfig& operator=(const RawConfig&) = delete;

  // The stored bytes of a record; empty when it is missing.
  std::vector<uint8_t> Bytes(uint32_t id) {
    // The buffer is larger than the biggest record stored here, a cache part of 24576 bytes. After
    // a good read it is cut to the length the block reports. After a failed one it is cut to
    // nothing, so a missing record and an empty one look the same to the caller.
    std::vector<uint8_t> bytes(30000);
    const int result = Korctl40::Read(&block_, 1, &id, 0, bytes.data(), static_cast<int32_t>(bytes.size()));
    bytes.resize(result == kKcOk ? static_cast<size_t>(block_.length) : 0);
    return bytes;
  }

  void Store(uint32_t id, const void* data, size_t size) {
    EXPECT_EQ(Korctl40::Replace(&block_, 1, &id, 0, data, static_cast<int32_t>(size)), kKcOk);
  }

 private:
  KorctlBlock block_{};
};

// The temporary RawConfig lives until the end of the statement, so each call opens the file, reads
// one record and closes it again.
std::vector<uint8_t> StoredBytes(uint32_t id) { return RawConfig().Bytes(id); }

void StoreBytes(uint32_t id, const std::vector<uint8_t>& bytes) { RawConfig().Store(id, bytes.data(), bytes.size()); }

template <typename T>
T ValueAt(const std::vector<uint8_t>& bytes, size_t offset) {
  // Fields follow a 6-byte header, so a 4-byte value may start at an offset such as 6 or 66 that
  // is not a multiple of four. Copying the bytes avoids reading through a misaligned pointer.
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// The seed moves only the left edge of the normal rectangle: seed 1 gives 6, seed 2 gives 7 and
// seed 4 gives 9.
WinPlacementRec SamplePlacement(int seed) {
  WinPlacementRec p{};
  p.length = kWinPlacementSize;
  p.flags = 2;
  p.showCmd = 3;
  p.minPosition = {-1, -1};
  p.maxPosition = {-4, -8};
  p.normalPosition = {5 + seed, 5, 630, 460};
  return p;
}

LogFontRec SampleFont(const char* face, int32_t height, int32_t weight) {
  LogFontRec f{};
  f.height = height;
  f.weight = weight;
  f.italic = 1;
  f.charSet = 0;
  f.pitchAndFamily = 34;
  // Copying one byte less than the array holds leaves the last byte zero from the initialiser, so
  // even a face name that is too long stays terminated.
  std::strncpy(f.faceName, face, sizeof f.faceName - 1);
  return f;
}

// The seed shows in two places, the left edge of the placement and the first splitter size, so
// seed 9 gives 14 and 209. The header stays zero here: PutBookLayout is given the record that way,
// while StoreLayoutAt fills the header in itself because it writes raw bytes.
BookLayoutRec SampleLayout(const std::string& path, int seed) {
  BookLayoutRec l{};
  std::strncpy(l.path, path.c_str(), sizeof l.path - 1);
  l.placement = SamplePlacement(seed);
  for (int i = 0; i < kCfgColumnCount; ++i) {
    l.browser.widths[i] = 135 + i;
    l.browser.fieldIds[i] = i;
    l.tracker.widths[i] = 65 + i;
    l.tracker.fieldIds[i] = 58 + i;
  }
  l.browser.lastIndex = 6;
  l.tracker.lastIndex = 12;
  l.browserSort[0] = 0;
  l.browserSort[1] = l.browserSort[2] = -1;
  l.trackerSort[0] = 1;
  l.trackerSort[1] = l.trackerSort[2] = -1;
  l.showAll = 1;
  l.showUngrouped = 0;
  // Odd groups are on and even ones off, so a flag read from a neighbouring place shows up as a
  // wrong value.
  for (int g = 0; g < kCfgGroupCount; ++g) l.groups[g] = g % 2;
  l.cardList = 3;
  l.markSettings[1] = 7;
  l.markValues[0] = 2;
  for (int i = 1; i < kCfgMarkValueCount; ++i) l.markValues[i] = -1;
  l.splitter[0] = 200 + seed;
  l.splitter[1] = 120;
  return l;
}

std::string LayoutPath(int n) {
  char name[64];
  std::snprintf(name, sizeof name, "/home/user/Books/book%04d.abk", n);
  return name;
}

// Stores a book's layout at a given id, as an earlier run left it.
void StoreLayoutAt(RawConfig& raw, uint32_t id, const std::string& path, int seed) {
  BookLayoutRec layout = SampleLayout(path, seed);
  layout.header = {id, sizeof layout};
  raw.Store(id, &layout, sizeof layout);
}

// GoogleTest builds a new fixture object for each test, so each has a TempHome of its own. Being a
// member, it also outlives the CABConfigFile objects made inside the test body.
class ABConfigFileTest : public ::testing::Test {
 protected:
  TempHome home_;
};

TEST_F(ABConfigFileTest, MissingFileIsCreatedAndGetsKeepDefaults) {
  ASSERT_FALSE(std::filesystem::exists(ConfigPath()));
  CABConfigFile config;
  EXPECT_TRUE(config.IsUsable());
  EXPECT_TRUE(std::filesystem::exists(ConfigPath()));
  EXPECT_EQ(config.GetPath(), ConfigPath());

  WinPlacementRec placement = SamplePlacement(0);
  // The copy lets the whole record be compared after the failed read, which shows that a getter
  // finding nothing leaves its argument as the caller set it. Callers can therefore load defaults
  // first and then call the getter.
  const WinPlacementRec before = placement;
  EXPECT_FALSE(config.GetPlacement(placement));
  EXPECT_EQ(std::memcmp(&placement, &before, sizeof placement), 0);
  int tip = -1, show = 1, welcome = 1;
  EXPECT_FALSE(config.GetTip(tip, show));
  EXPECT_FALSE(config.GetWelcome(welcome));
  EXPECT_EQ(tip, -1);
  EXPECT_EQ(show, 1);
  EXPECT_EQ(welcome, 1);
  BookLayoutRec layout{};
  EXPECT_FALSE(config.GetBookLayout("/home/user/a.abk", layout));
  std::string path;
  EXPECT_FALSE(config.FirstOpenPath(path));
}

TEST_F(ABConfigFileTest, RecordsRoundTripWithTheirBytes) {
  const ToolbarValues toolbar{1, 1, 0, 1, 1};
  int32_t include[kCfgExportFlagCount] = {};
  // The first flag, one in the middle and the last of the hundred are set, so a shifted or
  // shortened array would be noticed.
  include[0] = include[42] = include[99] = 1;
  CfgCacheIndexRec index{};
  std::strcpy(index.entries[3].path, "/home/user/Books/Family.abk");
  index.entries[3].timeStamp = 1700000000u;
  index.entries[3].imageSize = 70000;
  index.entries[3].blocks = 2;
  const LogFontRec list = SampleFont("Liberation Sans", -10, 400);
  const LogFontRec preview = SampleFont("Liberation Serif", -12, 400);
  const LogFontRec notes = SampleFont("Liberation Mono", -13, 700);
  {
    CABConfigFile config;
    ASSERT_TRUE(config.PutPlacement(SamplePlacement(1)));
    ASSERT_TRUE(config.PutFonts(list, preview, notes));
    ASSERT_TRUE(config.PutToolbarSettings(toolbar));
    ASSERT_TRUE(config.PutExportFields(include, 1));
    ASSERT_TRUE(config.PutCacheIndex(index));
    ASSERT_TRUE(config.PutTip(17, 0));
    ASSERT_TRUE(config.PutWelcome(0));
  }

  // The stored bytes: header, length and the fields at their offsets.
  struct Expect {
    uint32_t id;
    size_t length;
  };
  // Each length is the 6-byte header plus the fields: 50 is 6 + 44 for a placement, 186 is 6 + 3 *
  // 60 for three fonts, 26 is 6 + 5 * 4 for the toolbar, 410 is 6 + 101 * 4 for a hundred flags
  // and one more value, and 2706 is 6 + 10 * 270 for the cache index. Padding added to a record
  // would change these numbers and break files already written.
  for (const Expect& e : {Expect{1, 50}, {2, 186}, {4, 26}, {6, 410}, {7, 2706}, {8, 14}, {9, 10}}) {
    const auto bytes = StoredBytes(e.id);
    ASSERT_EQ(bytes.size(), e.length) << "record " << e.id;
    EXPECT_EQ(ValueAt<uint32_t>(bytes, 0), e.id);
    EXPECT_EQ(ValueAt<uint16_t>(bytes, 4), e.length);
  }
  // The rectangle lies 28 bytes into the placement, after three 4-byte values and two points of 8
  // bytes each. Seed 1 makes its left edge 5 + 1 = 6.
  EXPECT_EQ(ValueAt<int32_t>(StoredBytes(1), 6 + 28), 6);  // normal rectangle's left
  // The second font starts at 6 + 60 = 66, and its height is its first field.
  EXPECT_EQ(ValueAt<int32_t>(StoredBytes(2), 66), -12);     // preview font height
  // The third font starts at 6 + 2 * 60 = 126, and the face name follows 28 bytes of other font
  // fields.
  EXPECT_STREQ(reinterpret_cast<const char*>(StoredBytes(2).data() + 126 + 28), "Liberation Mono");
  EXPECT_EQ(ValueAt<int32_t>(StoredBytes(4), 6 + 8), 0);    // large buttons
  EXPECT_EQ(ValueAt<int32_t>(StoredBytes(6), 6 + 4 * 42), 1);
  // The hundred flags fill bytes 6 to 405, so the separate standard value comes at 406.
  EXPECT_EQ(ValueAt<int32_t>(StoredBytes(6), 406), 1);
  // An index entry takes 270 bytes: 260 for the path, 4 for the time stamp, 4 for the image size
  // and 2 for the blocks. The size of entry 3 is thus at 6 + 810 + 264 = 1080.
  EXPECT_EQ(ValueAt<uint32_t>(StoredBytes(7), 6 + 270 * 3 + 264), 70000u);
  EXPECT_EQ(ValueAt<int32_t>(StoredBytes(8), 6), 17);
  EXPECT_EQ(ValueAt<int32_t>(StoredBytes(9), 6), 0);

  // A new object reads the same values back.
  CABConfigFile config;
  WinPlacementRec placement{};
  const WinPlacementRec stored = SamplePlacement(1);
  ASSERT_TRUE(config.GetPlacement(placement));
  EXPECT_EQ(std::memcmp(&placement, &stored, sizeof placement), 0);
  LogFontRec l{}, p{}, n{};
  ASSERT_TRUE(config.GetFonts(l, p, n));
  EXPECT_EQ(std::memcmp(&l, &list, 60), 0);
  EXPECT_EQ(std::memcmp(&p, &preview, 60), 0);
  EXPECT_EQ(std::memcmp(&n, &notes, 60), 0);
  ToolbarValues t{};
  ASSERT_TRUE(config.GetToolbarSettings(t));
  EXPECT_EQ(std::memcmp(&t, &toolbar, sizeof t), 0);
  int32_t flags[kCfgExportFlagCount] = {};
  int32_t standard = 0;
  ASSERT_TRUE(config.GetExportFields(flags, standard));
  EXPECT_EQ(std::memcmp(flags, include, sizeof flags), 0);
  EXPECT_EQ(standard, 1);
  CfgCacheIndexRec indexBack{};
  ASSERT_TRUE(config.GetCacheIndex(indexBack));
  EXPECT_EQ(indexBack.header.id, kCfgCacheIndexId);
  // Only the entries are compared, since the header of the local index was never filled in and the
  // one read back carries the record's id.
  EXPECT_EQ(std::memcmp(&indexBack.entries, &index.entries, sizeof index.entries), 0);
  int tip = 0, show = 1, welcome = 1;
  ASSERT_TRUE(config.GetTip(tip, show));
  EXPECT_EQ(tip, 17);
  EXPECT_EQ(show, 0);
  ASSERT_TRUE(config.GetWelcome(welcome));
  EXPECT_EQ(welcome, 0);
}

// The list is built between BeginOpenList and EndOpenList, and AddOpenPath works only in between.
// An eleventh path is refused without spoiling the ten already taken, and EndOpenList still
// succeeds.
TEST_F(ABConfigFileTest, OpenListHoldsTenPaths) {
  CABConfigFile config;
  ASSERT_TRUE(config.BeginOpenList());
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(config.AddOpenPath(LayoutPath(i)));
  EXPECT_FALSE(config.AddOpenPath(LayoutPath(10)));
  ASSERT_TRUE(config.EndOpenList());
  EXPECT_FALSE(config.AddOpenPath(LayoutPath(11)));  // no list being built

  const auto bytes = StoredBytes(kCfgOpenListId);
  // Ten places of 260 bytes after the 6-byte header make 2606, and the tenth path starts at 6 + 9
  // * 260 = 2346.
  ASSERT_EQ(bytes.size(), 2606u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + 6 + 260 * 9)), LayoutPath(9));

  std::vector<std::string> paths;
  std::string path;
  for (bool more = config.FirstOpenPath(path); more; more = config.NextOpenPath(path)) paths.push_back(path);
  ASSERT_EQ(paths.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(paths[static_cast<size_t>(i)], LayoutPath(i));
  EXPECT_FALSE(config.NextOpenPath(path));
}

TEST_F(ABConfigFileTest, OpenListEndsAtAnEmptyPlaceAndCutsLongPaths) {
  CABConfigFile config;
  // This path has 301 characters. A place holds 260 bytes including the terminator, so the first
  // 259 characters come back.
  const std::string longPath = "/" + std::string(300, 'x');
  ASSERT_TRUE(config.BeginOpenList());
  EXPECT_TRUE(config.AddOpenPath("/a.abk"));
  EXPECT_TRUE(config.AddOpenPath(longPath));
  ASSERT_TRUE(config.EndOpenList());

  std::string path;
  ASSERT_TRUE(config.FirstOpenPath(path));
  EXPECT_EQ(path, "/a.abk");
  ASSERT_TRUE(config.NextOpenPath(path));
  EXPECT_EQ(path, longPath.substr(0, 259));
  EXPECT_FALSE(config.NextOpenPath(path));

  // An empty list (as written when the desktop is not saved) hands out nothing.
  ASSERT_TRUE(config.BeginOpenList());
  // Ending a list just begun replaces the two paths stored above, so nothing of the earlier list
  // may come back.
  ASSERT_TRUE(config.EndOpenList());
  EXPECT_FALSE(config.FirstOpenPath(path));
}

TEST_F(ABConfigFileTest, LayoutIsFoundUnderAnotherLetterCase) {
  CABConfigFile config;
  const BookLayoutRec family = SampleLayout("/home/user/Books/Family.abk", 1);
  // Work is stored first and takes id 1000, which puts Family at 1001. The lookup below therefore
  // has to pass over a layout that does not match.
  ASSERT_TRUE(config.PutBookLayout(SampleLayout("/home/user/Books/Work.abk", 2)));
  ASSERT_TRUE(config.PutBookLayout(family));

  BookLayoutRec found{};
  ASSERT_TRUE(config.GetBookLayout("/HOME/USER/books/family.ABK", found));
  EXPECT_EQ(found.header.id, 1001u);
  EXPECT_EQ(found.header.length, 1310u);
  // The header is left out of the comparison because the sample's is still zero. The other 1310 -
  // 6 = 1304 bytes must be equal.
  EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&found) + 6, reinterpret_cast<const char*>(&family) + 6, 1304),
            0);
  // A path that is merely the beginning of a stored one is no match.
  EXPECT_FALSE(config.GetBookLayout("/home/user/Books/Family.ab", found));

  // Storing it again under another case rewrites the same record.
  BookLayoutRec changed = SampleLayout("/home/user/books/FAMILY.abk", 9);
  ASSERT_TRUE(config.PutBookLayout(changed));
  EXPECT_TRUE(StoredBytes(1002).empty());
  const auto bytes = StoredBytes(1001);
  ASSERT_EQ(bytes.size(), 1310u);
  // The two splitter sizes are the last 8 bytes of the 1310, and seed 9 makes the first one 200 +
  // 9 = 209.
  EXPECT_EQ(ValueAt<int32_t>(bytes, 1302), 209);  // first splitter size
  EXPECT_EQ(ValueAt<int32_t>(bytes, 846 + 4), 1); // group 1 flag
  EXPECT_EQ(ValueAt<int32_t>(bytes, 1258), 2);    // first card-marking value
}

TEST_F(ABConfigFileTest, ThousandAndFirstLayoutIsStoredAndFound) {
  CABConfigFile config;
  // 999 books stored by earlier runs, then the thousandth through the file,
  // which takes the last layout id.
  {
    RawConfig raw;
    // Writing the records raw gives book n the id 1000 + n, so ids 1000 to 1998 are taken and just
    // 1999 is free.
    for (int n = 0; n < 999; ++n) StoreLayoutAt(raw, kCfgFirstLayoutId + static_cast<uint32_t>(n), LayoutPath(n), n);
  }
  ASSERT_TRUE(config.PutBookLayout(SampleLayout(LayoutPath(999), 999)));
  ASSERT_EQ(ValueAt<int32_t>(StoredBytes(1999), 1302), 200 + 999);

  ASSERT_TRUE(config.PutBookLayout(SampleLayout(LayoutPath(1000), 1000)));
  BookLayoutRec found{};
  ASSERT_TRUE(config.GetBookLayout(LayoutPath(1000), found));
  // The plus hands the check a copy of the value instead of a reference into the record, where
  // this field lies at offset 1302 and so is not aligned to four bytes.
  EXPECT_EQ(+found.splitter[0], 1200);
  // Only the layout stored first made room; the others stay and are found.
  EXPECT_FALSE(config.GetBookLayout(LayoutPath(0), found));
  for (int n : {1, 2, 500, 998, 999}) {
    ASSERT_TRUE(config.GetBookLayout(LayoutPath(n), found)) << n;
    EXPECT_EQ(+found.splitter[0], 200 + n);
  }
  // The run of ids stays gap-free and no id past it is used.
  for (uint32_t id : {1000u, 1001u, 1500u, 1998u, 1999u}) EXPECT_EQ(StoredBytes(id).size(), 1310u) << id;
  EXPECT_TRUE(StoredBytes(2000).empty());

  // Updating a stored book needs no room.
  ASSERT_TRUE(config.PutBookLayout(SampleLayout(LayoutPath(1), 7)));
  // Book 2 must still be there, since rewriting a layout that is already stored may not push
  // another one out, even with all the ids in use.
  ASSERT_TRUE(config.GetBookLayout(LayoutPath(2), found));
  ASSERT_TRUE(config.GetBookLayout(LayoutPath(1), found));
  EXPECT_EQ(+found.splitter[0], 207);
}

// Slot 2, part 3 is stored under 2203, which is 2000 + 2 * 100 + 3. With slots 0 to 9 and parts 0
// to 99 no two blobs share an id, while a part of 100 would run into the next slot. The blob is
// stored without a header, so its record is exactly as long as the data.
TEST_F(ABConfigFileTest, CacheBlobsUseTheirSlotAndPart) {
  CABConfigFile config;
  const std::string part(24576, 'c');
  ASSERT_TRUE(config.PutCacheBlob(2, 3, part.data(), part.size()));
  EXPECT_EQ(StoredBytes(2203).size(), part.size());
  std::string back(part.size(), '\0');
  ASSERT_TRUE(config.GetCacheBlob(2, 3, back.data(), back.size()));
  EXPECT_EQ(back, part);
  EXPECT_FALSE(config.GetCacheBlob(2, 4, back.data(), back.size()));
  EXPECT_FALSE(config.PutCacheBlob(10, 0, part.data(), 1));
  EXPECT_FALSE(config.PutCacheBlob(0, 100, part.data(), 1));
  EXPECT_FALSE(config.PutCacheBlob(-1, 0, part.data(), 1));
}

TEST_F(ABConfigFileTest, DamagedRecordReadsAsMissing) {
  {
    CABConfigFile config;
    ASSERT_TRUE(config.PutTip(3, 1));
  }
  // The length field says 50, the right size for a placement, but just 8 bytes are stored. In the
  // tip record below it is the other way round: all 14 bytes are there and the field says 20.
  StoreBytes(kCfgPlacementId, {1, 0, 0, 0, 50, 0, 9, 9});            // too short
  StoreBytes(kCfgTipId, {8, 0, 0, 0, 20, 0, 1, 0, 0, 0, 1, 0, 0, 0});  // wrong length field
  CABConfigFile config;
  WinPlacementRec placement = SamplePlacement(4);
  EXPECT_FALSE(config.GetPlacement(placement));
  // The value is still 5 + 4 = 9 from seed 4, so the two stray bytes of the short record were not
  // copied out.
  EXPECT_EQ(placement.normalPosition.left, 9);
  int tip = -1, show = 1;
  EXPECT_FALSE(config.GetTip(tip, show));
  EXPECT_EQ(tip, -1);
  // Writing the record again mends it.
  ASSERT_TRUE(config.PutPlacement(SamplePlacement(2)));
  EXPECT_TRUE(config.GetPlacement(placement));
  EXPECT_EQ(placement.normalPosition.left, 7);
}

// An "ab6.cfg" that cannot be read is kept aside with its bytes, the user is
// told which file, why and where it went, and the settings start afresh in a
// new file: the program is on its defaults and keeps what it is given.
class ABConfigFileBadFileTest : public ABConfigFileTest,
                                public ::testing::WithParamInterface<const char*> {
 protected:
  void MakeBadFile(const std::string& kind) {
    const std::string path = ConfigPath();
    // The bad file must be in place before the CABConfigFile under test is made, so the folder for
    // it is ensured here.
    ProgramFolders::EnsureDir(ProgramFolders::DataDir());
    if (kind == "folder") {
      std::filesystem::create_directory(path);
    } else if (kind == "truncated") {
      {
        CABConfigFile config;
        // A hundred layouts of 1310 bytes make the file large enough that cutting it to a third
        // loses stored records. The inner block closes the file before it is cut.
        for (int n = 0; n < 100; ++n) ASSERT_TRUE(config.PutBookLayout(SampleLayout(LayoutPath(n), n)));
      }
      std::filesystem::resize_file(path, std::filesystem::file_size(path) / 3);
    } else {
      // For "empty" nothing is written, but opening the stream already creates a file of no bytes.
      std::ofstream(path, std::ios::binary) << (kind == "garbage" ? std::string(5000, '\x17') : std::string());
    }
  }

  static std::string Snapshot(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_P(ABConfigFileBadFileTest, IsKeptAsideAndTheSettingsStartAfresh) {
  MakeBadFile(GetParam());
  const bool isFolder = std::filesystem::is_directory(ConfigPath());
  const std::string before = isFolder ? "" : Snapshot(ConfigPath());

  ShownMessage shown;
  // The message appears while the object is being constructed, so construction has to happen
  // inside ANSWER_PROMPT. The pointer lets the object live on after it.
  std::unique_ptr<CABConfigFile> made;
  ANSWER_PROMPT(made = std::make_unique<CABConfigFile>(), AnswerPrompt(shown));
  CABConfigFile& config = *made;
  EXPECT_TRUE(config.IsUsable());
  const std::string message = shown.message.utf8_string();
  EXPECT_EQ(message.rfind("The settings file " + ConfigPath() + " could not be read: ", 0), 0u) << message;
  const size_t keptAt = message.find("It was kept as\n") + std::strlen("It was kept as\n");
  // The new name stands on a line of its own, from just after "It was kept as" to the next line
  // break. It must be the old path with a dot and something more, so the file stays in the same
  // folder.
  const std::string aside = message.substr(keptAt, message.find('\n', keptAt) - keptAt);
  EXPECT_EQ(aside.rfind(ConfigPath() + ".", 0), 0u) << aside;
  EXPECT_EQ(std::filesystem::is_directory(aside), isFolder);
  if (!isFolder) {
    EXPECT_EQ(Snapshot(aside), before);
  }

  WinPlacementRec placement = SamplePlacement(0);
  EXPECT_FALSE(config.GetPlacement(placement));
  EXPECT_EQ(placement.normalPosition.left, 5);
  BookLayoutRec layout{};
  EXPECT_FALSE(config.GetBookLayout(LayoutPath(1), layout));
  ASSERT_TRUE(config.PutPlacement(SamplePlacement(2)));
  EXPECT_TRUE(config.GetPlacement(placement));
  EXPECT_EQ(placement.normalPosition.left, 7);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ABConfigFileBadFileTest, ::testing::Values("garbage", "empty", "folder", "truncated"));

TEST_F(ABConfigFileTest, ReadOnlyFileIsReadButNotWritten) {
  {
    CABConfigFile config;
    ASSERT_TRUE(config.PutWelcome(0));
  }
  chmod(ConfigPath().c_str(), 0444);
  // Declared before the configuration object, so it is in place when the file is opened and is
  // destroyed only after that object.
  PermissionsBind bound;
  CABConfigFile config;
  EXPECT_TRUE(config.IsUsable());
  int welcome = 1;
  EXPECT_TRUE(config.GetWelcome(welcome));
  EXPECT_EQ(welcome, 0);
  // A write to a file that can only be read reports failure through its result, while the object
  // itself stays usable for reading.
  EXPECT_FALSE(config.PutWelcome(1));
}

}  // namespace

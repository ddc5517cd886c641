#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/record/FieldIds.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABConfigFile.h"
#include "core/store/ABOpenFileCache.h"
#include "tests/support/ScriptedPasswordPrompt.h"
#include "tests/support/TempHome.h"

namespace {

using Lists = CABOpenFileCache::BookLists;

// A cache over a fresh "ab6.cfg", and address books to cache.
class ABOpenFileCacheTest : public ::testing::Test {
 protected:
  // Creates a book with one address and gives its path.
  std::string MakeBook(const std::string& name) {
    const std::string path = home_.Path(name);
    CABAddressDatabase book;
    EXPECT_TRUE(book.StartSession(true));
    EXPECT_TRUE(book.CreateFile(path));
    EXPECT_TRUE(book.BlankRecord());
    book.SetField(kFieldLastName, "Avery");
    EXPECT_TRUE(book.AddRecord());
    EXPECT_TRUE(book.CloseFile());
    return path;
  }

  // Runs change on the open book at path.
  static void WithOpenBook(const std::string& path, const std::function<void(CABDatabase&)>& change) {
    CABAddressDatabase book;
    ASSERT_TRUE(book.StartSession(true));
    ASSERT_TRUE(book.OpenFile(path, ""));
    change(book);
    ASSERT_TRUE(book.CloseFile());
  }

  // The index slot that names path, or -1.
  int SlotOf(const std::string& path) {
    CfgCacheIndexRec index{};
    if (!config_.GetCacheIndex(index)) return -1;
    for (int slot = 0; slot < kCfgCacheEntryCount; ++slot)
      if (path == index.entries[slot].path) return slot;
    return -1;
  }
  CfgCacheEntry EntryOf(const std::string& path) {
    CfgCacheIndexRec index{};
    config_.GetCacheIndex(index);
    const int slot = SlotOf(path);
    return slot < 0 ? CfgCacheEntry{} : index.entries[slot];
  }

  bool Loads(const std::string& path) {
    Lists loaded;
    return cache_.LoadList(path, loaded);
  }

  // Small lists of every kind.
  static Lists Sample() {
    Lists lists;
    lists.rows = {{"Avery, Ann", 1}, {"", -1}, {"Brook, Bo", 7}};
    lists.entryLists[0] = {"", "", "Ann", "Bo"};
    lists.entryLists[23] = {"555-0100"};
    lists.pairs = {{"Boston", "MA"}, {"Nowhere", ""}};
    return lists;
  }

  TempHome home_;
  CABConfigFile config_;
  CABOpenFileCache cache_{config_};
};

TEST_F(ABOpenFileCacheTest, AnUnchangedBookLoadsWhatWasStored) {
  const std::string path = MakeBook("Home.AB2");
  Lists lists = Sample();
  // A full book: 2,002 rows of about 100 characters.
  for (int n = 0; n < 2002; ++n) lists.rows.push_back({std::string(100, static_cast<char>('a' + n % 26)), n});
  lists.rows.push_back({std::string(150, 'z'), 9});  // cut to 119 characters
  cache_.SaveList(path, lists);

  Lists loaded = Sample();  // replaced, not added to
  ASSERT_TRUE(cache_.LoadList(path, loaded));
  Lists expected = lists;
  expected.rows.back().text.resize(CABOpenFileCache::kLongestText);
  expected.entryLists[0] = {"Ann", "Bo"};  // empty entries are not stored
  EXPECT_EQ(loaded.rows, expected.rows);
  EXPECT_EQ(loaded.entryLists, expected.entryLists);
  EXPECT_EQ(loaded.pairs, expected.pairs);

  // Opening and closing the book without a change keeps the image valid.
  WithOpenBook(path, [](CABDatabase& book) { EXPECT_EQ(book.GetRecordCount(), 1); });
  EXPECT_TRUE(Loads(path));
  EXPECT_FALSE(Loads(home_.Path("Other.AB2")));
}

TEST_F(ABOpenFileCacheTest, AChangedBookIsReadFromItsRecords) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> change;
  };
  const Case cases[] = {
      {"a record changed, size and time put back",
       [](const std::string& path) {
         struct stat before {};
         ASSERT_EQ(::stat(path.c_str(), &before), 0);
         WithOpenBook(path, [](CABDatabase& book) {
           ASSERT_TRUE(book.First(1));
           book.SetField(kFieldLastName, "Bvery");
           ASSERT_TRUE(book.UpdateRecord());
         });
         const struct timespec times[2] = {before.st_atim, before.st_mtim};
         ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
         struct stat after {};
         ASSERT_EQ(::stat(path.c_str(), &after), 0);
         ASSERT_EQ(after.st_size, before.st_size);
       }},
      {"only the time changed",
       [](const std::string& path) {
         std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(30));
       }},
      {"put back from a copy",
       [](const std::string& path) {
         std::filesystem::copy_file(path, path + ".bak");
         std::filesystem::rename(path + ".bak", path);
       }},
      {"deleted", [](const std::string& path) { std::filesystem::remove(path); }},
  };
  for (const Case& c : cases) {
    const std::string path = MakeBook(std::string(c.what) + ".AB2");
    cache_.SaveList(path, Sample());
    ASSERT_TRUE(Loads(path)) << c.what;
    c.change(path);
    EXPECT_FALSE(Loads(path)) << c.what;
  }
}

TEST_F(ABOpenFileCacheTest, ADamagedImageIsNotLoaded) {
  const std::string path = MakeBook("Home.AB2");
  cache_.SaveList(path, Sample());
  const CfgCacheEntry entry = EntryOf(path);
  ASSERT_GT(entry.imageSize, 0u);
  std::vector<uint8_t> image(entry.imageSize);
  ASSERT_TRUE(config_.GetCacheBlob(SlotOf(path), 0, image.data(), image.size()));
  // A row count far beyond the image.
  const size_t rowCount = path.size() + 1 + 28;
  std::memset(image.data() + rowCount, 0x7f, 4);
  ASSERT_TRUE(config_.PutCacheBlob(SlotOf(path), 0, image.data(), image.size()));
  EXPECT_FALSE(Loads(path));
}

TEST_F(ABOpenFileCacheTest, BooksWithAPasswordAreNeverStored) {
  const std::string path = MakeBook("Secret.AB2");
  Lists large = Sample();
  large.rows.assign(500, {std::string(100, 'r'), 1});  // three parts
  cache_.SaveList(path, large);
  cache_.SaveList(path, Sample());  // one part; the others stay behind
  const int slot = SlotOf(path);
  ASSERT_GE(slot, 0);
  std::vector<uint8_t> buffer(24576);
  ASSERT_TRUE(config_.GetCacheBlob(slot, 1, buffer.data(), buffer.size()));
  buffer.resize(EntryOf(path).imageSize);
  ASSERT_TRUE(config_.GetCacheBlob(slot, 0, buffer.data(), buffer.size()));

  ScriptedPasswordPrompt prompt;
  prompt.answers = {"secret", "secret"};
  WithOpenBook(path, [](CABDatabase& book) { ASSERT_TRUE(book.ChangePassword()); });
  cache_.SaveList(path, Sample());
  EXPECT_EQ(SlotOf(path), -1);
  EXPECT_FALSE(Loads(path));
  // The texts stored before the password came are gone too.
  EXPECT_FALSE(config_.GetCacheBlob(slot, 0, buffer.data(), buffer.size()));
  buffer.resize(24576);
  EXPECT_FALSE(config_.GetCacheBlob(slot, 1, buffer.data(), buffer.size()));
}

TEST_F(ABOpenFileCacheTest, TheEleventhBookReplacesTheOldest) {
  std::vector<std::string> books;
  for (int n = 0; n < 12; ++n) books.push_back(MakeBook("Book" + std::to_string(n) + ".AB2"));
  for (int n = 0; n < 10; ++n) cache_.SaveList(books[n], Sample());
  cache_.SaveList(books[3], Sample());  // stored again in its own slot
  for (int n = 0; n < 10; ++n) EXPECT_TRUE(Loads(books[n])) << n;

  cache_.SaveList(books[10], Sample());
  EXPECT_FALSE(Loads(books[0]));
  EXPECT_EQ(SlotOf(books[0]), -1);
  for (int n = 1; n <= 10; ++n) EXPECT_TRUE(Loads(books[n])) << n;

  // The oldest by time stamp goes, wherever it stands.
  CfgCacheIndexRec index{};
  ASSERT_TRUE(config_.GetCacheIndex(index));
  index.entries[SlotOf(books[6])].timeStamp = 1;
  ASSERT_TRUE(config_.PutCacheIndex(index));
  cache_.SaveList(books[11], Sample());
  EXPECT_FALSE(Loads(books[6]));
  for (int n : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) EXPECT_TRUE(Loads(books[n])) << n;
}

TEST_F(ABOpenFileCacheTest, ImagesAreStoredInPartsOf24KAnd16K) {
  const std::string path = MakeBook("Home.AB2");
  cache_.SaveList(path, Lists());
  const size_t base = EntryOf(path).imageSize;
  ASSERT_GT(base, 0u);
  // Rows that make the image exactly `size` bytes: each row costs its text,
  // a terminator and 4 bytes of item data, and a text is kept only up to
  // its longest, so every row's text fits that; the base (the book's path
  // among it) leaves any remainder.
  const auto listsOfSize = [&](size_t size) {
    constexpr size_t kRowCost = 1 + 4, kLongest = CABOpenFileCache::kLongestText;
    Lists lists;
    size_t left = size - base;
    while (left > kLongest + kRowCost) {
      // A longest text, unless that would leave less than a row of one
      // character.
      const size_t text = std::min(kLongest, left - 2 * kRowCost - 1);
      lists.rows.push_back({std::string(text, 'r'), 1});
      left -= text + kRowCost;
    }
    lists.rows.push_back({std::string(left - kRowCost, 'r'), 1});
    return lists;
  };
  const auto partSize = [&](int part) -> long {
    const int slot = SlotOf(path);
    for (size_t length : {24576u, 16384u, 4464u})
      if (std::vector<uint8_t> buffer(length); config_.GetCacheBlob(slot, part, buffer.data(), length))
        return static_cast<long>(length);
    return -1;
  };
  cache_.SaveList(path, listsOfSize(24576));
  EXPECT_EQ(EntryOf(path).imageSize, 24576u);
  EXPECT_EQ(EntryOf(path).blocks, 1);
  EXPECT_EQ(partSize(0), 24576);
  EXPECT_EQ(partSize(1), -1);
  EXPECT_TRUE(Loads(path));

  cache_.SaveList(path, listsOfSize(70000));
  EXPECT_EQ(EntryOf(path).imageSize, 70000u);
  EXPECT_EQ(EntryOf(path).blocks, 2);
  EXPECT_EQ(partSize(0), 24576);
  EXPECT_EQ(partSize(1), 24576);
  EXPECT_EQ(partSize(2), 16384);
  EXPECT_EQ(partSize(3), 4464);
  EXPECT_TRUE(Loads(path));

  // Images beyond 30 blocks are not stored.
  const std::string big = MakeBook("Big.AB2");
  cache_.SaveList(big, listsOfSize(CABOpenFileCache::kLargestImage + 100));
  EXPECT_EQ(SlotOf(big), -1);
}

}  // namespace

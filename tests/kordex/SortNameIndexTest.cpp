// The engine's name index orders names as every list of the program does,
// also in books written while it still folded letter case only.

#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "core/record/TextCompare.h"
#include "kordex/KordexBook.h"
#include "kordex/PackedImage.h"
#include "tests/kordex/KordexFixture.h"

using namespace kordex;

namespace {

using Names = std::vector<std::string>;

struct Earlier {
  const char* format;
  bool trimmed;  // images stored raw, without their zero tail
};
const Earlier kEarlier[] = {{"Kelvor address book 2", false}, {"Kelvor address book", true}};

// Last names, and the order the name index walks them in.
const Names kAdded{"Zimmer", "\xC5" "berg", "Smith", "\xC9mile", "Aberg", "Stra\xDF" "e", "Strasser", "\xD8ste"};
const Names kByName{"Aberg", "\xC5" "berg", "\xC9mile", "\xD8ste", "Smith", "Stra\xDF" "e", "Strasser", "Zimmer"};

class SortNameIndexTest : public KordexFixture {
 protected:
  void SetUp() override {
    KordexFixture::SetUp();
    ASSERT_EQ(CreateBook(), kDone);
    for (const std::string& name : kAdded) ASSERT_NE(Add(name.c_str(), "Ann"), 0);
  }

  // Rewrites the closed book as an earlier engine left it: its format name,
  // name keys of the names with their letters folded to lower case and, for
  // the first format, the images stored raw without their zero tail.
  void MakeEarlierBook(const Earlier& earlier) {
    ASSERT_EQ(Close(), kDone);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    sqlite3_create_function(db, "folded_key", 1, SQLITE_UTF8, nullptr, FoldedKey, nullptr, nullptr);
    sqlite3_create_function(db, "trimmed", 2, SQLITE_UTF8, nullptr, Trimmed, nullptr, nullptr);
    if (earlier.trimmed) {
      const std::string sql = "UPDATE records SET image = trimmed(image, " + std::to_string(kAddrRecSize) +
                              "), ext = trimmed(ext, " + std::to_string(kAddrRecExtSize) + ")";
      ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    for (const std::string& name : kAdded) {
      sqlite3_stmt* st = nullptr;
      ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE records SET name_key = folded_key(?1) WHERE id = ?2", -1, &st, nullptr),
                SQLITE_OK);
      sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(st, 2, IdOf(name));
      ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
      sqlite3_finalize(st);
    }
    const std::string setFormat = std::string("UPDATE book SET format = '") + earlier.format + "'";
    ASSERT_EQ(sqlite3_exec(db, setFormat.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }

  // The earlier key: last name and first name ("Ann"), letters folded.
  static void FoldedKey(sqlite3_context* context, int, sqlite3_value** values) {
    std::string key(reinterpret_cast<const char*>(sqlite3_value_text(values[0])));
    key += '\0';
    key += "Ann";
    for (char& c : key) c = static_cast<char>(FoldCase1252(static_cast<unsigned char>(c)));
    sqlite3_result_blob(context, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  }

  // A packed image unpacked to its size and stored without its zero tail.
  static void Trimmed(sqlite3_context* context, int, sqlite3_value** values) {
    std::string image(static_cast<size_t>(sqlite3_value_int(values[1])), '\0');
    PackedImage::Unpack(sqlite3_value_blob(values[0]), static_cast<size_t>(sqlite3_value_bytes(values[0])), image.data(),
                        image.size());
    image.erase(image.find_last_not_of('\0') + 1);
    sqlite3_result_blob(context, image.data(), static_cast<int>(image.size()), SQLITE_TRANSIENT);
  }

  int32_t IdOf(const std::string& name) const {
    return static_cast<int32_t>(std::find(kAdded.begin(), kAdded.end(), name) - kAdded.begin()) + 1;
  }

  std::string FileBytes() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The last names in name order through a book opened for reading only.
  Names ReadOnlyWalk() {
    std::unique_ptr<KordexBook> book;
    EXPECT_EQ(KordexBook::Open(path_, true, book), kDone);
    Names names;
    if (!book) return names;
    auto rec = std::make_unique<AddrRec>();
    auto ext = std::make_unique<AddrRecExt>();
    rec->ext = ext.get();
    book->ForEach(kIndexByName, false, *rec, [&](const AddrRec& r) {
      names.push_back(r.lastName);
      return true;
    });
    return names;
  }
};

TEST_F(SortNameIndexTest, AccentedNamesStandBesideTheirBaseLetters) {
  EXPECT_EQ(Walk(kIndexByName, true), kByName);
  Names backward = kByName;
  std::reverse(backward.begin(), backward.end());
  EXPECT_EQ(Walk(kIndexByName, false), backward);
}

// Opened for writing, an earlier book is rewritten once with current keys:
// it walks in the current order, and so do records added afterwards.
TEST_F(SortNameIndexTest, AnEarlierBookOpenedForWritingGetsCurrentKeys) {
  for (const Earlier& earlier : kEarlier) {
    const char* format = earlier.format;
    MakeEarlierBook(earlier);
    ASSERT_EQ(Open(), kDone) << format;
    EXPECT_EQ(Walk(kIndexByName, true), kByName) << format;
    ASSERT_EQ(Close(), kDone);
    ASSERT_EQ(Open(), kDone);  // the rewrite is kept
    const int32_t added = Add("\xC4" "rlig", "Ann");
    ASSERT_NE(added, 0);
    Names expected = kByName;
    expected.insert(expected.begin() + 2, "\xC4" "rlig");
    EXPECT_EQ(Walk(kIndexByName, true), expected) << format;
    ASSERT_EQ(Goto(added), kDone);
    ASSERT_EQ(Call(kOpDeleteRecord), kDone);
    ASSERT_EQ(Close(), kDone);
    ASSERT_EQ(Open(), kDone);
  }
}

// Opened for reading only, an earlier book orders right and its file is
// left exactly as it was.
TEST_F(SortNameIndexTest, AnEarlierBookOpenedForReadingOnlyOrdersRightUntouched) {
  for (const Earlier& earlier : kEarlier) {
    MakeEarlierBook(earlier);
    const std::string before = FileBytes();
    EXPECT_EQ(ReadOnlyWalk(), kByName) << earlier.format;
    EXPECT_EQ(FileBytes(), before) << earlier.format;
    ASSERT_EQ(Open(), kDone);  // brought to the current format for the next round
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/record/FieldIds.h"
#include "core/store/ABDatabase.h"
#include "tests/core/services/IntlFixture.h"
#include "tests/core/record/RecordFixture.h"

namespace {

enum class Part { Main, Ext };

// Every text field that is stored by field id, with its offset and width in
// the record or its extension.
struct StoredText {
  int id;
  Part part;
  size_t offset;
  size_t width;
};

const StoredText kStoredTexts[] = {
    {0, Part::Main, 70, 40},    {1, Part::Main, 30, 40},    {2, Part::Main, 110, 40},   {3, Part::Main, 150, 40},
    {4, Part::Main, 190, 80},   {5, Part::Main, 270, 40},   {6, Part::Main, 310, 40},   {7, Part::Main, 350, 40},
    {8, Part::Main, 390, 40},   {9, Part::Main, 430, 20},   {10, Part::Main, 450, 40},  {11, Part::Main, 490, 40},
    {12, Part::Main, 530, 10},  {13, Part::Main, 540, 40},  {14, Part::Main, 580, 10},  {15, Part::Main, 710, 40},
    {16, Part::Main, 630, 40},  {17, Part::Main, 670, 40},  {19, Part::Main, 750, 40},  {20, Part::Main, 790, 40},
    {21, Part::Main, 830, 40},  {22, Part::Main, 870, 40},  {23, Part::Main, 910, 20},  {24, Part::Main, 930, 40},
    {25, Part::Main, 970, 40},  {26, Part::Main, 1010, 10}, {28, Part::Main, 1030, 20}, {29, Part::Main, 1050, 20},
    {39, Part::Main, 1150, 40}, {40, Part::Main, 1190, 10}, {42, Part::Main, 1220, 40}, {43, Part::Main, 1260, 10},
    {44, Part::Main, 590, 36},  {45, Part::Main, 1110, 36}, {89, Part::Ext, 0, 80},     {90, Part::Ext, 80, 40},
    {91, Part::Ext, 120, 40},   {92, Part::Ext, 160, 2},    {93, Part::Ext, 162, 80},   {94, Part::Ext, 242, 40},
    {95, Part::Ext, 282, 40},   {96, Part::Ext, 322, 40},   {97, Part::Ext, 362, 40},   {98, Part::Ext, 402, 40},
    {99, Part::Ext, 442, 40},   {100, Part::Ext, 482, 80},  {101, Part::Ext, 562, 80},  {102, Part::Ext, 642, 80},
    {103, Part::Ext, 722, 80},  {104, Part::Ext, 802, 80},  {105, Part::Ext, 882, 80},  {106, Part::Ext, 962, 40},
    {107, Part::Ext, 1002, 40}, {108, Part::Ext, 1042, 40}, {109, Part::Ext, 1082, 40}, {110, Part::Ext, 1122, 20},
    {111, Part::Ext, 1142, 40}, {127, Part::Ext, 1182, 80}, {128, Part::Ext, 1262, 80}, {129, Part::Ext, 1342, 40},
    {130, Part::Ext, 1382, 40}, {131, Part::Ext, 1422, 40}, {132, Part::Ext, 1462, 40}, {133, Part::Ext, 1502, 40},
    {134, Part::Ext, 1542, 40}, {135, Part::Ext, 1582, 40}, {136, Part::Ext, 1622, 40},
};

// A text of `length` characters that differ from place to place.
std::string Pattern(size_t length) {
  std::string text;
  for (size_t i = 0; i < length; ++i) text += static_cast<char>('A' + i % 26);
  return text;
}

constexpr uint8_t kSentinel = 0x7F;

TEST(SetFieldIn, StoresEachFieldAtItsOffsetCutToWidthLessOne) {
  for (const StoredText& f : kStoredTexts) {
    SCOPED_TRACE("field " + std::to_string(f.id));
    RecordWithExt r;
    r.Fill(kSentinel);
    const std::string text = Pattern(f.width + 5);
    CABDatabase::SetFieldIn(f.id, text.c_str(), &r.rec);

    uint8_t* part = f.part == Part::Main ? r.Main() : r.Ext();
    EXPECT_EQ(TextAt(part, f.offset), text.substr(0, f.width - 1));
    if (f.offset > 0) {
      EXPECT_EQ(part[f.offset - 1], kSentinel) << "byte before the field";
    }
    EXPECT_EQ(part[f.offset + f.width], kSentinel) << "byte after the field";
  }
}

TEST(SetFieldIn, AShortTextIsStoredWhole) {
  RecordWithExt r;
  CABDatabase::SetFieldIn(kFieldLastName, "Smith", &r.rec);
  CABDatabase::SetFieldIn(kFieldMiddleInitial, "B", &r.rec);
  EXPECT_EQ(TextAt(r.Main(), 30), "Smith");
  EXPECT_EQ(TextAt(r.Ext(), 160), "B");
}

TEST(SetFieldIn, AFullWidthTextKeepsWidthLessOneCharacters) {
  RecordWithExt r;
  const std::string forty = Pattern(40);
  CABDatabase::SetFieldIn(kFieldLastName, forty.c_str(), &r.rec);
  EXPECT_EQ(TextAt(r.Main(), 30), forty.substr(0, 39));
  EXPECT_EQ(r.Main()[69], 0);
}

TEST(SetFieldIn, FieldsWithoutAPlaceOfTheirOwnAreIgnored) {
  std::vector<int> ids = {-1, 18, 27, 41, 146, 147, 500};
  for (int id = 30; id <= 38; ++id) ids.push_back(id);
  for (int id = 46; id <= 55; ++id) ids.push_back(id);
  for (int id = 58; id <= 88; ++id) ids.push_back(id);
  for (int id = 112; id <= 126; ++id) ids.push_back(id);
  for (int id = 137; id <= 145; ++id) ids.push_back(id);
  RecordWithExt r;
  r.Fill(kSentinel);
  for (int id : ids) CABDatabase::SetFieldIn(id, "changed", &r.rec);
  for (size_t i = 0; i < sizeof(AddrRecImage); ++i) ASSERT_EQ(r.Main()[i], kSentinel) << "record byte " << i;
  for (size_t i = 0; i < sizeof(AddrRecExt); ++i) ASSERT_EQ(r.Ext()[i], kSentinel) << "extension byte " << i;
}

TEST(SetFieldIn, ExtensionFieldsOfABareRecordAndNullArgumentsAreSafe) {
  AddrRec bare{};
  CABDatabase::SetFieldIn(kFieldEmail, "ann@example.com", &bare);  // no extension: nothing to store into
  EXPECT_EQ(bare.ext, nullptr);
  CABDatabase::SetFieldIn(kFieldLastName, "Smith", nullptr);
  CABDatabase::SetFieldIn(kFieldLastName, "Smith", &bare);
  CABDatabase::SetFieldIn(kFieldLastName, nullptr, &bare);  // a null text stores an empty one
  EXPECT_EQ(bare.lastName[0], 0);
}

class CurrentRecordDatabase : public CABDatabase {
 public:
  explicit CurrentRecordDatabase(AddrRec* current) { m_pCurrent = current; }
};

TEST(SetField, StoresIntoTheCurrentRecord) {
  RecordWithExt r;
  CurrentRecordDatabase db(&r.rec);
  db.SetField(kFieldCity, "Springfield");
  db.SetField(kFieldEmail, "ann@example.com");
  EXPECT_EQ(TextAt(r.Main(), 350), "Springfield");
  EXPECT_EQ(TextAt(r.Ext(), 0), "ann@example.com");
  CurrentRecordDatabase none(nullptr);
  none.SetField(kFieldCity, "Springfield");  // no current record: nothing happens
}

// ---- Event dates ------------------------------------------------------------

struct DateBytes {
  int day;
  int month;
  int year;
};

DateBytes DateAt(const uint8_t* main, size_t offset) {
  return {main[offset], main[offset + 1], static_cast<int16_t>(main[offset + 2] | (main[offset + 3] << 8))};
}

class EventDateTest : public IntlFixture {
 protected:
  void SetUp() override { SetDatePicture("M/d/yy"); }

  // Stores the date 4 July 1998 first, then the text.
  DateBytes StoreOverADate(int fieldId, size_t offset, const char* text) {
    CABDatabase::SetFieldIn(fieldId, "7/4/1998", &r.rec);
    CABDatabase::SetFieldIn(fieldId, text, &r.rec);
    return DateAt(r.Main(), offset);
  }

  RecordWithExt r;
};

TEST_F(EventDateTest, ADateTextIsStoredAsDayMonthAndYear) {
  CABDatabase::SetFieldIn(kFieldEvent1Date, "7/4/1998", &r.rec);
  CABDatabase::SetFieldIn(kFieldEvent2Date, "12/25/2001", &r.rec);
  const DateBytes first = DateAt(r.Main(), 626);
  const DateBytes second = DateAt(r.Main(), 1146);
  EXPECT_EQ(first.day, 4);
  EXPECT_EQ(first.month, 7);
  EXPECT_EQ(first.year, 1998);
  EXPECT_EQ(second.day, 25);
  EXPECT_EQ(second.month, 12);
  EXPECT_EQ(second.year, 2001);
}

TEST_F(EventDateTest, AnEmptyOrImpossibleDateClearsTheDate) {
  for (const char* text : {"", "2/30/99", "13/4/98"}) {
    SCOPED_TRACE(text);
    const DateBytes d = StoreOverADate(56, 626, text);
    EXPECT_EQ(d.day, 0);
    EXPECT_EQ(d.month, 0);
    EXPECT_EQ(d.year, 0);
  }
}

TEST_F(EventDateTest, ATextThatIsNoDateTextLeavesTheDate) {
  const std::string tooLong(40, '1');
  for (const char* text : {"July 4", "7/4/98x", tooLong.c_str()}) {
    SCOPED_TRACE(text);
    const DateBytes d = StoreOverADate(57, 1146, text);
    EXPECT_EQ(d.day, 4);
    EXPECT_EQ(d.month, 7);
    EXPECT_EQ(d.year, 1998);
  }
}

// ---- Flag bits ----------------------------------------------------------------

TEST(FlagBits, GroupAndDialBitsLieInTheirBytes) {
  struct Case {
    int bit;
    size_t byte;
    uint8_t mask;
  };
  const Case cases[] = {{0, 6, 0x01}, {7, 6, 0x80}, {8, 7, 0x01}, {99, 18, 0x08}, {100, 18, 0x10}, {104, 19, 0x01}};
  for (const Case& c : cases) {
    SCOPED_TRACE("bit " + std::to_string(c.bit));
    RecordWithExt r;
    SetGroupBit(&r.rec, c.bit, true);
    EXPECT_TRUE(IsInGroup(&r.rec, c.bit));
    for (size_t i = 6; i < 20; ++i) EXPECT_EQ(r.Main()[i], i == c.byte ? c.mask : 0) << "byte " << i;
    SetGroupBit(&r.rec, c.bit, false);
    EXPECT_FALSE(IsInGroup(&r.rec, c.bit));
    EXPECT_EQ(r.Main()[c.byte], 0);
  }
}

TEST(FlagBits, ClearingOneBitKeepsItsNeighbours) {
  RecordWithExt r;
  for (int bit = 0; bit < 105; ++bit) SetGroupBit(&r.rec, bit, true);
  SetGroupBit(&r.rec, 50, false);
  for (int bit = 0; bit < 105; ++bit) EXPECT_EQ(IsInGroup(&r.rec, bit), bit != 50) << "bit " << bit;
}

}  // namespace

/*
 * Pins the bytes of the reminder file's streams. One test stores two events and compares the
 * streams, fetched by two different readers, with bytes written out by hand; the other decodes and
 * encodes those same bytes and checks that damaged ones are refused. Numbers are little-endian.
 * Day counts and keys follow from the fixture's clock and the seeded holidays, so a change there
 * means working out the bytes again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "reminder/CompoundFile.h"
#include "reminder/MonthStream.h"
#include "tests/reminder/CfbReader.h"
#include "tests/reminder/StoreFixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Append(Bytes& bytes, std::initializer_list<int> values) {
  for (int v : values) bytes.push_back(static_cast<std::uint8_t>(v));
}
void AppendText(Bytes& bytes, const std::string& text) { bytes.insert(bytes.end(), text.begin(), text.end()); }

// Two August events (August has no holidays) as the store writes them at
// 10:00 on 5 March 2025, after the 21 seeded holidays took keys 1 to 21.
CKelvorEventReminder Birthday() {
  // The range, the days until the event and the key are not set here, yet the expected bytes hold
  // 7, 157 and 22 for them.
  CKelvorEventReminder event;
  event.day = 9;
  event.month = 8;
  event.year = 2025;
  event.hour = 14;
  event.minute = 30;
  event.reoccurs = 1;
  event.cardTracker = 1;
  event.choice = CKelvorEventReminder::kChoiceSelected;
  event.reminder = "Ann Lee\r42\r";
  event.occasion = "Birthday";
  event.note = "n";
  event.numberOfPeople = 1;
  event.databaseName = "Family.AB2";
  return event;
}

Bytes ExpectedAugust() {
  Bytes b;
  Append(b, {0x02, 0x00, 0x00, 0x00});  // long: two events
  Append(b, {0x02, 0x00});              // count
  Append(b, {0xFF, 0xFF, 0x01, 0x00, 0x14, 0x00});
  AppendText(b, "CKelvorEventReminder");
  // 9/8/2025, range 7, 14:30, 157 days until, yearly, card tracker, not sent, choice 1
  Append(b, {0x09, 0x08, 0xE9, 0x07, 0x07, 0x00, 0x0E, 0x1E, 0x9D, 0x00, 0x01, 0x01, 0x00, 0x01});
  // A length byte precedes each string: 0x0B for the 11 characters that follow, carriage returns
  // included.
  Append(b, {0x0B});
  AppendText(b, "Ann Lee\r42\r");
  Append(b, {0x08});
  AppendText(b, "Birthday");
  Append(b, {0x01, 'n'});
  Append(b, {0x00, 0x00, 0x01, 0x00, 0x16, 0x00, 0x00, 0x00});  // reserved, 1 person, key 22
  Append(b, {0x0A});
  AppendText(b, "Family.AB2");
  // The second event: only the class tag, then an empty event on 20/8/2025.
  Append(b, {0x01, 0x80});
  // 0xA8 is 168, the days from 5 March to 20 August, eleven more than for the first event.
  Append(b, {0x14, 0x08, 0xE9, 0x07, 0x07, 0x00, 0x00, 0x00, 0xA8, 0x00, 0x00, 0x00, 0x00, 0x03});
  Append(b, {0x00, 0x05});
  AppendText(b, "Other");
  // In order: empty note, two reserved bytes, no people, key 23 in four bytes, empty database
  // name.
  Append(b, {0x00, 0x00, 0x00, 0x00, 0x00, 0x17, 0x00, 0x00, 0x00, 0x00});
  return b;
}

Bytes ExpectedSettings() {
  // keep 6, display 12, next key 24, last run 3/2025, no strings
  return Bytes{0x06, 0x00, 0x0C, 0x00, 0x18, 0x00, 0x00, 0x00, 0x03, 0x00, 0xE9, 0x07, 0x00, 0x00};
}

class StoreBytesTest : public StoreFixture {};

TEST_F(StoreBytesTest, StreamsAreWrittenByteForByteAndReadBackByTwoReaders) {
  {
    // The store lives in this block so that it is destroyed before the readers open its file.
    auto store = OpenStore();
    CKelvorEventReminder birthday = Birthday();
    EXPECT_EQ(store->StoreEvent(&birthday, false), 22);
    CKelvorEventReminder other = Event(2025, 8, 20);
    EXPECT_EQ(store->StoreEvent(&other, false), 23);
  }
  std::map<std::string, Bytes> byGsf;
  ASSERT_EQ(CCompoundFile::ReadFile(FilePath(), byGsf), CCompoundFile::LoadResult::Loaded);
  std::map<std::string, Bytes> byOwnReader;
  ASSERT_TRUE(ReadCompoundFileStreams(FilePath(), byOwnReader));
  for (const auto* streams : {&byGsf, &byOwnReader}) {
    // The stream's name is the month followed by the year without padding, 8 and 2025.
    EXPECT_EQ(streams->at("82025"), ExpectedAugust());
    EXPECT_EQ(streams->at("REMINDCONFIG"), ExpectedSettings());
  }
  // Comparing the whole maps also catches a stream that only one reader finds.
  EXPECT_EQ(byGsf, byOwnReader);
}

TEST_F(StoreBytesTest, MonthStreamRoundTripsAndRefusesForeignForms) {
  std::vector<CKelvorEventReminder> events;
  ASSERT_TRUE(MonthStream::Decode(ExpectedAugust(), events));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].reminder, "Ann Lee\r42\r");
  EXPECT_EQ(events[1].key, 23u);
  EXPECT_EQ(MonthStream::Encode(events), ExpectedAugust());

  struct Damage {
    const char* what;
    std::size_t offset;
    std::uint8_t value;
  };
  // The offsets count into ExpectedAugust and move with its layout. The second tag is at 12 + 20
  // (class name) + 14 + 12 + 9 + 2 + 8 + 11 = 88, or 0x58.
  const Damage damages[] = {
      {"schema 2", 8, 0x02},
      {"class name", 12, 'X'},
      {"second tag", 0x58, 0x02},
      {"event count beyond the bytes", 4, 0x40},
  };
  for (const Damage& d : damages) {
    Bytes bytes = ExpectedAugust();
    bytes[d.offset] = d.value;
    // The one element put in beforehand shows that a refused Decode does not replace the caller's
    // events.
    std::vector<CKelvorEventReminder> kept(1);
    EXPECT_FALSE(MonthStream::Decode(bytes, kept)) << d.what;
    EXPECT_EQ(kept.size(), 1u) << d.what;
  }
  Bytes truncated = ExpectedAugust();
  truncated.pop_back();
  EXPECT_FALSE(MonthStream::Decode(truncated, events));
}

}  // namespace

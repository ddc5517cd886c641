/*
 * Converts a reminder event to and from its bytes in a month stream, and compares events. Write
 * puts out a class record or tag, the fixed head, three texts, the fixed tail and the database
 * name, and Read takes them back in that same order. The caller says which event is the first of
 * the stream, and must do so alike for writing and reading, because the two forms differ in
 * length. The fixed parts are copied as whole packed structs, so their layout is the file format.
 */
#include "reminder/KelvorEventReminder.h"

#include <bit>
#include <cstddef>
#include <cstring>

#include "reminder/ArchiveWriter.h"
#include "reminder/BoundedReader.h"

namespace {

static_assert(std::endian::native == std::endian::little, "the stored layouts are copied as little-endian bytes");

constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kSchema = 1;
constexpr char kClassName[] = "CKelvorEventReminder";
// The literal's size counts its terminator, so 21 - 1 gives the 20 stored.
constexpr std::size_t kClassNameLength = sizeof kClassName - 1;
// The tag of a later object of the first class written to the stream.
constexpr std::uint16_t kKnownClassTag = 0x8001;

#pragma pack(push, 1)
// The class record in front of the first event of a stream.
struct ClassRecord {
  std::uint16_t newClassTag;         // 0xFFFF: a class record follows
  std::uint16_t schema;              // 1
  std::uint16_t nameLength;          // 20
  char name[kClassNameLength];       // "CKelvorEventReminder", no terminator
};
// The fields in front of the event's three texts.
struct EventHead {
  std::uint8_t day;           // 1-31
  std::uint8_t month;         // 1-12
  std::int16_t year;          // four digits
  std::uint16_t range;        // days of listing ahead
  std::uint8_t hour;          // 0-23
  std::uint8_t minute;        // 0-59
  std::int16_t daysUntil;     // 0 for today and the past
  std::uint8_t reoccurs;      // nonzero: yearly
  std::uint8_t cardTracker;   // nonzero: marks the card-tracker list
  std::uint8_t sent;          // nonzero: card sent
  std::uint8_t choice;        // whom the card goes to
};
// The fields between the note and the database name.
struct EventTail {
  std::uint16_t reserved;        // always 0
  std::uint16_t numberOfPeople;  // recipients
  std::uint32_t key;             // the event's key
};
#pragma pack(pop)

// These checks stop the build when a field is moved or resized, which would otherwise make stored
// files unreadable.
static_assert(sizeof(ClassRecord) == 26);
static_assert(offsetof(ClassRecord, newClassTag) == 0);
static_assert(offsetof(ClassRecord, schema) == 2);
static_assert(offsetof(ClassRecord, nameLength) == 4);
static_assert(offsetof(ClassRecord, name) == 6);

static_assert(sizeof(EventHead) == 14);
static_assert(offsetof(EventHead, day) == 0);
static_assert(offsetof(EventHead, month) == 1);
static_assert(offsetof(EventHead, year) == 2);
static_assert(offsetof(EventHead, range) == 4);
static_assert(offsetof(EventHead, hour) == 6);
static_assert(offsetof(EventHead, minute) == 7);
static_assert(offsetof(EventHead, daysUntil) == 8);
static_assert(offsetof(EventHead, reoccurs) == 10);
static_assert(offsetof(EventHead, cardTracker) == 11);
static_assert(offsetof(EventHead, sent) == 12);
static_assert(offsetof(EventHead, choice) == 13);

static_assert(sizeof(EventTail) == 8);
static_assert(offsetof(EventTail, reserved) == 0);
static_assert(offsetof(EventTail, numberOfPeople) == 2);
static_assert(offsetof(EventTail, key) == 4);

// A tag, the head, three empty texts, the tail and an empty database name.
static_assert(CKelvorEventReminder::kMinStoredSize == 2 + sizeof(EventHead) + 3 + sizeof(EventTail) + 1);

// A first event must bring the full record and a later one the two-byte tag; either form in the
// other's place is refused. The reader is not wound back after a refusal.
bool ReadClassTag(CBoundedReader& in, bool firstInStream) {
  if (!firstInStream) {
    std::uint16_t tag = 0;
    return in.GetWord(tag) && tag == kKnownClassTag;
  }
  ClassRecord record{};
  if (!in.GetBytes(&record, sizeof record)) return false;
  return record.newClassTag == kNewClassTag && record.schema == kSchema && record.nameLength == kClassNameLength &&
         std::memcmp(record.name, kClassName, kClassNameLength) == 0;
}

}  // namespace

// The constructor relies on this to set the numeric members, which have no initialisers of their
// own. A new member has to be added here or it starts with an indeterminate value.
void CKelvorEventReminder::Clear() {
  day = 0;
  month = 0;
  year = 0;
  range = kDefaultRange;
  hour = 0;
  minute = 0;
  daysUntil = 0;
  reoccurs = 0;
  cardTracker = 0;
  sent = 0;
  choice = kChoiceReminderOnly;
  reminder.clear();
  occasion = kDefaultOccasion;
  note.clear();
  reserved = 0;
  numberOfPeople = 0;
  key = 0;
  databaseName.clear();
  returned = false;
}

// With four empty texts the first event takes 26 + 14 + 3 + 8 + 1 = 52 bytes and a later one 28.
void CKelvorEventReminder::Write(CArchiveWriter& out, bool firstInStream) const {
  if (firstInStream) {
    ClassRecord record{kNewClassTag, kSchema, kClassNameLength, {}};
    std::memcpy(record.name, kClassName, kClassNameLength);
    out.PutBytes(&record, sizeof record);
  } else {
    out.PutWord(kKnownClassTag);
  }
  // The values are matched to the fields by position. Neighbours such as day and month share a
  // type, so swapping them would compile and store wrong dates.
  const EventHead head{day, month, year, range, hour, minute, daysUntil, reoccurs, cardTracker, sent, choice};
  out.PutBytes(&head, sizeof head);
  out.PutString(reminder);
  out.PutString(occasion);
  out.PutString(note);
  const EventTail tail{reserved, numberOfPeople, key};
  out.PutBytes(&tail, sizeof tail);
  out.PutString(databaseName);
}

// Everything is read into a separate event and moved over at the end, so a failure leaves this one
// as it was. The reader has advanced by then, so the events after a damaged one cannot be reached
// from its position.
bool CKelvorEventReminder::Read(CBoundedReader& in, bool firstInStream) {
  if (!ReadClassTag(in, firstInStream)) return false;
  EventHead head{};
  EventTail tail{};
  // The returned flag is not in the stream, so a successful read leaves it false.
  CKelvorEventReminder read;
  // The chain stops at the first part that fails, and its order must follow Write: the tail lies
  // between the note and the database name.
  if (!in.GetBytes(&head, sizeof head) || !in.GetString(read.reminder) || !in.GetString(read.occasion) ||
      !in.GetString(read.note) || !in.GetBytes(&tail, sizeof tail) || !in.GetString(read.databaseName))
    return false;
  // Numbers are taken as stored, without a range check; CEventStore::IsValidEvent is the test of
  // whether a date exists.
  read.day = head.day;
  read.month = head.month;
  read.year = head.year;
  read.range = head.range;
  read.hour = head.hour;
  read.minute = head.minute;
  read.daysUntil = head.daysUntil;
  read.reoccurs = head.reoccurs;
  read.cardTracker = head.cardTracker;
  read.sent = head.sent;
  read.choice = head.choice;
  read.reserved = tail.reserved;
  read.numberOfPeople = tail.numberOfPeople;
  read.key = tail.key;
  *this = std::move(read);
  return true;
}

// The date is left out, so a yearly event still matches after it has moved to another year.
bool CKelvorEventReminder::SameRecipientsAndOccasion(const CKelvorEventReminder& other) const {
  return reoccurs == other.reoccurs && reminder == other.reminder && occasion == other.occasion;
}

// The key plays no part, so two stored events with different keys can be the same event. The year
// does count, unlike in SameRecipientsAndOccasion.
bool CKelvorEventReminder::SameEvent(const CKelvorEventReminder& other) const {
  return year == other.year && month == other.month && day == other.day && hour == other.hour &&
         minute == other.minute && SameRecipientsAndOccasion(other);
}

/*
 * Turns a book's kept removed events into one block of bytes and back, and moves that block to and
 * from disk. Save sends the output of Bytes through the durable writer; Load hands the store
 * opener a reader that passes the file's bytes to Parse. Bytes and Parse share the offset
 * constants at the top, so a change of layout has to reach both and the format version. Parse
 * fills a local value and hands it over only after the last check, so a refused file leaves the
 * caller's data as it was.
 */
#include "comms/reminders/KeptEventsFile.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/durable/DurableFile.h"
#include "reminder/KelvorEventReminder.h"

namespace {

// The header's fields and where each lies.
constexpr std::size_t kMagicAt = 0;              // 4 bytes "KvRE"
constexpr std::size_t kVersionAt = 4;            // u32: the format's version
constexpr std::size_t kSequenceAt = 8;           // i64: the undo sequence it is tied to
constexpr std::size_t kPathLengthAt = 16;        // u32: bytes of the book's path
constexpr std::size_t kCountAt = 20;             // u32: events that follow the path
constexpr std::size_t kHeaderSize = 24;
// These asserts tie each offset to the end of the field before it, so a field that is widened or
// moved without its neighbours stops the build instead of overlapping them.
static_assert(kVersionAt == kMagicAt + sizeof CKeptEventsFile::kMagic);
static_assert(kSequenceAt == kVersionAt + sizeof(std::uint32_t));
static_assert(kPathLengthAt == kSequenceAt + sizeof(std::int64_t));
static_assert(kCountAt == kPathLengthAt + sizeof(std::uint32_t));
static_assert(kHeaderSize == kCountAt + sizeof(std::uint32_t));

// An event's fixed part, before its three texts, each field 4 bytes.
constexpr std::size_t kOccasionLengthAt = 0;     // u32: bytes of the occasion
constexpr std::size_t kNameLengthAt = 4;         // u32: bytes of the name line
constexpr std::size_t kNoteLengthAt = 8;         // u32: bytes of the note
constexpr std::size_t kYearAt = 12;              // i32: the event's year, 100-9999
constexpr std::size_t kMonthAt = 16;             // i32: 1-12
constexpr std::size_t kDayAt = 20;               // i32: 1-31
constexpr std::size_t kSentAt = 24;              // i32: the sent mark
constexpr std::size_t kRangeAt = 28;             // i32: the lead in days, 0-65535
constexpr std::size_t kEventFixedSize = 32;
static_assert(kNameLengthAt == kOccasionLengthAt + 4 && kNoteLengthAt == kNameLengthAt + 4);
static_assert(kYearAt == kNoteLengthAt + 4 && kMonthAt == kYearAt + 4 && kDayAt == kMonthAt + 4);
static_assert(kSentAt == kDayAt + 4 && kRangeAt == kSentAt + 4 && kEventFixedSize == kRangeAt + 4);

// The most a file may be: its events cannot outnumber its bytes.
constexpr std::size_t kLargestFile = 64u << 20;

// Writes the lowest byte first by shifting, so the file is the same whatever the machine's byte
// order: 0x0102 becomes 02 01 00 00. The string must already hold the four bytes from at; nothing
// grows here.
void PutU32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}
std::uint32_t GetU32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // The step through unsigned char matters where char is signed: a byte of 0xFF would otherwise
  // widen to 0xFFFFFFFF and set all the higher bits of the value.
  for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}
std::int32_t GetI32(const std::string& bytes, std::size_t at) { return static_cast<std::int32_t>(GetU32(bytes, at)); }

std::size_t Clipped(const std::string& text, std::size_t limit) { return std::min(text.size(), limit); }

}  // namespace

// Each text is cut to the limit that Parse holds it to, and the length written is the cut one, so
// that lengths and texts agree.
std::string CKeptEventsFile::Bytes(const Kept& kept) {
  std::string bytes(kHeaderSize, '\0');
  std::memcpy(bytes.data() + kMagicAt, kMagic, sizeof kMagic);
  PutU32(bytes, kVersionAt, kVersion);
  // The sequence goes out as two 32-bit halves, the low one at offset 8 and the high one at 12;
  // Parse joins them in the same order.
  const auto sequence = static_cast<std::uint64_t>(kept.undoSequence);
  PutU32(bytes, kSequenceAt, static_cast<std::uint32_t>(sequence));
  PutU32(bytes, kSequenceAt + 4, static_cast<std::uint32_t>(sequence >> 32));
  const std::size_t pathLength = Clipped(kept.book, kLongestPath);
  PutU32(bytes, kPathLengthAt, static_cast<std::uint32_t>(pathLength));
  PutU32(bytes, kCountAt, static_cast<std::uint32_t>(kept.events.size()));
  bytes.append(kept.book, 0, pathLength);
  for (const RemovedEvent& event : kept.events) {
    // The event's start is kept as an index, not a pointer, because the resize and the appends may
    // move the string's storage.
    const std::size_t at = bytes.size();
    bytes.resize(at + kEventFixedSize);
    const std::size_t occasion = Clipped(event.occasion, CKelvorEventReminder::kMaxOccasion);
    const std::size_t name = Clipped(event.name, CKelvorEventReminder::kMaxReminder);
    const std::size_t note = Clipped(event.note, CKelvorEventReminder::kMaxNote);
    PutU32(bytes, at + kOccasionLengthAt, static_cast<std::uint32_t>(occasion));
    PutU32(bytes, at + kNameLengthAt, static_cast<std::uint32_t>(name));
    PutU32(bytes, at + kNoteLengthAt, static_cast<std::uint32_t>(note));
    PutU32(bytes, at + kYearAt, static_cast<std::uint32_t>(event.date.year));
    PutU32(bytes, at + kMonthAt, static_cast<std::uint32_t>(event.date.month));
    PutU32(bytes, at + kDayAt, static_cast<std::uint32_t>(event.date.day));
    PutU32(bytes, at + kSentAt, static_cast<std::uint32_t>(event.sent));
    PutU32(bytes, at + kRangeAt, static_cast<std::uint32_t>(event.range));
    bytes.append(event.occasion, 0, occasion);
    bytes.append(event.name, 0, name);
    bytes.append(event.note, 0, note);
  }
  return bytes;
}

bool CKeptEventsFile::Parse(const std::string& bytes, Kept& kept) {
  // The size is tested first, so the magic and the version are read only from a header that is
  // wholly there.
  if (bytes.size() < kHeaderSize || bytes.size() > kLargestFile ||
      std::memcmp(bytes.data() + kMagicAt, kMagic, sizeof kMagic) != 0 || GetU32(bytes, kVersionAt) != kVersion)
    return false;
  const std::uint64_t sequence =
      GetU32(bytes, kSequenceAt) | static_cast<std::uint64_t>(GetU32(bytes, kSequenceAt + 4)) << 32;
  const std::size_t pathLength = GetU32(bytes, kPathLengthAt);
  const std::size_t count = GetU32(bytes, kCountAt);
  std::size_t at = kHeaderSize;
  // The order of these tests counts: the path must fit before its length is subtracted, or the
  // unsigned difference would wrap. The count is then held to what the rest can carry, before any
  // memory is reserved for it: 100 bytes with a path of 12 leave 64, room for two fixed parts, so
  // a count of 3 is refused.
  if (static_cast<std::int64_t>(sequence) < 0 || pathLength == 0 || pathLength > kLongestPath ||
      pathLength > bytes.size() - at || count > (bytes.size() - at - pathLength) / kEventFixedSize)
    return false;
  Kept read;
  read.undoSequence = static_cast<std::int64_t>(sequence);
  read.book = bytes.substr(at, pathLength);
  at += pathLength;
  read.events.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    // The count was checked against fixed parts alone, and the texts of earlier events use up
    // bytes too. With 64 bytes left for two events, a first one with 10 bytes of text leaves 22,
    // too few for the second.
    if (bytes.size() - at < kEventFixedSize) return false;
    const std::size_t occasion = GetU32(bytes, at + kOccasionLengthAt);
    const std::size_t name = GetU32(bytes, at + kNameLengthAt);
    const std::size_t note = GetU32(bytes, at + kNoteLengthAt);
    RemovedEvent event;
    event.date.year = GetI32(bytes, at + kYearAt);
    event.date.month = GetI32(bytes, at + kMonthAt);
    event.date.day = GetI32(bytes, at + kDayAt);
    event.sent = GetI32(bytes, at + kSentAt);
    event.range = GetI32(bytes, at + kRangeAt);
    at += kEventFixedSize;
    // An event must have an occasion, while its name line and note may be empty. The three texts
    // lie end to end, so their sum is what has to fit in the bytes left.
    if (occasion == 0 || occasion > CKelvorEventReminder::kMaxOccasion || name > CKelvorEventReminder::kMaxReminder ||
        note > CKelvorEventReminder::kMaxNote || occasion + name + note > bytes.size() - at)
      return false;
    // The bounds themselves are accepted: a lead of 65535 passes, 65536 and -1 do not.
    if (event.date.year < 100 || event.date.year > 9999 || event.date.month < 1 || event.date.month > 12 ||
        event.date.day < 1 || event.date.day > 31 || event.range < 0 || event.range > 0xFFFF)
      return false;
    event.occasion = bytes.substr(at, occasion);
    event.name = bytes.substr(at + occasion, name);
    event.note = bytes.substr(at + occasion + name, note);
    at += occasion + name + note;
    read.events.push_back(std::move(event));
  }
  // A count lower than the events present leaves bytes over, and the whole file is refused rather
  // than read in part.
  if (at != bytes.size()) return false;
  kept = std::move(read);
  return true;
}

bool CKeptEventsFile::Save(const std::string& path, const Kept& kept) {
  return CDurableFile::WriteWhole(path, Bytes(kept));
}

CStoreOpener::Outcome CKeptEventsFile::Load(const std::string& path, Kept& kept) {
  // The reader keeps a reference to the caller's value, so that value must outlive the call to
  // Open. A file that cannot be opened is reported as not read, which is kept apart from one whose
  // bytes Parse refuses.
  const CStoreOpener::Store store{[&kept](const std::string& at, bool) {
                                    std::ifstream file(at, std::ios::binary);
                                    if (!file) return CStoreOpener::Verdict::kNotRead;
                                    // One byte more than the limit is asked for, so an oversized
                                    // file shows itself by its length and Parse refuses it,
                                    // instead of being cut to a size that could pass.
                                    std::string bytes(kLargestFile + 1, '\0');
                                    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                                    bytes.resize(static_cast<std::size_t>(file.gcount()));
                                    return Parse(bytes, kept) ? CStoreOpener::Verdict::kSound
                                                              : CStoreOpener::Verdict::kDamaged;
                                  },
                                  {},
                                  {},
                                  {}};
  return CStoreOpener::Open(path, store);
}

bool CKeptEventsFile::Remove(const std::string& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
  // The answer comes from looking again, not from the removal's own result, so a file that was
  // never there counts as removed.
  return !std::filesystem::exists(path, error);
}

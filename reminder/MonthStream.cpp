/*
 * Turns the events of one month into a byte stream and back, and builds the stream's name. Both
 * directions tell the event serializer which event comes first, so Encode and Decode must keep
 * passing that flag alike.
 */
#include "reminder/MonthStream.h"

#include "reminder/ArchiveWriter.h"
#include "reminder/BoundedReader.h"

namespace MonthStream {

std::string Name(int month, int year) { return std::to_string(month) + std::to_string(year); }

std::vector<std::uint8_t> Encode(const std::vector<CKelvorEventReminder>& events) {
  CArchiveWriter out;
  const auto count = static_cast<std::uint32_t>(events.size());
  out.PutLong(count);
  out.PutCount(count);
  for (std::size_t i = 0; i < events.size(); ++i) events[i].Write(out, i == 0);
  return out.Bytes();
}

bool Decode(const std::vector<std::uint8_t>& bytes, std::vector<CKelvorEventReminder>& events) {
  CBoundedReader in(bytes.data(), bytes.size());
  std::uint32_t written = 0;
  std::uint32_t count = 0;
  if (!in.GetLong(written) || !in.GetCount(count, CKelvorEventReminder::kMinStoredSize)) return false;
  // Filled apart from the caller's list, so a failure at the last event still changes nothing
  // there.
  std::vector<CKelvorEventReminder> read(count);
  for (std::uint32_t i = 0; i < count; ++i)
    if (!read[i].Read(in, i == 0)) return false;
  events = std::move(read);
  return true;
}

}  // namespace MonthStream

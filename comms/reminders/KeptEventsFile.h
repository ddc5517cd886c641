#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "comms/reminders/RemovedEvents.h"
#include "platform/durable/StoreOpener.h"

// What a book's last deletion kept of the events it removed, as it lies on
// disk beside that deletion's undo book, so that an Undo after the program
// ended still gives the addresses back their events as the user left them.
//
// The file, little-endian throughout:
//   header  magic "KvRE", format version, the undo sequence it is tied to,
//           the length of the book's full path, the number of events
//   path    the book's full path
//   events  each: the lengths of its occasion, name line and note, its day
//           (year, month, day), sent mark and lead, then the three texts
// A reader takes nothing it has not checked: every length against its limit
// and the bytes left, the count against the bytes left, the days against
// the calendar's ranges, and no byte may follow the last event.
class CKeptEventsFile {
 public:
  static constexpr char kMagic[4] = {'K', 'v', 'R', 'E'};
  static constexpr std::uint32_t kVersion = 1;
  // The longest book path a file holds.
  static constexpr std::size_t kLongestPath = 4096;

  struct Kept {
    std::string book;
    std::int64_t undoSequence = 0;
    std::vector<RemovedEvent> events;
  };

  // The file's bytes for what was kept.
  static std::string Bytes(const Kept& kept);
  // Reads what was kept from the bytes; false when they are not such a file.
  static bool Parse(const std::string& bytes, Kept& kept);

  // Puts the file on disk whole (readable by the user alone); false when it
  // could not be written.
  static bool Save(const std::string& path, const Kept& kept);
  // The file on disk, read through the store opener: what it found, open
  // when it read what was kept. A file that is not one is set aside (or,
  // where it cannot be moved, left in place); none is ever made here.
  static CStoreOpener::Outcome Load(const std::string& path, Kept& kept);
  // Takes the file away; false when it is still there.
  static bool Remove(const std::string& path);
};

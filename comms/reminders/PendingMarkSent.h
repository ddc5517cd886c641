#pragma once

#include <cstdint>
#include <string>

#include "platform/durable/StoreOpener.h"

// The Mark Sent or Mark UnSent under way: the book's card marks and the
// reminder program's event are two stores, written one after the other (the
// marks first). Before the first write this note is put on disk; it is taken
// away once both writes are done. A note left by a program that ended between
// them is found when the Event Reminder of that book opens next, and the
// command is completed from it, so that a kill leaves the two stores whole
// or untouched.
//
// Each book has its note in the program folder, "marksent-", a hash of the
// book's full path in 16 hex digits and ".pending", so that a note waiting
// for one book outlives the commands of another. It holds three lines, each
// ended by a line feed: the book's full path, the event's key in decimal and
// the sent flag the event is to get ("1" sent, "0" not sent).
class CPendingMarkSent {
 public:
  // The longest path a note holds.
  static constexpr std::size_t kLongestPath = 4096;

  std::string book;
  std::int32_t key = 0;
  bool sent = false;

  // The file of the book's note in the program folder.
  static std::string PathFor(const std::string& book);
  // The note as its file holds it.
  std::string Bytes() const;
  // Reads a note from its bytes; false when they are not a note (each line
  // is checked: a path of 1 to kLongestPath bytes, a key above 0 without
  // leading zeros, a flag).
  static bool Parse(const std::string& bytes, CPendingMarkSent& note);

  // Puts the note on disk whole; false when it could not be written.
  bool Save(const std::string& path) const;
  // The note on disk, read through the store opener: what it found, open
  // when it read a note. A file that is no note is set aside (or, where it
  // cannot be moved, left in place); no note is ever made here.
  static CStoreOpener::Outcome Load(CPendingMarkSent& note, const std::string& path);
  // Takes the note away; false when it is still there.
  static bool Remove(const std::string& path);
};

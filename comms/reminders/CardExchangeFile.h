#pragma once

#include <cstdint>
#include <string>

// The file "fsvw.dat" with which the greeting-card program is told what to
// do: a command, and for a card the recipient, the merge file and the event.
class CCardExchangeFile {
 public:
  static constexpr const char* kFileName = "fsvw.dat";

  enum Command : std::uint32_t {
    kMakeCard = 0,
    kShowCalendar = 1,
  };

  struct Card {
    // A person's name, or the merge fields' names when a merge file is given.
    std::string recipient;
    // The full path of the merge file, or empty.
    std::string mergePath;
    std::string eventText;
  };

  // The file's bytes: the command, and for kMakeCard the three texts, each
  // after its length (32-bit little-endian, texts without terminator).
  static std::string Bytes(Command command, const Card& card);
  // Replaces the file at path with those bytes; false when it cannot be
  // written (nothing is reported).
  static bool Write(const std::string& path, Command command, const Card& card);
};

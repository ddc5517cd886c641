#pragma once

#include <cstdint>

// The escape values of the archive encoding's lengths and counts.
namespace ArchiveMarks {

// A string length byte of 0xFF: a word length follows.
inline constexpr std::uint8_t kByteLengthMark = 0xFF;
// Word lengths stop below this value; 0xFFFE and above need the long form.
inline constexpr std::uint16_t kWordLengthMark = 0xFFFE;
// A string length word of 0xFFFF: a long length follows.
inline constexpr std::uint16_t kLongLengthMark = 0xFFFF;
// A count word of 0xFFFF: a long count follows.
inline constexpr std::uint16_t kLongCountMark = 0xFFFF;

}  // namespace ArchiveMarks

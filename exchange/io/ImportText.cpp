#include "exchange/io/ImportText.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/record/Cp1252.h"

namespace {

constexpr char32_t kBad = 0xFFFFFFFF;

// Decodes one UTF-8 sequence at bytes[i], advancing i; kBad for a malformed,
// overlong or surrogate sequence (i then moves one byte on).
char32_t NextUtf8(std::string_view bytes, size_t& i) {
  const auto lead = static_cast<unsigned char>(bytes[i++]);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF8 ? -1 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
  if (extra < 0 || i + extra > bytes.size()) return kBad;
  char32_t cp = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    const auto next = static_cast<unsigned char>(bytes[i + k]);
    if ((next & 0xC0) != 0x80) return kBad;
    cp = (cp << 6) | (next & 0x3F);
  }
  constexpr char32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kBad;
  i += extra;
  return cp;
}

// The code points of the bytes 0x80-0xFF, from the program's own table.
const std::array<char32_t, 128>& HighCodePoints() {
  static const std::array<char32_t, 128> table = [] {
    std::array<char32_t, 128> points{};
    for (int b = 0; b < 128; ++b) {
      const std::string utf8 = Cp1252::ToUtf8(std::string(1, static_cast<char>(0x80 + b)));
      size_t i = 0;
      points[b] = NextUtf8(utf8, i);
    }
    return points;
  }();
  return table;
}

// The end of the run of ASCII bytes that starts at from: read a word at a
// time while no byte of it has its high bit set, then a byte at a time.
size_t AsciiRunEnd(std::string_view bytes, size_t from) {
  constexpr uint64_t kHighBits = 0x8080808080808080u;
  for (uint64_t word; from + sizeof word <= bytes.size(); from += sizeof word) {
    std::memcpy(&word, bytes.data() + from, sizeof word);
    if (word & kHighBits) break;
  }
  while (from < bytes.size() && static_cast<unsigned char>(bytes[from]) < 0x80) ++from;
  return from;
}

class Sink {
 public:
  explicit Sink(size_t reserve) { out_.text.reserve(reserve); }
  // ASCII bytes, which stand for themselves.
  void AddAscii(std::string_view run) { out_.text.append(run); }
  void Add(char32_t cp) {
    if (cp < 0x80) {
      out_.text += static_cast<char>(cp);
      return;
    }
    const auto& high = HighCodePoints();
    for (int b = 0; b < 128; ++b)
      if (high[b] == cp) {
        out_.text += static_cast<char>(0x80 + b);
        return;
      }
    out_.text += '?';
    ++out_.replaced;
  }
  // Counts a piece of a character that is left out.
  void Drop() { ++out_.replaced; }
  DecodedText Take() { return std::move(out_); }

 private:
  DecodedText out_;
};

// Runs of ASCII are passed over (or copied) whole between the sequences.
bool IsValidUtf8(std::string_view bytes) {
  for (size_t i = AsciiRunEnd(bytes, 0); i < bytes.size(); i = AsciiRunEnd(bytes, i))
    if (NextUtf8(bytes, i) == kBad) return false;
  return true;
}

// Adds count UTF-16 units, unit(k) giving the k-th, pairing surrogates.
template <typename Unit>
void AddUtf16(Sink& sink, size_t count, Unit unit) {
  for (size_t k = 0; k < count; ++k) {
    const char32_t first = unit(k);
    if (first >= 0xD800 && first <= 0xDBFF && k + 1 < count) {
      const char32_t second = unit(k + 1);
      if (second >= 0xDC00 && second <= 0xDFFF) {
        sink.Add(0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00));
        ++k;
        continue;
      }
    }
    sink.Add(first >= 0xD800 && first <= 0xDFFF ? kBad : first);
  }
}

// Runs of ASCII copied whole, each other character read by next(bytes, i),
// which moves i past it.
template <typename Next>
DecodedText FromBytes(std::string_view bytes, Next next) {
  Sink sink(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const size_t end = AsciiRunEnd(bytes, i);
    sink.AddAscii(bytes.substr(i, end - i));
    i = end;
    if (i < bytes.size()) sink.Add(next(bytes, i));
  }
  return sink.Take();
}

bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

}  // namespace

DecodedText CImportText::FromUtf8(std::string_view bytes) { return FromBytes(bytes, NextUtf8); }

// An odd last byte is half a character: it is left out and counted, so that
// it neither ends the last value nor makes a record of its own.
DecodedText CImportText::FromUtf16(std::string_view bytes, bool bigEndian) {
  Sink sink(bytes.size() / 2);
  AddUtf16(sink, bytes.size() / 2, [&](size_t k) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[2 * k]);
    const auto b = static_cast<unsigned char>(bytes[2 * k + 1]);
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  });
  if (bytes.size() % 2 != 0) sink.Drop();
  return sink.Take();
}

DecodedText CImportText::FromUtf16Units(std::u16string_view units) {
  Sink sink(units.size());
  AddUtf16(sink, units.size(), [&](size_t k) -> char32_t { return units[k]; });
  return sink.Take();
}

DecodedText CImportText::FromUpperTable(std::string_view bytes, const std::array<char32_t, 128>& upper) {
  return FromBytes(bytes, [&upper](std::string_view text, size_t& i) -> char32_t {
    return upper[static_cast<unsigned char>(text[i++]) - 0x80];
  });
}

DecodedText CImportText::DecodeTaking(std::string bytes) {
  if (AsciiRunEnd(bytes, 0) == bytes.size()) return {std::move(bytes), 0};
  return Decode(bytes);
}

DecodedText CImportText::Decode(std::string_view bytes) {
  if (StartsWith(bytes, "\xEF\xBB\xBF")) return FromUtf8(bytes.substr(3));
  if (StartsWith(bytes, "\xFF\xFE")) return FromUtf16(bytes.substr(2), false);
  if (StartsWith(bytes, "\xFE\xFF")) return FromUtf16(bytes.substr(2), true);
  if (IsValidUtf8(bytes)) return FromUtf8(bytes);
  return {std::string(bytes), 0};
}

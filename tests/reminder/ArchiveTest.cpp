/*
 * Writes strings and counts with the archive writer, compares the exact bytes, and checks what the
 * bounded reader takes back or refuses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reminder/ArchiveWriter.h"
#include "reminder/BoundedReader.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The vector must hold at least n bytes; the size check in the string test sees to that.
Bytes Head(const Bytes& bytes, std::size_t n) { return Bytes(bytes.begin(), bytes.begin() + n); }

TEST(ArchiveTest, StringLengthsTakeTheirThreeForms) {
  struct Case {
    std::size_t length;
    Bytes prefix;
  };
  // A first byte of 0xFF announces a longer form, so 255 becomes FF, then FF 00, low byte first.
  // 0xFFFD is the last length in two bytes, as FF FF there announces four.
  const Case cases[] = {
      {0, {0x00}},
      {254, {0xFE}},
      {255, {0xFF, 0xFF, 0x00}},
      {0xFFFD, {0xFF, 0xFD, 0xFF}},
      {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    CArchiveWriter out;
    const std::string text(c.length, 'x');
    out.PutString(text);
    ASSERT_EQ(out.Bytes().size(), c.prefix.size() + c.length) << c.length;
    EXPECT_EQ(Head(out.Bytes(), c.prefix.size()), c.prefix) << c.length;
    CBoundedReader in(out.Bytes().data(), out.Bytes().size());
    std::string back;
    EXPECT_TRUE(in.GetString(back));
    EXPECT_EQ(back, text);
    EXPECT_TRUE(in.AtEnd());
  }
}

TEST(ArchiveTest, CountsTakeTheLongFormFrom0xFFFF) {
  CArchiveWriter out;
  out.PutCount(0xFFFE);
  out.PutCount(0xFFFF);
  EXPECT_EQ(out.Bytes(), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
}

TEST(ArchiveTest, ReaderRefusesLengthsAndCountsBeyondTheBytes) {
  const Bytes shortString{0x05, 'a', 'b'};
  // Claims 0x00010000, or 65536, characters with none behind it.
  const Bytes longForm{0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00};
  const Bytes bigCount{0x10, 0x00, 0x00};
  std::string text;
  std::uint32_t count = 0;
  CBoundedReader a(shortString.data(), shortString.size());
  EXPECT_FALSE(a.GetString(text));
  CBoundedReader b(longForm.data(), longForm.size());
  EXPECT_FALSE(b.GetString(text));
  CBoundedReader c(bigCount.data(), bigCount.size());
  EXPECT_FALSE(c.GetCount(count, 1));
  // A failure sticks.
  std::uint8_t byte = 0;
  // A byte still follows the two of the count, so the earlier refusal fails this read.
  EXPECT_FALSE(c.GetByte(byte));
  EXPECT_FALSE(c.Ok());
}

}  // namespace

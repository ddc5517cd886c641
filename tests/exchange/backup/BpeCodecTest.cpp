// The byte-pair compressor's exact output and round trips through the
// expander, including blocks built to stress the pair table.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/exchange/backup/BackupTestKit.h"
#include "tests/exchange/backup/BookLikeFile.h"

namespace {

// The deepest nesting of pair codes in any block of a stream.
int NestingDepth(const Bytes& stream) {
  int deepest = 0;
  size_t at = 0;
  while (at < stream.size()) {
    int left[256];
    int right[256] = {};
    for (int c = 0; c < 256; ++c) left[c] = c;
    for (int code = 0; code < 256;) {
      const int run = stream[at++];
      int entries = run + 1;
      if (run > 127) {
        code += run - 127;
        if (code == 256) break;
        entries = 1;
      }
      for (; entries > 0; --entries, ++code) {
        left[code] = stream[at++];
        if (left[code] != code) right[code] = stream[at++];
      }
    }
    at += 2 + (stream[at] << 8 | stream[at + 1]);
    int depth[256] = {};
    for (int c = 255; c >= 0; --c) {
      if (left[c] == c) continue;
      auto of = [&](int v) { return left[v] == v ? 0 : depth[v]; };
      depth[c] = 1 + std::max(of(left[c]), of(right[c]));
      deepest = std::max(deepest, depth[c]);
    }
  }
  return deepest;
}

Bytes Repeated(const Bytes& unit, size_t size) {
  Bytes bytes;
  while (bytes.size() < size) bytes.insert(bytes.end(), unit.begin(), unit.end());
  bytes.resize(size);
  return bytes;
}

Bytes RandomBytes(size_t size, int values, unsigned seed) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(random() % static_cast<unsigned>(values));
  return bytes;
}

// A period of 100 distinct values in a scrambled order: the compressor
// nests its pair codes 48 deep.
Bytes DeeplyNesting() {
  Bytes period;
  for (int i = 0; i < 100; ++i) period.push_back(static_cast<uint8_t>(i * 53 % 100 + 1));
  return Repeated(period, 5000);
}

Bytes Sequence(int from, int count) {
  Bytes bytes;
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<uint8_t>(from + i));
  return bytes;
}

const Bytes kAllLiteralTable = {0xFE, 0x7F, 0xFE, 0xFF};

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(BpeCompressor, GivesTheWorkedExamplesByteForByte) {
  EXPECT_EQ(Compressed({}), Bytes({0xFE, 0x7F, 0xFE, 0xFF, 0x00, 0x00}));
  EXPECT_EQ(Compressed(BytesOf("abc")), Bytes({0xFE, 0x7F, 0xFE, 0xFF, 0x00, 0x03, 0x61, 0x62, 0x63}));
  EXPECT_EQ(Compressed(BytesOf("abababab")),
            Bytes({0xFE, 0x7F, 0xFD, 0xFF, 0xFF, 0x00, 0x61, 0x62, 0x00, 0x02, 0xFE, 0xFE}));
}

TEST(BpeCompressor, EqualCountsGoToTheLowestHashSlot) {
  // (a, b) and (z, 0) both occur 3 times; (z, 0) hashes to slot 0x07A,
  // (a, b) to 0xC21, so (z, 0) becomes code FF although (a, b) comes first.
  const Bytes input = {'a', 'b', 'a', 'b', 'a', 'b', 'z', 0, 'z', 0, 'z', 0};
  EXPECT_EQ(Compressed(input), Bytes({0xFE, 0x7F, 0xFD, 0x61, 0x62, 0x00, 0x7A, 0x00, 0x00, 0x06, 0xFE, 0xFE, 0xFE,
                                      0xFF, 0xFF, 0xFF}));
}

TEST(BpeCompressor, EndsABlockAfter200DistinctValues) {
  // 250 distinct values: the first block takes the first 200 and, with no
  // pair occurring 3 times, no pair codes.
  const Bytes stream = Compressed(Sequence(0, 250));
  const Bytes expected = Concat({kAllLiteralTable, {0x00, 200}, Sequence(0, 200), kAllLiteralTable, {0x00, 50},
                                 Sequence(200, 50)});
  EXPECT_EQ(stream, expected);
}

TEST(BpeCompressor, EndsABlockAt5000Bytes) {
  // Exactly one full block; the input's end is found by the next block,
  // which is written empty.
  const Bytes input = RandomBytes(5000, 20, 1);
  const Bytes stream = Compressed(input);
  const Bytes emptyBlock = {0xFE, 0x7F, 0xFE, 0xFF, 0x00, 0x00};
  ASSERT_GT(stream.size(), emptyBlock.size());
  EXPECT_TRUE(std::equal(emptyBlock.begin(), emptyBlock.end(), stream.end() - 6));
}

TEST(BpeCompressor, EndsOnBlocksWithMorePairsThanTheHashHolds) {
  // Random bytes over 60 values give more than 4096 distinct pairs in a
  // block; the pair table fills and must not stall the compressor.
  for (const unsigned seed : {1u, 2u, 3u}) {
    const Bytes input = RandomBytes(5000, 60, seed);
    const Expansion back = Expanded(Compressed(input));
    ASSERT_EQ(back.error, BackupError::kOk);
    EXPECT_EQ(back.bytes, input);
  }
}

TEST(BpeCompressor, NestsPairCodesDeeperThanThirtyTwo) {
  const Bytes input = DeeplyNesting();
  const Bytes stream = Compressed(input);
  EXPECT_GT(NestingDepth(stream), 32);
  const Expansion back = Expanded(stream);
  ASSERT_EQ(back.error, BackupError::kOk);
  EXPECT_EQ(back.bytes, input);
}

struct RoundTripCase {
  const char* name;
  Bytes input;
};

TEST(BpeCodec, RoundTripsAdversarialAndBookLikeInputs) {
  const RoundTripCase cases[] = {
      {"empty", {}},
      {"one byte", {0x41}},
      {"random bytes", RandomBytes(40000, 256, 7)},
      {"random over 60 values", RandomBytes(30000, 60, 8)},
      {"random over 200 values", RandomBytes(30000, 200, 9)},
      {"long run", Bytes(70000, 'a')},
      {"long zero run", Bytes(12000, 0)},
      {"alternating", Repeated({0x00, 0xFF}, 20001)},
      {"deep nesting", DeeplyNesting()},
      {"exactly 200 distinct values", Repeated(Sequence(0, 200), 5000)},
      {"all 256 values", Repeated(Sequence(0, 256), 9000)},
      {"exactly 5000 bytes", RandomBytes(5000, 20, 10)},
      {"4999 bytes", RandomBytes(4999, 20, 11)},
      {"5001 bytes", RandomBytes(5001, 20, 12)},
      {"book-like", MakeBookLikeFile(300000)},
  };
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Expansion back = Expanded(Compressed(c.input));
    ASSERT_EQ(back.error, BackupError::kOk);
    EXPECT_EQ(back.bytes, c.input);
  }
}

TEST(BpeCodec, CompressesBookLikeFiles) {
  const Bytes book = MakeBookLikeFile(200000);
  EXPECT_LT(Compressed(book).size(), book.size() / 4);
}

}  // namespace

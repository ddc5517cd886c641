// The expander takes its stream from a backup file: every malformed stream
// must end with an error, never with a crash, a hang or made-up output.

#include <gtest/gtest.h>

#include "tests/exchange/backup/BackupTestKit.h"

namespace {

// A pair table that lists every code as an entry, in two runs of 128.
Bytes TableOf(const uint8_t (&left)[256], const uint8_t (&right)[256]) {
  Bytes table;
  for (int code = 0; code < 256; ++code) {
    if (code % 128 == 0) table.push_back(127);
    table.push_back(left[code]);
    if (left[code] != code) table.push_back(right[code]);
  }
  return table;
}

struct Chain {
  uint8_t left[256];
  uint8_t right[256] = {};
  Chain() {
    for (int c = 0; c < 256; ++c) left[c] = static_cast<uint8_t>(c);
  }
};

Bytes Block(const Bytes& table, const Bytes& packed) {
  Bytes block = table;
  block.push_back(static_cast<uint8_t>(packed.size() >> 8));
  block.push_back(static_cast<uint8_t>(packed.size()));
  block.insert(block.end(), packed.begin(), packed.end());
  return block;
}

TEST(BpeExpander, ExpandsTheWorkedExamples) {
  EXPECT_EQ(Expanded({0xFE, 0x7F, 0xFE, 0xFF, 0x00, 0x00}).bytes, Bytes());
  EXPECT_EQ(Expanded({0xFE, 0x7F, 0xFE, 0xFF, 0x00, 0x03, 0x61, 0x62, 0x63}).bytes, BytesOf("abc"));
  EXPECT_EQ(Expanded({0xFE, 0x7F, 0xFD, 0xFF, 0xFF, 0x00, 0x61, 0x62, 0x00, 0x02, 0xFE, 0xFE}).bytes,
            BytesOf("abababab"));
}

TEST(BpeExpander, ExpandsTheDeepestPossibleNesting) {
  // Codes 1..254 each stand for the next code and a zero byte, code 255 for
  // two zero bytes: 255 nested pair codes, the most a table can hold.
  Chain chain;
  for (int c = 1; c < 255; ++c) chain.left[c] = static_cast<uint8_t>(c + 1);
  chain.left[255] = 0;
  const Expansion back = Expanded(Block(TableOf(chain.left, chain.right), {0x01, 0x01}));
  ASSERT_EQ(back.error, BackupError::kOk);
  EXPECT_EQ(back.bytes, Bytes(512, 0));
}

TEST(BpeExpander, RefusesCodesThatReferToThemselvesOrLowerCodes) {
  Chain self;
  self.left[255] = 'a';
  self.right[255] = 255;
  Chain lower;
  lower.left[254] = 'b';
  lower.right[254] = 'c';
  lower.left[255] = 254;
  lower.right[255] = 'a';
  Chain loop;
  loop.left[254] = 255;
  loop.right[254] = 'a';
  loop.left[255] = 254;
  loop.right[255] = 'a';
  for (const Chain* chain : {&self, &lower, &loop}) {
    EXPECT_EQ(Expanded(Block(TableOf(chain->left, chain->right), {0xFF})).error, BackupError::kBadPairTable);
  }
}

TEST(BpeExpander, RefusesABlockThatExpandsBeyondItsSize) {
  // Each code stands for the next one twice: code 200 alone would expand
  // to 2^56 bytes.
  Chain doubling;
  for (int c = 200; c < 255; ++c) doubling.left[c] = doubling.right[c] = static_cast<uint8_t>(c + 1);
  doubling.left[255] = doubling.right[255] = 'x';
  EXPECT_EQ(Expanded(Block(TableOf(doubling.left, doubling.right), {200})).error, BackupError::kBlockTooLong);
  // 13 doublings give 8192 bytes, more than a block.
  EXPECT_EQ(Expanded(Block(TableOf(doubling.left, doubling.right), {243})).error, BackupError::kBlockTooLong);
  // 12 give 4096, which fits.
  EXPECT_EQ(Expanded(Block(TableOf(doubling.left, doubling.right), {244})).bytes, Bytes(4096, 'x'));
}

struct MalformedCase {
  const char* name;
  Bytes stream;
  BackupError error;
};

TEST(BpeExpander, RefusesMalformedStreams) {
  const MalformedCase cases[] = {
      {"ends in the table", {0xFE, 0x7F, 0xFE}, BackupError::kStreamTruncated},
      {"ends in an entry", {0xFE, 0x7F, 0xFD, 0x61}, BackupError::kStreamTruncated},
      {"ends before the size", {0xFE, 0x7F, 0xFE, 0xFF, 0x00}, BackupError::kStreamTruncated},
      {"ends in the data", {0xFE, 0x7F, 0xFE, 0xFF, 0x00, 0x05, 0x61}, BackupError::kStreamTruncated},
      {"ends in a second block", {0xFE, 0x7F, 0xFE, 0xFF, 0x00, 0x00, 0xFE}, BackupError::kStreamTruncated},
      {"run byte 255", {0xFF, 0x7F, 0xFE, 0xFF, 0x00, 0x00}, BackupError::kBadPairTable},
      {"skip past code 255", {0xFE, 0x7F, 0xFD, 0x62, 0x63, 0xFE}, BackupError::kBadPairTable},
      {"entries past code 255", {0xFE, 0x7F, 0xFD, 0x62, 0x63, 0x01, 0xFF, 0x00, 0x00}, BackupError::kBadPairTable},
      {"size above a block", {0xFE, 0x7F, 0xFE, 0xFF, 0x13, 0x89}, BackupError::kBadBlockSize},
      {"largest size", {0xFE, 0x7F, 0xFE, 0xFF, 0xFF, 0xFF}, BackupError::kBadBlockSize},
  };
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Expanded(c.stream).error, c.error);
  }
}

TEST(BpeExpander, RefusesEveryTruncationOfAValidStream) {
  Bytes input;
  for (int i = 0; i < 12000; ++i) input.push_back(static_cast<uint8_t>("the quick brown fox "[i % 20] + i / 997));
  const Bytes stream = Compressed(input);
  ASSERT_EQ(Expanded(stream).bytes, input);
  size_t boundaries = 0;
  for (size_t cut = 1; cut < stream.size(); ++cut) {
    const Expansion part = Expanded(Bytes(stream.begin(), stream.begin() + static_cast<ptrdiff_t>(cut)));
    // A cut at a block boundary is a shorter valid stream; the set reader
    // catches those through the stream length.
    if (part.error == BackupError::kOk) {
      ++boundaries;
      continue;
    }
    EXPECT_EQ(part.error, BackupError::kStreamTruncated) << "cut at " << cut;
  }
  EXPECT_EQ(boundaries, 2u);  // after the first and the second of three blocks
}

}  // namespace

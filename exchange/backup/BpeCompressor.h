#pragma once

// Byte-pair compressor. The input is cut into blocks of at most 5000 bytes
// (fewer when 200 distinct byte values have been read). In each block the
// most frequent pair of adjacent values is replaced by a byte value the
// block does not use, again and again, while such a value is left and some
// pair occurs at least 3 times. Each block is written as:
//
//   pair table   what every byte value 0..255 stands for, in runs:
//                  a run byte 128..254 skips (byte - 127) literal values,
//                  then (unless the values reach 256) one entry follows;
//                  a run byte n of 0..127 is followed by n + 1 entries;
//                  an entry is left[c], and right[c] when left[c] != c
//   packed size  2 bytes, high byte first
//   packed data  the block after the replacements
//
// A block is written even for an empty input. Memory is fixed: the tables
// and one block.

#include <array>
#include <cstdint>
#include <vector>

#include "exchange/backup/BpePairHash.h"
#include "exchange/backup/ByteStream.h"

class CBpeCompressor {
 public:
  static constexpr int kBlockSize = 5000;
  static constexpr int kMaxValuesPerBlock = 200;
  static constexpr uint8_t kMinPairCount = 3;

  // Appends the compressed form of everything `source` holds to `out`;
  // false when the source fails.
  bool BpeCompress(IByteSource& source, std::vector<uint8_t>& out);

 private:
  // Fills the block and counts its pairs; true when the input has ended.
  bool BpeReadBlock(IByteSource& source);
  void CompressBlock();
  // The highest code below `code` that is a literal the block does not
  // use; -1 when there is none.
  int NextFreeCode(int code) const;
  // Replaces every non-overlapping (x, y) in the block by code, keeping the
  // counts of the neighbouring pairs up to date.
  void ReplacePair(uint8_t x, uint8_t y, uint8_t code);
  // Counts for the pair at `read` becoming code at `write`: the pairs it
  // forms with the byte written before it and with the byte after it.
  void CountReplacementAt(int read, int write, bool byteFollows, uint8_t x, uint8_t y, uint8_t code);
  // Appends the pair table, the packed size and the block.
  void BpeWriteBlock(std::vector<uint8_t>& out) const;
  void WriteLiteralRun(int& code, std::vector<uint8_t>& out) const;
  void WritePairRun(int& code, std::vector<uint8_t>& out) const;
  void WriteEntry(int code, std::vector<uint8_t>& out) const;
  bool IsPairCode(int code) const { return left_[code] != code; }

  // Next input byte, -1 at the end or on failure.
  int ReadByte(IByteSource& source);

  CBpePairHash hash_;
  // left_[c] == c: c is a literal; then right_[c] != 0 marks a value that
  // occurs in the block. Otherwise c stands for left_[c], right_[c].
  std::array<uint8_t, 256> left_{};
  std::array<uint8_t, 256> right_{};
  std::array<uint8_t, kBlockSize + 1> block_{};
  int size_ = 0;

  std::vector<uint8_t> input_ = std::vector<uint8_t>(16384);
  size_t inputPos_ = 0;
  size_t inputEnd_ = 0;
  bool inputFailed_ = false;
};

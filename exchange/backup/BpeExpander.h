#pragma once

// Expands a byte-pair compressed stream (the format CBpeCompressor
// writes). The stream comes from a backup set, so every part of it is
// checked before it is used: the pair table must fit 256 codes and each
// pair code may only stand for literals and higher pair codes (the order
// the compressor gives them, so that nesting is finite and at most 256
// deep); the packed size must fit the block and the input; a block may not
// expand to more bytes than a block holds; and the stream must end at a
// block boundary.

#include <array>
#include <cstddef>
#include <cstdint>

#include "exchange/backup/BackupError.h"
#include "exchange/backup/BackupProgress.h"
#include "exchange/backup/ByteStream.h"
#include "exchange/backup/BpeCompressor.h"

class CBpeExpander {
 public:
  // Expands the whole stream into sink; meter, when given, counts
  // the stream bytes consumed. Anything but kOk leaves the sink with a part
  // of the output that the caller must throw away.
  BackupError BpeExpand(const uint8_t* data, size_t size, IByteSink& sink, CBackupMeter* meter);

 private:
  // Deepest possible stack: one value per nesting level of a chain of 255
  // pair codes, plus the value being expanded.
  static constexpr size_t kStackSize = 257;
  static constexpr int kBlockSize = CBpeCompressor::kBlockSize;

  class CCursor;
  BackupError ExpandBlock(CCursor& input, IByteSink& sink);
  BackupError ReadPairTable(CCursor& input);
  BackupError ReadEntry(CCursor& input, int code);
  BackupError CheckPairTable() const;
  bool IsLiteral(uint8_t code) const { return left_[code] == code; }
  BackupError Unpack(const uint8_t* packed, size_t size);

  std::array<uint8_t, 256> left_{};
  std::array<uint8_t, 256> right_{};
  std::array<uint8_t, kStackSize> stack_{};
  std::array<uint8_t, kBlockSize> block_{};
  size_t blockSize_ = 0;
};

/*
 * Rebuilds the original bytes from a compressed stream, one block at a time: it reads and checks a
 * pair table, unpacks the data into block_ and hands the block to the sink. The first error ends
 * the run, and blocks written before it stay in the sink, so the output is complete only after
 * kOk.
 */
#include "exchange/backup/BpeExpander.h"

// The unread rest of the stream.
class CBpeExpander::CCursor {
 public:
  CCursor(const uint8_t* data, size_t size) : data_(data), end_(data + size) {}
  bool AtEnd() const { return data_ == end_; }
  size_t Left() const { return static_cast<size_t>(end_ - data_); }
  // Next byte, -1 at the end.
  int Next() { return data_ == end_ ? -1 : *data_++; }
  // Does no bounds check: size must not exceed Left(), which ExpandBlock tests first.
  const uint8_t* Take(size_t size) {
    const uint8_t* taken = data_;
    data_ += size;
    return taken;
  }

 private:
  const uint8_t* data_;
  const uint8_t* end_;
};

BackupError CBpeExpander::BpeExpand(const uint8_t* data, size_t size, IByteSink& sink, CBackupMeter* meter) {
  CCursor input(data, size);
  while (!input.AtEnd()) {
    const size_t before = input.Left();
    const BackupError error = ExpandBlock(input, sink);
    if (error != BackupError::kOk) return error;
    if (meter != nullptr) meter->Advance(before - input.Left());
  }
  return BackupError::kOk;
}

BackupError CBpeExpander::ExpandBlock(CCursor& input, IByteSink& sink) {
  BackupError error = ReadPairTable(input);
  if (error != BackupError::kOk) return error;
  const int high = input.Next();
  const int low = input.Next();
  // Next keeps returning -1 at the end, so a missing high byte also shows up as a missing low one.
  if (low < 0) return BackupError::kStreamTruncated;
  const size_t packedSize = static_cast<size_t>(high << 8 | low);
  if (packedSize > kBlockSize) return BackupError::kBadBlockSize;
  if (packedSize > input.Left()) return BackupError::kStreamTruncated;
  error = Unpack(input.Take(packedSize), packedSize);
  if (error != BackupError::kOk) return error;
  return sink.Write(block_.data(), blockSize_) ? BackupError::kOk : BackupError::kWriteFailed;
}

BackupError CBpeExpander::ReadPairTable(CCursor& input) {
  // right_ needs no reset, since it is read only for pair codes, whose entry has just set it.
  for (int c = 0; c < 256; ++c) left_[c] = static_cast<uint8_t>(c);
  int code = 0;
  while (code < 256) {
    const int run = input.Next();
    if (run < 0) return BackupError::kStreamTruncated;
    int entries = run + 1;
    if (run > 127) {
      // Run bytes 128..254 skip literals; 255 is never written.
      if (run == 255 || code + (run - 127) > 256) return BackupError::kBadPairTable;
      code += run - 127;
      // A skip that ends exactly at 256 has no entry after it. Run byte 254 at code 0 skips to 127
      // and reads one entry there.
      if (code == 256) break;
      entries = 1;
    }
    if (code + entries > 256) return BackupError::kBadPairTable;
    for (int last = code + entries; code < last; ++code) {
      const BackupError error = ReadEntry(input, code);
      if (error != BackupError::kOk) return error;
    }
  }
  return CheckPairTable();
}

BackupError CBpeExpander::ReadEntry(CCursor& input, int code) {
  const int left = input.Next();
  if (left < 0) return BackupError::kStreamTruncated;
  left_[code] = static_cast<uint8_t>(left);
  if (left == code) return BackupError::kOk;
  const int right = input.Next();
  if (right < 0) return BackupError::kStreamTruncated;
  right_[code] = static_cast<uint8_t>(right);
  return BackupError::kOk;
}

BackupError CBpeExpander::CheckPairTable() const {
  for (int code = 0; code < 256; ++code) {
    if (IsLiteral(static_cast<uint8_t>(code))) continue;
    for (const uint8_t part : {left_[code], right_[code]}) {
      // A pair may lead only to literals or higher codes, so a chain of pairs climbs and must end.
      // With 255 as (b, c), 254 may be (255, a); if 254 is a pair, 255 may not contain it.
      if (!IsLiteral(part) && part <= code) return BackupError::kBadPairTable;
    }
  }
  return BackupError::kOk;
}

BackupError CBpeExpander::Unpack(const uint8_t* packed, size_t size) {
  blockSize_ = 0;
  for (size_t i = 0; i < size; ++i) {
    size_t depth = 0;
    // With 255 as (b, c) and 254 as (255, a), the packed byte 254 comes out as b, c, a.
    stack_[depth++] = packed[i];
    while (depth > 0) {
      const uint8_t value = stack_[--depth];
      if (IsLiteral(value)) {
        // Exactly kBlockSize bytes are accepted; one more is refused before it is stored.
        if (blockSize_ == kBlockSize) return BackupError::kBlockTooLong;
        block_[blockSize_++] = value;
      } else {
        // Left first: it is pushed last. The checked table keeps the depth
        // within the stack.
        stack_[depth++] = right_[value];
        stack_[depth++] = left_[value];
      }
    }
  }
  return BackupError::kOk;
}

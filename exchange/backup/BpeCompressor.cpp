/*
 * Compresses a byte source block by block: each round fills block_, replaces frequent pairs by
 * unused byte values and appends the table with what remains. left_ and right_ carry the state
 * between these steps, first marking the values that occur, then also holding the pairs. The
 * counts in hash_ have to follow each change to block_, since they choose the next pair.
 */
#include "exchange/backup/BpeCompressor.h"

#include <cstring>

bool CBpeCompressor::BpeCompress(IByteSource& source, std::vector<uint8_t>& out) {
  inputPos_ = inputEnd_ = 0;
  inputFailed_ = false;
  bool ended = false;
  while (!ended) {
    // A failed read also gives true, so inputFailed_ is tested before a partial block is written.
    // An input of exactly one full block is followed by an empty block, as its end shows only at
    // the next read.
    ended = BpeReadBlock(source);
    if (inputFailed_) return false;
    CompressBlock();
    BpeWriteBlock(out);
  }
  return true;
}

int CBpeCompressor::ReadByte(IByteSource& source) {
  if (inputPos_ == inputEnd_) {
    const ptrdiff_t got = source.Read(input_.data(), input_.size());
    if (got <= 0) {
      inputFailed_ = got < 0;
      return -1;
    }
    inputPos_ = 0;
    inputEnd_ = static_cast<size_t>(got);
  }
  return input_[inputPos_++];
}

bool CBpeCompressor::BpeReadBlock(IByteSource& source) {
  hash_.ClearCounts();
  for (int c = 0; c < 256; ++c) {
    left_[c] = static_cast<uint8_t>(c);
    right_[c] = 0;
  }
  size_ = 0;
  int used = 0;
  // Stopping at 200 distinct values leaves at least 56 codes free for pairs.
  while (size_ < kBlockSize && used < kMaxValuesPerBlock) {
    const int c = ReadByte(source);
    if (c < 0) return true;
    const uint8_t value = static_cast<uint8_t>(c);
    if (size_ > 0) hash_.Raise(block_[size_ - 1], value);
    block_[size_++] = value;
    if (right_[value] == 0) {
      right_[value] = 1;
      ++used;
    }
  }
  return false;
}

void CBpeCompressor::CompressBlock() {
  // Codes are handed out from 255 downwards, so a pair contains only literals or higher codes, the
  // order that the expander's CheckPairTable insists on.
  for (int code = NextFreeCode(256); code >= 0; code = NextFreeCode(code)) {
    const int slot = hash_.MostFrequent(kMinPairCount);
    if (slot == CBpePairHash::kNoSlot) return;
    const uint8_t x = hash_.Left(slot);
    const uint8_t y = hash_.Right(slot);
    ReplacePair(x, y, static_cast<uint8_t>(code));
    left_[code] = x;
    right_[code] = y;
    hash_.ResetToOne(x, y);
  }
}

int CBpeCompressor::NextFreeCode(int code) const {
  for (--code; code >= 0; --code) {
    if (left_[code] == code && right_[code] == 0) return code;
  }
  return -1;
}

// Packs the block in place in one pass: with (a, b) becoming Z, abcab turns into ZcZ and size_
// drops from 5 to 3. Matches do not overlap, so aaa with (a, a) gives Za.
void CBpeCompressor::ReplacePair(uint8_t x, uint8_t y, uint8_t code) {
  uint8_t* const block = block_.data();
  const int oldSize = size_;
  int write = 0;
  int copied = 0;  // block[copied, read) still waits to be moved down to write
  int read = 0;
  while (read < oldSize - 1) {
    const void* hit = std::memchr(block + read, x, static_cast<size_t>(oldSize - 1 - read));
    if (hit == nullptr) break;
    read = static_cast<int>(static_cast<const uint8_t*>(hit) - block);
    if (block[read + 1] != y) {
      ++read;
      continue;
    }
    std::memmove(block + write, block + copied, static_cast<size_t>(read - copied));
    write += read - copied;
    CountReplacementAt(read, write, read + 2 < oldSize, x, y, code);
    block[write++] = code;
    read += 2;
    copied = read;
    --size_;
  }
  std::memmove(block + write, block + copied, static_cast<size_t>(oldSize - copied));
}

void CBpeCompressor::CountReplacementAt(int read, int write, bool byteFollows, uint8_t x, uint8_t y, uint8_t code) {
  // The byte before may itself be a fresh code. For abab, the first replacement raises (Z, a); the
  // second lowers it again and raises (Z, Z).
  if (read > 0) {
    const uint8_t before = block_[write - 1];
    hash_.Lower(before, x);
    hash_.Raise(before, code);
  }
  if (byteFollows) {
    // The byte after the pair, still at its old place.
    const uint8_t after = block_[read + 2];
    hash_.Lower(y, after);
    hash_.Raise(code, after);
  }
}

void CBpeCompressor::BpeWriteBlock(std::vector<uint8_t>& out) const {
  int code = 0;
  while (code < 256) {
    if (IsPairCode(code)) {
      WritePairRun(code, out);
    } else {
      WriteLiteralRun(code, out);
    }
  }
  out.push_back(static_cast<uint8_t>(size_ >> 8));
  out.push_back(static_cast<uint8_t>(size_ & 0xFF));
  out.insert(out.end(), block_.begin(), block_.begin() + size_);
}

void CBpeCompressor::WriteLiteralRun(int& code, std::vector<uint8_t>& out) const {
  int run = 1;
  ++code;
  while (run < 127 && code < 256 && !IsPairCode(code)) {
    ++run;
    ++code;
  }
  // Without pair codes the whole table is 254, 127, 254, 255: twice, 127 literals are skipped and
  // one literal entry follows.
  out.push_back(static_cast<uint8_t>(run + 127));
  if (code == 256) return;
  WriteEntry(code++, out);
}

void CBpeCompressor::WritePairRun(int& code, std::vector<uint8_t>& out) const {
  const int start = code;
  int added = 0;
  ++code;
  // A single literal between pair codes is cheaper as an entry of the run.
  while ((added < 127 && code < 256 && IsPairCode(code)) ||
         (added < 125 && code < 254 && IsPairCode(code + 1))) {
    ++added;
    ++code;
  }
  out.push_back(static_cast<uint8_t>(added));
  for (int c = start; c <= start + added; ++c) WriteEntry(c, out);
}

void CBpeCompressor::WriteEntry(int code, std::vector<uint8_t>& out) const {
  out.push_back(left_[code]);
  if (IsPairCode(code)) out.push_back(right_[code]);
}

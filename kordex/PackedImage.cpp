#include "kordex/PackedImage.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace {

constexpr int kLengthBytes = 3;
constexpr unsigned kMoreBit = 0x80;
constexpr unsigned kLengthBits = 7;

// Zero runs are read a block at a time, compared with a block of zeros by
// the C library's vectorised memcmp, then a word and a byte at a time.
constexpr size_t kBlock = 256;
constexpr unsigned char kZeroBlock[kBlock] = {};

bool BlockIsZero(const unsigned char* bytes) { return std::memcmp(bytes, kZeroBlock, kBlock) == 0; }

bool WordIsZero(const unsigned char* bytes) {
  uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word == 0;
}

// The length of the run of zero bytes at `at`.
size_t ZeroRun(const unsigned char* bytes, size_t size, size_t at) {
  size_t end = at;
  while (end + kBlock <= size && BlockIsZero(bytes + end)) end += kBlock;
  while (end + sizeof(uint64_t) <= size && WordIsZero(bytes + end)) end += sizeof(uint64_t);
  while (end < size && bytes[end] == 0) ++end;
  return end - at;
}

// Zero-fills the bytes from `begin` to `end` that lie before `used` (those
// from `used` on are zeros already).
void ZeroBelow(unsigned char* bytes, size_t begin, size_t end, size_t used) {
  end = std::min(end, used);
  if (begin < end) std::memset(bytes + begin, 0, end - begin);
}

// The size without the trailing zero bytes.
size_t WithoutZeroTail(const unsigned char* bytes, size_t size) {
  while (size >= kBlock && BlockIsZero(bytes + size - kBlock)) size -= kBlock;
  while (size >= sizeof(uint64_t) && WordIsZero(bytes + size - sizeof(uint64_t))) size -= sizeof(uint64_t);
  while (size > 0 && bytes[size - 1] == 0) --size;
  return size;
}

}  // namespace

void PackedImage::PutPiece(Tag tag, const unsigned char* bytes, size_t length, std::string& packed) {
  packed += static_cast<char>(tag);
  size_t rest = length;
  do {
    const unsigned low = rest & ((1u << kLengthBits) - 1);
    rest >>= kLengthBits;
    packed += static_cast<char>(rest ? low | kMoreBit : low);
  } while (rest);
  if (tag == kBytes) packed.append(reinterpret_cast<const char*>(bytes), length);
}

void PackedImage::Pack(const void* image, size_t size, std::string& packed) {
  assert(size <= kMaxImage);
  const auto* bytes = static_cast<const unsigned char*>(image);
  packed.clear();
  size = WithoutZeroTail(bytes, size);  // the zero tail is implied
  size_t literal = 0;  // where the pending kBytes piece starts
  // Each zero byte before the tail starts a run; bytes up to the next one are
  // taken as they are.
  for (size_t at = 0; at < size;) {
    const void* zero = std::memchr(bytes + at, 0, size - at);
    if (!zero) break;
    at = static_cast<size_t>(static_cast<const unsigned char*>(zero) - bytes);
    const size_t run = ZeroRun(bytes, size, at);
    if (run >= kShortestZeroRun) {
      if (at > literal) PutPiece(kBytes, bytes + literal, at - literal, packed);
      PutPiece(kZeros, nullptr, run, packed);
      literal = at + run;
    }
    at += run;
  }
  if (size > literal) PutPiece(kBytes, bytes + literal, size - literal, packed);
}

bool PackedImage::ReadLength(const unsigned char* in, size_t size, size_t& at, size_t& length) {
  length = 0;
  for (int n = 0; n < kLengthBytes; ++n) {
    if (at >= size) return false;
    const unsigned byte = in[at++];
    length |= static_cast<size_t>(byte & ~kMoreBit) << (kLengthBits * n);
    if (!(byte & kMoreBit)) return true;
  }
  return false;
}

bool PackedImage::Unpack(const void* packed, size_t packedSize, void* target, size_t size) {
  size_t used = size;
  return UnpackOver(packed, packedSize, target, size, used);
}

bool PackedImage::UnpackOver(const void* packed, size_t packedSize, void* target, size_t size, size_t& used) {
  const auto* in = static_cast<const unsigned char*>(packed);
  auto* out = static_cast<unsigned char*>(target);
  used = std::min(used, size);
  size_t at = 0;
  size_t filled = 0;
  while (at < packedSize) {
    const unsigned tag = in[at++];
    size_t length = 0;
    const bool sound = (tag == kZeros || tag == kBytes) && ReadLength(in, packedSize, at, length) &&
                       length <= size - filled && (tag == kZeros || length <= packedSize - at);
    if (!sound) {
      std::memset(out, 0, size);
      used = 0;
      return false;
    }
    if (tag == kBytes) {
      std::memcpy(out + filled, in + at, length);
      at += length;
    } else {
      ZeroBelow(out, filled, filled + length, used);
    }
    filled += length;
  }
  ZeroBelow(out, filled, used, used);
  used = filled;
  return true;
}

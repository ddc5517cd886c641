#include "printengine/picture/DibDecoder.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <vector>

#include "printengine/picture/DibLayout.h"

// The headers are read by copying their bytes, as the files are little-endian.
static_assert(std::endian::native == std::endian::little);

namespace {

struct Layout {
  BitmapInfoHeader info{};
  uint32_t colours = 0;
  size_t stride = 0;
  int height = 0;
};

bool IsRunLength(const BitmapInfoHeader& h) { return h.compression != kBitmapUncompressed; }

// Uncompressed, or run-length encoded in the bit count its encoding is made for.
bool KnownCompression(const BitmapInfoHeader& h) {
  return h.compression == kBitmapUncompressed || (h.compression == kBitmapRle8 && h.bitCount == 8) ||
         (h.compression == kBitmapRle4 && h.bitCount == 4);
}

bool ReadLayout(const uint8_t* info, size_t infoSize, Layout& layout) {
  if (infoSize < sizeof layout.info) return false;
  std::memcpy(&layout.info, info, sizeof layout.info);
  const BitmapInfoHeader& h = layout.info;
  if (h.size < sizeof h || h.size > infoSize || !KnownCompression(h)) return false;
  const uint16_t bits = h.bitCount;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  if (h.width <= 0 || h.height == 0 || h.height == INT32_MIN) return false;
  // Run-length encoded rows are always stored bottom-up.
  if (IsRunLength(h) && h.height < 0) return false;
  layout.height = std::abs(h.height);
  if (static_cast<int64_t>(h.width) * layout.height > DibDecoder::kLargestPixelCount) return false;
  if (bits <= 8) {
    const uint32_t all = 1u << bits;
    layout.colours = h.colorsUsed == 0 || h.colorsUsed > all ? all : h.colorsUsed;
  }
  if (h.size + static_cast<uint64_t>(layout.colours) * kColourTableEntryBytes > infoSize) return false;
  layout.stride = ((static_cast<size_t>(h.width) * bits + 31) / 32) * 4;
  return true;
}

// The colour of pixel x of a row, as blue-green-red bytes written to rgb.
void DecodePixel(const Layout& layout, const uint8_t* colours, const uint8_t* row, int x, uint8_t* rgb) {
  const uint16_t bits = layout.info.bitCount;
  if (bits <= 8) {
    const size_t bit = static_cast<size_t>(x) * bits;
    const unsigned shift = 8 - bits - (bit % 8);
    uint32_t index = (row[bit / 8] >> shift) & ((1u << bits) - 1);
    if (index >= layout.colours) index = 0;  // a colour outside the table shows as the first
    const uint8_t* c = colours + index * kColourTableEntryBytes;
    rgb[0] = c[2], rgb[1] = c[1], rgb[2] = c[0];
  } else if (bits == 16) {
    const uint16_t v = static_cast<uint16_t>(row[x * 2] | row[x * 2 + 1] << 8);  // 5 bits each, red highest
    rgb[0] = static_cast<uint8_t>(((v >> 10) & 31) * 255 / 31);
    rgb[1] = static_cast<uint8_t>(((v >> 5) & 31) * 255 / 31);
    rgb[2] = static_cast<uint8_t>((v & 31) * 255 / 31);
  } else {
    const uint8_t* p = row + static_cast<size_t>(x) * (bits / 8);
    rgb[0] = p[2], rgb[1] = p[1], rgb[2] = p[0];
  }
}


// Where the runs of a run-length encoded bitmap put their pixels: one colour
// index a pixel, rows top-down. A pixel outside the bitmap (a run past the
// row's end, a move past the last row) is dropped; pixels no run reaches
// keep the first colour.
class RunTarget {
 public:
  RunTarget(const Layout& layout, std::vector<uint8_t>* indices) : layout_(layout), indices_(indices) {}

  void Put(uint32_t index) {
    if (indices_ && x_ < layout_.info.width && y_ < layout_.height) {
      const size_t row = static_cast<size_t>(layout_.height - 1 - y_);
      (*indices_)[row * static_cast<size_t>(layout_.info.width) + static_cast<size_t>(x_)] =
          static_cast<uint8_t>(index < layout_.colours ? index : 0);
    }
    ++x_;
  }
  void EndLine() {
    x_ = 0;
    ++y_;
  }
  void Move(int dx, int dy) {
    x_ += dx;
    y_ += dy;
  }

 private:
  const Layout& layout_;
  std::vector<uint8_t>* indices_;
  int64_t x_ = 0;  // grows by at most 255 a pair of bytes of the runs: far within range
  int64_t y_ = 0;
};

// The escapes of a run-length encoded bitmap: a count of 0 followed by one
// of these; any other value gives that many pixels as they stand.
constexpr uint8_t kRunEndOfLine = 0;
constexpr uint8_t kRunEndOfBitmap = 1;
constexpr uint8_t kRunMove = 2;

// The colour index of pixel k of a run: the byte itself at 8 bits a pixel;
// at 4 bits the high and the low half of the byte in turn.
uint32_t RunIndex(bool fourBits, const uint8_t* bytes, size_t k) {
  if (!fourBits) return bytes[k];
  const uint8_t byte = bytes[k / 2];
  return k % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

// Walks the runs of size bytes into the target (one without pixels only
// checks them).
// Pairs of a count and a colour repeat the colour; a count of 0 escapes:
// 0 ends the line, 1 the bitmap, 2 moves right and up by the next two
// bytes, 3 to 255 give that many pixels as they stand, padded to an even
// number of bytes. False when a pair, a move or a run of pixels reaches
// past the end, or a single byte is left over; the end of the bytes ends
// the bitmap as well.
bool WalkRuns(const Layout& layout, const uint8_t* bits, size_t size, RunTarget& target) {
  const bool fourBits = layout.info.compression == kBitmapRle4;
  size_t at = 0;
  while (size - at >= 2) {
    const uint8_t count = bits[at];
    const uint8_t value = bits[at + 1];
    at += 2;
    if (count > 0) {
      for (size_t k = 0; k < count; ++k) target.Put(RunIndex(fourBits, &value, fourBits ? k % 2 : 0));
      continue;
    }
    switch (value) {
      case kRunEndOfLine:
        target.EndLine();
        break;
      case kRunEndOfBitmap:
        return true;
      case kRunMove:
        if (size - at < 2) return false;
        target.Move(bits[at], bits[at + 1]);
        at += 2;
        break;
      default: {
        const size_t bytes = fourBits ? (value + 1u) / 2 : value;
        if (size - at < bytes) return false;
        for (size_t k = 0; k < value; ++k) target.Put(RunIndex(fourBits, bits + at, k));
        at += std::min(bytes + bytes % 2, size - at);
        break;
      }
    }
  }
  return at == size;
}

// The pixels of run-length encoded bits, as Decode gives them.
bool DecodeRuns(const Layout& layout, const uint8_t* colours, const uint8_t* bits, size_t size, MetaImage& out) {
  std::vector<uint8_t> indices(static_cast<size_t>(layout.info.width) * static_cast<size_t>(layout.height), 0);
  RunTarget target(layout, &indices);
  if (!WalkRuns(layout, bits, size, target)) return false;
  out.width = layout.info.width;
  out.height = layout.height;
  out.rgb.resize(indices.size() * 3);
  for (size_t pixel = 0; pixel < indices.size(); ++pixel) {
    const uint8_t* c = colours + indices[pixel] * kColourTableEntryBytes;
    uint8_t* rgb = out.rgb.data() + pixel * 3;
    rgb[0] = c[2], rgb[1] = c[1], rgb[2] = c[0];
  }
  return true;
}
}  // namespace

bool DibDecoder::Decode(const uint8_t* info, size_t infoSize, const uint8_t* bits, size_t bitsSize, MetaImage& out) {
  out = MetaImage();
  Layout layout;
  if (!info || !bits || !ReadLayout(info, infoSize, layout)) return false;
  const uint8_t* colours = info + layout.info.size;
  if (IsRunLength(layout.info)) {
    if (DecodeRuns(layout, colours, bits, bitsSize, out)) return true;
    out = MetaImage();
    return false;
  }
  if (layout.stride * static_cast<size_t>(layout.height) > bitsSize) return false;
  out.width = layout.info.width;
  out.height = layout.height;
  out.rgb.resize(static_cast<size_t>(out.width) * out.height * 3);
  const bool bottomUp = layout.info.height > 0;
  for (int y = 0; y < out.height; ++y) {
    const uint8_t* row = bits + layout.stride * static_cast<size_t>(bottomUp ? out.height - 1 - y : y);
    uint8_t* target = out.rgb.data() + static_cast<size_t>(y) * out.width * 3;
    for (int x = 0; x < out.width; ++x) DecodePixel(layout, colours, row, x, target + x * 3);
  }
  return true;
}

namespace {

// Where the pixel bits start in dib (bits 0: right after the colour table),
// or SIZE_MAX when the table or the rows do not fit before the end.
size_t BitsStart(const uint8_t* dib, size_t size, size_t bits, Layout& layout) {
  if (!dib || !ReadLayout(dib, size, layout)) return SIZE_MAX;
  const size_t table = layout.info.size + layout.colours * kColourTableEntryBytes;
  if (bits == 0) bits = table;
  if (bits < table || bits > size) return SIZE_MAX;
  if (IsRunLength(layout.info)) {
    RunTarget check(layout, nullptr);
    return WalkRuns(layout, dib + bits, size - bits, check) ? bits : SIZE_MAX;
  }
  if (layout.stride * static_cast<size_t>(layout.height) > size - bits) return SIZE_MAX;
  return bits;
}

}  // namespace

bool DibDecoder::Fits(const uint8_t* dib, size_t size, size_t bits) {
  Layout layout;
  return BitsStart(dib, size, bits, layout) != SIZE_MAX;
}

bool DibDecoder::Decode(const uint8_t* dib, size_t size, size_t bits, MetaImage& out) {
  out = MetaImage();
  Layout layout;
  bits = BitsStart(dib, size, bits, layout);
  if (bits == SIZE_MAX) return false;
  return Decode(dib, size, dib + bits, size - bits, out);
}

#include "printengine/picture/DibDecoder.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <cstdlib>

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

bool ReadLayout(const uint8_t* info, size_t infoSize, Layout& layout) {
  if (infoSize < sizeof layout.info) return false;
  std::memcpy(&layout.info, info, sizeof layout.info);
  const BitmapInfoHeader& h = layout.info;
  if (h.size < sizeof h || h.size > infoSize || h.compression != kBitmapUncompressed) return false;
  const uint16_t bits = h.bitCount;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  if (h.width <= 0 || h.height == 0 || h.height == INT32_MIN) return false;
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

}  // namespace

bool DibDecoder::Decode(const uint8_t* info, size_t infoSize, const uint8_t* bits, size_t bitsSize, MetaImage& out) {
  out = MetaImage();
  Layout layout;
  if (!info || !bits || !ReadLayout(info, infoSize, layout)) return false;
  if (layout.stride * static_cast<size_t>(layout.height) > bitsSize) return false;
  const uint8_t* colours = info + layout.info.size;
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
  if (bits < table || bits > size || layout.stride * static_cast<size_t>(layout.height) > size - bits) return SIZE_MAX;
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

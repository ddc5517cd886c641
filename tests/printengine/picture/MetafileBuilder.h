/*
 * Turns chained calls into the bytes of Windows and enhanced metafiles, while free functions write
 * whole bitmap files. Each builder appends finished records, size field included, to one byte
 * vector and keeps the totals its header needs. The header is made only when the finished bytes
 * are asked for, since it states the size of the whole file. Those calls are const, so a builder
 * can give its bytes and then take further records. Numbers go through Append in the host's byte
 * order, which suits these formats on a little-endian machine.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/services/MetafileResource.h"
#include "printengine/picture/DibLayout.h"
#include "printengine/picture/MetaRecords.h"
#include "printengine/picture/MetafileLayout.h"

// Builds metafiles record by record for the tests.

template <class T>
void Append(std::vector<uint8_t>& bytes, T value) {
  // The argument's type decides how many bytes go out, which is why callers cast: an int16_t adds
  // 2. The offset is taken before the resize, and memcpy needs no alignment there.
  const size_t at = bytes.size();
  bytes.resize(at + sizeof value);
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

// A Windows metafile: its header, the records, the end record.
class WmfBuilder {
 public:
  explicit WmfBuilder(uint16_t objects = 8) : objects_(objects) {}

  // A record of 16-bit parameters.
  WmfBuilder& Add(WmfRecord function, std::initializer_list<int> words) {
    std::vector<uint8_t> params;
    for (int word : words) Append(params, static_cast<int16_t>(word));
    return AddBytes(function, params);
  }
  WmfBuilder& AddBytes(WmfRecord function, std::vector<uint8_t> params) {
    // Sizes count 16-bit words, so odd parameters get a zero byte; Bits relies on this when it
    // halves the length of records_.
    if (params.size() % 2) params.push_back(0);
    // Three words cover the 4-byte size and the 2-byte function: a pen's 10 bytes of parameters
    // give 3 + 5 = 8.
    const uint32_t words = static_cast<uint32_t>(3 + params.size() / 2);
    largest_ = std::max(largest_, words);
    Append(records_, words);
    Append(records_, static_cast<uint16_t>(function));
    records_.insert(records_.end(), params.begin(), params.end());
    return *this;
  }
  // A pen, brush or font object of the given parameters, selected at once
  // (objects take the lowest free slot).
  WmfBuilder& Pen(uint32_t colour, int width = 1, int style = 0) {
    std::vector<uint8_t> p;
    Append(p, static_cast<uint16_t>(style));
    Append(p, static_cast<int16_t>(width));
    Append(p, static_cast<int16_t>(0));
    Append(p, colour);
    return AddBytes(WmfRecord::kCreatePenIndirect, p).Select();
  }
  WmfBuilder& Brush(uint32_t colour, int style = 0) {
    std::vector<uint8_t> p;
    Append(p, static_cast<uint16_t>(style));
    Append(p, colour);
    Append(p, static_cast<uint16_t>(0));
    return AddBytes(WmfRecord::kCreateBrushIndirect, p).Select();
  }
  WmfBuilder& Font(int height, const std::string& face = "Sans") {
    std::vector<uint8_t> p;
    Append(p, static_cast<int16_t>(height));
    for (int i = 0; i < 3; ++i) Append(p, static_cast<int16_t>(0));
    Append(p, static_cast<int16_t>(700));  // bold
    for (int i = 0; i < 8; ++i) p.push_back(0);
    p.insert(p.end(), face.begin(), face.end());
    // The name has no length field and ends at this zero. "Sans" brings the parameters to 18 + 5 =
    // 23 bytes, which AddBytes pads to 24.
    p.push_back(0);
    return AddBytes(WmfRecord::kCreateFontIndirect, p).Select();
  }
  // The object made last.
  WmfBuilder& Select() { return Add(WmfRecord::kSelectObject, {next_++}); }
  WmfBuilder& Text(int x, int y, const std::string& text) {
    std::vector<uint8_t> p;
    // The length leaves out the pad byte: "MMM" states 3 but takes 4 bytes, which keeps y and x on
    // a word boundary.
    Append(p, static_cast<int16_t>(text.size()));
    p.insert(p.end(), text.begin(), text.end());
    if (text.size() % 2) p.push_back(0);
    Append(p, static_cast<int16_t>(y));
    Append(p, static_cast<int16_t>(x));
    return AddBytes(WmfRecord::kTextOut, p);
  }

  std::vector<uint8_t> Bits() const {
    std::vector<uint8_t> bytes;
    // In words, 9 for the header and 3 for the end record: a lone selection record of 4 words
    // gives 9 + 4 + 3 = 16.
    const uint32_t words = static_cast<uint32_t>(9 + records_.size() / 2 + 3);
    WindowsMetafileHeader header{1, kWmfHeaderWords, 0x300, words, objects_, largest_, 0};
    Append(bytes, header);
    bytes.insert(bytes.end(), records_.begin(), records_.end());
    Append(bytes, uint32_t{3});
    Append(bytes, uint16_t{0});
    return bytes;
  }
  std::vector<uint8_t> Placeable(int left, int top, int right, int bottom) const {
    PlaceableMetafileHeader placeable{kPlaceableKey,
                                      0,
                                      static_cast<int16_t>(left),
                                      static_cast<int16_t>(top),
                                      static_cast<int16_t>(right),
                                      static_cast<int16_t>(bottom),
                                      1440,
                                      0,
                                      0};
    std::vector<uint8_t> bytes;
    Append(bytes, placeable);
    const std::vector<uint8_t> bits = Bits();
    bytes.insert(bytes.end(), bits.begin(), bits.end());
    return bytes;
  }

 private:
  uint16_t objects_;
  // The slot the next Select names. It moves on only there, so it matches the player's slots as
  // long as objects are created through Pen, Brush or Font and none is deleted.
  int next_ = 0;
  // The largest record in words, for the header (the end record has 3).
  uint32_t largest_ = 3;
  std::vector<uint8_t> records_;
};

// An enhanced metafile: its header record (bounds and frame as given, a
// 1000 by 1000 pixel reference device of 100 by 100 millimetres, so one
// pixel is 0.1 mm), the records, the end record.
class EmfBuilder {
 public:
  EmfBuilder& Add(EmfRecord type, std::initializer_list<int32_t> values) {
    std::vector<uint8_t> params;
    for (int32_t value : values) Append(params, value);
    return AddBytes(type, params);
  }
  // The size here is in bytes, counts the 8 bytes of type and size, and stays a multiple of four:
  // 5 bytes of parameters become 8 and the size 16.
  EmfBuilder& AddBytes(EmfRecord type, std::vector<uint8_t> params) {
    while (params.size() % 4) params.push_back(0);
    Append(records_, static_cast<uint32_t>(type));
    Append(records_, static_cast<uint32_t>(8 + params.size()));
    records_.insert(records_.end(), params.begin(), params.end());
    ++count_;
    return *this;
  }
  EmfBuilder& Description(const std::u16string& text) {
    description_ = text;
    return *this;
  }
  EmfBuilder& Palette(std::vector<uint32_t> entries) {
    palette_ = std::move(entries);
    return *this;
  }

  std::vector<uint8_t> Bytes(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
    EnhancedMetafileHeader header{};
    header.type = kEmfHeaderRecord;
    header.bounds[0] = left, header.bounds[1] = top, header.bounds[2] = right, header.bounds[3] = bottom;
    // The frame is in hundredths of a millimetre, so a bound of 100 pixels becomes 1000, which is
    // 10 mm.
    for (int i = 0; i < 4; ++i) header.frame[i] = header.bounds[i] * 10;  // 0.1 mm a pixel
    header.signature = kEnhancedMetafileSignature;
    header.version = 0x10000;
    header.handles = 8;
    header.device[0] = header.device[1] = 1000;
    header.millimetres[0] = header.millimetres[1] = 100;
    header.paletteEntries = static_cast<uint32_t>(palette_.size());
    std::vector<uint8_t> description;
    for (char16_t c : description_) Append(description, static_cast<uint16_t>(c));
    while (description.size() % 4) description.push_back(0);
    // Counts characters without the padding: three take 6 bytes, padded to 8 so that the next
    // record starts on a multiple of four.
    header.descriptionChars = static_cast<uint32_t>(description_.size());
    header.descriptionOffset = description_.empty() ? 0 : sizeof header;
    // The description lies inside the header record; without its bytes in this size, a reader
    // stepping to the next record would land in the text.
    header.recordSize = static_cast<uint32_t>(sizeof header + description.size());
    std::vector<uint8_t> eof;
    Append(eof, static_cast<uint32_t>(EmfRecord::kEof));
    // Five 4-byte fields make 20 and each palette entry adds 4, so two entries give 28. The size
    // is repeated as the record's last field, where it can be read from the end of the file.
    Append(eof, static_cast<uint32_t>(20 + palette_.size() * 4));
    Append(eof, static_cast<uint32_t>(palette_.size()));
    Append(eof, uint32_t{16});
    for (uint32_t entry : palette_) Append(eof, entry);
    Append(eof, static_cast<uint32_t>(20 + palette_.size() * 4));
    header.fileSize = static_cast<uint32_t>(header.recordSize + records_.size() + eof.size());
    // AddBytes counts only the records given to it; the other two are the header and the end
    // record.
    header.records = count_ + 2;
    std::vector<uint8_t> bytes;
    Append(bytes, header);
    bytes.insert(bytes.end(), description.begin(), description.end());
    bytes.insert(bytes.end(), records_.begin(), records_.end());
    bytes.insert(bytes.end(), eof.begin(), eof.end());
    return bytes;
  }

 private:
  std::vector<uint8_t> records_;
  std::u16string description_;
  std::vector<uint32_t> palette_;
  uint32_t count_ = 0;
};

// A run-length encoded bitmap file of width by height pixels: 8 bits a
// pixel for kBitmapRle8, 4 for kBitmapRle4, the colour table given
// (0x00BBGGRR each) and the runs as the file holds them.
inline std::vector<uint8_t> RunLengthBitmapFile(int width, int height, uint32_t compression,
                                                const std::vector<uint32_t>& colours,
                                                const std::vector<uint8_t>& runs) {
  const uint16_t bitCount = compression == kBitmapRle4 ? 4 : 8;
  const auto count = static_cast<uint32_t>(colours.size());
  const auto size = static_cast<uint32_t>(runs.size());
  BitmapInfoHeader info{40, width, height, 1, bitCount, compression, size, 0, 0, count, 0};
  const uint32_t bitsOffset = 14 + 40 + count * 4;
  BitmapFileHeader file{kBitmapSignature, bitsOffset + size, 0, 0, bitsOffset};
  std::vector<uint8_t> bytes;
  Append(bytes, file);
  Append(bytes, info);
  // The file holds blue, green, red and a zero byte, so red and blue change places: 0x00FF0000
  // becomes 0x000000FF and goes out as FF 00 00 00.
  for (uint32_t colour : colours) Append(bytes, ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF));
  bytes.insert(bytes.end(), runs.begin(), runs.end());
  return bytes;
}

// A bitmap file of width by height pixels of one colour (0x00BBGGRR) and the
// given bits a pixel (palette of two entries for 1, 4 and 8 bits, the pixels
// using the second).
inline std::vector<uint8_t> BitmapFile(int width, int height, uint16_t bitCount, uint32_t colour) {
  const uint32_t colours = bitCount <= 8 ? 2 : 0;
  // Rows are rounded up to whole 4-byte units: 2 pixels of 24 bits give (48 + 31) / 32 = 2 units,
  // 8 bytes of which 6 hold pixels.
  const uint32_t stride = ((width * bitCount + 31) / 32) * 4;
  BitmapInfoHeader info{40, width, height, 1, bitCount, 0, stride * height, 0, 0, colours, 0};
  const uint32_t bitsOffset = 14 + 40 + colours * 4;
  BitmapFileHeader file{kBitmapSignature, bitsOffset + stride * height, 0, 0, bitsOffset};
  std::vector<uint8_t> bytes;
  Append(bytes, file);
  Append(bytes, info);
  if (colours) {
    Append(bytes, uint32_t{0});
    Append(bytes, ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF));
  }
  std::vector<uint8_t> row(stride, 0);
  for (int x = 0; x < width; ++x) {
    if (bitCount == 24 || bitCount == 32) {
      const size_t at = static_cast<size_t>(x) * (bitCount / 8);
      row[at] = (colour >> 16) & 0xFF, row[at + 1] = (colour >> 8) & 0xFF, row[at + 2] = colour & 0xFF;
    } else if (bitCount <= 8) {
      const size_t bit = static_cast<size_t>(x) * bitCount;
      // Sets palette index 1, with the leftmost pixel in the highest bits: at 4 bits a pixel, x =
      // 0 shifts by 4 and x = 1 by 0, which makes the byte 0x11.
      row[bit / 8] |= static_cast<uint8_t>(1 << (8 - bitCount - bit % 8));
    }
  }
  // The rows are all alike, so it makes no difference that a bitmap with positive height is stored
  // bottom row first.
  for (int y = 0; y < height; ++y) bytes.insert(bytes.end(), row.begin(), row.end());
  return bytes;
}

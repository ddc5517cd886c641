#pragma once

#include <cstddef>
#include <cstdint>

#include "printengine/picture/MetaImage.h"

// Decodes a device-independent bitmap (info header, colour table, pixel
// bits) of 1, 4, 8, 16, 24 or 32 bits a pixel, uncompressed or run-length
// encoded (8 bits a pixel as RLE8, 4 as RLE4), into pixels. Every length
// and count is checked against the bytes: false, leaving out empty, when a
// header, the colour table, the rows or a run do not fit, or the bitmap is
// compressed otherwise or larger than kLargestPixelCount.
namespace DibDecoder {

constexpr int64_t kLargestPixelCount = 16 * 1024 * 1024;

// True when the headers, the colour table and the rows (or the runs) all
// lie inside the size bytes of dib, the table before the bits (bits as for
// Decode).
bool Fits(const uint8_t* dib, size_t size, size_t bits);
// bits: where the pixel bits start in dib; 0 for right after the colour
// table.
bool Decode(const uint8_t* dib, size_t size, size_t bits, MetaImage& out);
// The info header and colours in one buffer, the bits in another (as
// metafile records may place them).
bool Decode(const uint8_t* info, size_t infoSize, const uint8_t* bits, size_t bitsSize, MetaImage& out);

}  // namespace DibDecoder

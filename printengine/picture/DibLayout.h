#pragma once

#include <cstddef>  // offsetof, size_t
#include <cstdint>

// The headers of a Windows bitmap file, little-endian.
#pragma pack(push, 1)
// The file header, 14 bytes at the start of the file.
struct BitmapFileHeader {
  uint16_t type;        // kBitmapSignature
  uint32_t size;        // the file's length (not relied upon)
  uint16_t reserved1;
  uint16_t reserved2;
  uint32_t bitsOffset;  // where the pixel bits start, from the file's start
};
// The info header, 40 bytes after the file header (and at the start of a
// bitmap inside a metafile record).
struct BitmapInfoHeader {
  uint32_t size;            // at least 40; the colour table follows it
  int32_t width;
  int32_t height;           // negative for rows stored top-down
  uint16_t planes;
  uint16_t bitCount;        // bits per pixel
  uint32_t compression;     // kBitmapUncompressed, or run-length encoded (kBitmapRle8, kBitmapRle4)
  uint32_t sizeImage;
  int32_t xPelsPerMeter;
  int32_t yPelsPerMeter;
  uint32_t colorsUsed;      // 0: all 2^bitCount colours for 1, 4 and 8 bits
  uint32_t colorsImportant;
};
#pragma pack(pop)
static_assert(sizeof(BitmapFileHeader) == 14);
static_assert(offsetof(BitmapFileHeader, size) == 2);
static_assert(offsetof(BitmapFileHeader, reserved1) == 6);
static_assert(offsetof(BitmapFileHeader, reserved2) == 8);
static_assert(offsetof(BitmapFileHeader, bitsOffset) == 10);
static_assert(sizeof(BitmapInfoHeader) == 40);
static_assert(offsetof(BitmapInfoHeader, width) == 4);
static_assert(offsetof(BitmapInfoHeader, height) == 8);
static_assert(offsetof(BitmapInfoHeader, planes) == 12);
static_assert(offsetof(BitmapInfoHeader, bitCount) == 14);
static_assert(offsetof(BitmapInfoHeader, compression) == 16);
static_assert(offsetof(BitmapInfoHeader, sizeImage) == 20);
static_assert(offsetof(BitmapInfoHeader, xPelsPerMeter) == 24);
static_assert(offsetof(BitmapInfoHeader, yPelsPerMeter) == 28);
static_assert(offsetof(BitmapInfoHeader, colorsUsed) == 32);
static_assert(offsetof(BitmapInfoHeader, colorsImportant) == 36);

constexpr uint16_t kBitmapSignature = 0x4D42;  // "BM"
constexpr uint32_t kBitmapUncompressed = 0;    // BI_RGB
constexpr uint32_t kBitmapRle8 = 1;            // BI_RLE8: runs of 8-bit colour indices
constexpr uint32_t kBitmapRle4 = 2;            // BI_RLE4: runs of 4-bit colour indices
// An entry of the colour table after the info header: blue, green, red, reserved.
constexpr size_t kColourTableEntryBytes = 4;

#pragma once

#include <cstddef>  // offsetof
#include <cstdint>

// The frame of a picture file, read from its header before it is shown:
// enough to place it, with every length checked against the file.
struct PictureHeader {
  int width = 0;   // in the picture's own units, at least 1
  int height = 0;
};

#pragma pack(push, 1)
// The Windows metafile header that follows the placeable one, 18 bytes.
struct WindowsMetafileHeader {
  uint16_t type;          // 1 in memory, 2 on disk
  uint16_t headerWords;   // 9
  uint16_t version;
  uint32_t sizeWords;     // the whole metafile, in 16-bit words
  uint16_t objects;
  uint32_t largestRecord; // in words
  uint16_t parameters;
};
// The first record of an enhanced metafile (its header), 88 bytes.
struct EnhancedMetafileHeader {
  uint32_t type;          // 1
  uint32_t recordSize;    // at least 88
  int32_t bounds[4];      // device units
  int32_t frame[4];       // hundredths of a millimetre
  uint32_t signature;     // " EMF"
  uint32_t version;
  uint32_t fileSize;      // the whole file, in bytes
  uint32_t records;
  uint16_t handles;
  uint16_t reserved;
  uint32_t descriptionChars;
  uint32_t descriptionOffset;
  uint32_t paletteEntries;
  int32_t device[2];
  int32_t millimetres[2];
};
#pragma pack(pop)
static_assert(sizeof(WindowsMetafileHeader) == 18);
static_assert(offsetof(WindowsMetafileHeader, headerWords) == 2);
static_assert(offsetof(WindowsMetafileHeader, version) == 4);
static_assert(offsetof(WindowsMetafileHeader, sizeWords) == 6);
static_assert(offsetof(WindowsMetafileHeader, objects) == 10);
static_assert(offsetof(WindowsMetafileHeader, largestRecord) == 12);
static_assert(offsetof(WindowsMetafileHeader, parameters) == 16);
static_assert(sizeof(EnhancedMetafileHeader) == 88);
static_assert(offsetof(EnhancedMetafileHeader, recordSize) == 4);
static_assert(offsetof(EnhancedMetafileHeader, bounds) == 8);
static_assert(offsetof(EnhancedMetafileHeader, frame) == 24);
static_assert(offsetof(EnhancedMetafileHeader, signature) == 40);
static_assert(offsetof(EnhancedMetafileHeader, version) == 44);
static_assert(offsetof(EnhancedMetafileHeader, fileSize) == 48);
static_assert(offsetof(EnhancedMetafileHeader, records) == 52);
static_assert(offsetof(EnhancedMetafileHeader, handles) == 56);
static_assert(offsetof(EnhancedMetafileHeader, reserved) == 58);
static_assert(offsetof(EnhancedMetafileHeader, descriptionChars) == 60);
static_assert(offsetof(EnhancedMetafileHeader, descriptionOffset) == 64);
static_assert(offsetof(EnhancedMetafileHeader, paletteEntries) == 68);
static_assert(offsetof(EnhancedMetafileHeader, device) == 72);
static_assert(offsetof(EnhancedMetafileHeader, millimetres) == 80);

constexpr uint32_t kEnhancedMetafileSignature = 0x464D4520;  // " EMF"

namespace PictureHeaderReader {

// A Windows metafile with or without its placeable header; without one the
// frame is 1 by 1. False when a length or count does not fit the bytes.
bool ReadWindowsMetafile(const uint8_t* data, size_t size, PictureHeader& header);
// An enhanced metafile; its frame in hundredths of a millimetre.
bool ReadEnhancedMetafile(const uint8_t* data, size_t size, PictureHeader& header);

}  // namespace PictureHeaderReader

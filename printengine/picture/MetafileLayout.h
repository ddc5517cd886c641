#pragma once

#include <cstddef>  // offsetof
#include <cstdint>

// The headers of Windows and enhanced metafiles, little-endian. (The
// placeable header in front of a Windows metafile file is
// PlaceableMetafileHeader of core/services/MetafileResource.h.)
#pragma pack(push, 1)
// The Windows metafile header, 18 bytes; the records follow it.
struct WindowsMetafileHeader {
  uint16_t type;          // 1 in memory, 2 on disk
  uint16_t headerWords;   // 9
  uint16_t version;       // 0x100 or 0x300
  uint32_t sizeWords;     // the whole metafile, in 16-bit words
  uint16_t objects;       // slots of the object table
  uint32_t largestRecord; // in words
  uint16_t parameters;    // 0
};
// The first record of an enhanced metafile (its header), 88 bytes.
struct EnhancedMetafileHeader {
  uint32_t type;          // kEmfHeaderRecord
  uint32_t recordSize;    // at least 88
  int32_t bounds[4];      // left, top, right, bottom in the reference device's pixels
  int32_t frame[4];       // the same in hundredths of a millimetre
  uint32_t signature;     // kEnhancedMetafileSignature
  uint32_t version;
  uint32_t fileSize;      // the whole metafile, in bytes
  uint32_t records;
  uint16_t handles;       // slots of the object table, slot 0 included
  uint16_t reserved;
  uint32_t descriptionChars;   // UTF-16 characters
  uint32_t descriptionOffset;  // from the record's start
  uint32_t paletteEntries;
  int32_t device[2];      // the reference device in pixels
  int32_t millimetres[2]; // and in millimetres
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

constexpr uint16_t kWmfHeaderWords = sizeof(WindowsMetafileHeader) / 2;
constexpr uint32_t kEmfHeaderRecord = 1;
constexpr uint32_t kEnhancedMetafileSignature = 0x464D4520;  // " EMF"

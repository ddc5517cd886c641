#pragma once

#include <cstddef>  // offsetof
#include <cstdint>
#include <vector>

// The header that a placeable Windows metafile carries in front of the
// metafile itself, 22 bytes, little-endian.
#pragma pack(push, 1)
struct PlaceableMetafileHeader {
  uint32_t key;  // kPlaceableKey
  uint16_t handle;
  int16_t left, top, right, bottom;  // bounding box in metafile units
  uint16_t unitsPerInch;
  uint32_t reserved;
  uint16_t checksum;
};
#pragma pack(pop)
static_assert(sizeof(PlaceableMetafileHeader) == 22);
static_assert(offsetof(PlaceableMetafileHeader, left) == 6);
static_assert(offsetof(PlaceableMetafileHeader, unitsPerInch) == 14);
static_assert(offsetof(PlaceableMetafileHeader, checksum) == 20);

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;

// A metafile resource split into the Windows metafile and its logical size.
struct MetafileData {
  std::vector<uint8_t> metafile;
  int width = 1;
  int height = 1;
};

// Splits the bytes of a metafile resource. With the placeable key in front,
// the 22-byte header is skipped and the size is its bounding box (each side
// at least 1); without it, all bytes are the metafile and the size is 1 by 1.
// False when the data begins with the key but is too short for the header.
bool SplitMetafileResource(const uint8_t* data, size_t size, MetafileData& out);

// The default picture of LoadMetafileResource.
constexpr int kDefaultMetafileId = 756;

/*
 * Separates an optional placeable header from the metafile bytes, copying them into the result and
 * taking the logical size from the header.
 */
#include "core/services/MetafileResource.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

// The header is read by copying its bytes, as the files are little-endian.
static_assert(std::endian::native == std::endian::little);

bool SplitMetafileResource(const uint8_t* data, size_t size, MetafileData& out) {
  uint32_t key = 0;
  // Under four bytes the key stays 0, so the data counts as a bare metafile.
  if (size >= sizeof key) std::memcpy(&key, data, sizeof key);
  if (key != kPlaceableKey) {
    out.metafile.assign(data, data + size);
    out.width = out.height = 1;
    return true;
  }
  PlaceableMetafileHeader header;
  if (size < sizeof header) return false;
  std::memcpy(&header, data, sizeof header);
  out.metafile.assign(data + sizeof header, data + size);
  // A mirrored box works too: left 100, right -50 gives 150.
  out.width = std::max(std::abs(header.right - header.left), 1);
  out.height = std::max(std::abs(header.bottom - header.top), 1);
  return true;
}

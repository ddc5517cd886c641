#include "core/services/MetafileResource.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "core/record/MetaFileInfo.h"
#include "platform/ProgramFolders.h"

// The header is read by copying its bytes, as the files are little-endian.
static_assert(std::endian::native == std::endian::little);

bool SplitMetafileResource(const uint8_t* data, size_t size, MetafileData& out) {
  uint32_t key = 0;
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
  out.width = std::max(std::abs(header.right - header.left), 1);
  out.height = std::max(std::abs(header.bottom - header.top), 1);
  return true;
}

bool LoadMetafileResource(int id, CMetaFileInfo& picture) {
  if (id == -1) id = kDefaultMetafileId;
  std::ifstream in(ProgramFolders::ResourceDir() + "metafiles/" + std::to_string(id) + ".wmf", std::ios::binary);
  if (!in) return false;
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  MetafileData data;
  if (in.bad() || !SplitMetafileResource(bytes.data(), bytes.size(), data)) return false;
  picture.CopyFrom(data.metafile, data.width, data.height);
  return true;
}

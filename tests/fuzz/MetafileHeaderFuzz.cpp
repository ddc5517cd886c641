// Metafile pictures, with or without their placeable header.

#include <cstdlib>
#include <string>

#include "core/services/MetafileResource.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MetafileData split;
  if (SplitMetafileResource(data, size, split)) {
    if (split.width < 1 || split.height < 1 || split.metafile.size() > size) std::abort();
  }
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  // A placeable header (key, handle, box 0,0-1440,720, 1440 units per inch,
  // reserved, checksum) before a few metafile bytes.
  const unsigned char placeable[] = {0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 0xA0, 0x05, 0xD0, 0x02,
                                     0xA0, 0x05, 0,    0,    0, 0, 0, 0, 1, 0, 9,    0,    0,    3};
  return {std::string(reinterpret_cast<const char*>(placeable), sizeof placeable), std::string(30, '\x01'), ""};
}

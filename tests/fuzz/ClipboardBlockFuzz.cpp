// The transfer book's block as another program may put it on the clipboard:
// only a path ended within the block is taken.

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/ui/ABClipboardFormat.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path;
  if (CABClipboardFormat::PathFromBlock(data, size, path)) {
    if (path.empty() || path.size() > CABClipboardFormat::kLongestPath) std::abort();
    if (std::memchr(data, '\0', size) == nullptr) std::abort();
  }
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  std::string block(CABClipboardFormat::kBlockSize, '\0');
  block.replace(0, 22, "/home/u/.local/a.CLP");
  return {block, std::string(CABClipboardFormat::kBlockSize, 'x'), "", std::string("/x\0", 3)};
}

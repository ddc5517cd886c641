// A keyed record file as found on disk: any file is opened, read and
// written without fault.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "core/store/ABKeyedFile.h"
#include "tests/fuzz/FuzzHome.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

// Puts each input on disk, opens it as a keyed file, reads a few ids at two lengths, writes one
// blob and closes it. The seed is such a file made by the same class. Both use the one path built
// here, whose static home lasts until the process ends.
const char* Path() {
  static FuzzHome home;
  static const std::string path = home.Path("fuzz.dat");
  return path.c_str();
}

void Replace(const std::string& bytes) {
  std::ofstream out(Path(), std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string Bytes() {
  std::ifstream in(Path(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Replace(std::string(reinterpret_cast<const char*>(data), size));
  CABKeyedFile file;
  if (!file.Init() || !file.Open(Path())) return 0;
  char buffer[512];
  for (uint32_t id : {1u, 2u, 7u, 1000u, 2000u, 0xFFFFFFFFu}) {
    file.ReadBlob(id, sizeof buffer, buffer);
    file.ReadBlob(id, 6, buffer);
  }
  // The seed has no id 3, so there this write adds an id.
  file.PutBlob(3, 4, "abcd");
  file.Close();
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  // An earlier run may have left its input at the shared path.
  std::remove(Path());
  {
    CABKeyedFile file;
    if (!file.Init() || !file.Create(Path())) return {};
    for (uint32_t id : {1u, 2u, 7u, 1000u}) file.PutBlob(id, 16, "0123456789abcdef");
    file.Close();
  }
  return {Bytes()};
}

// The postal address database as the matching library finds it on disk, on
// any bytes: the file is refused or answers inquiries without fault.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTarget.h"
#include "verify/ams/Ams.h"
#include "verify/ams/AmsFields.h"

namespace {

std::string TempPath() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("kv-ams-fuzz-" + std::to_string(::getpid()) + ".db")).string();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = TempPath();
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
  AmsSetDatabasePath(nullptr);
  AmsSetDatabasePath(path.c_str());
  if (AmsGetStatus() <= kAmsExpired && AmsOpen() == kAmsReady) {
    char date[8];
    AmsGetDatabaseDate(date);
    AmsGetDaysToExpire();
    for (const char* line : {"12 Main St", "500 Elm St Apt 12", "10 Oak"}) {
      AmsParamBlock block;
      std::memset(&block, 0, sizeof block);
      AmsFields::Write(block.addressLine, line);
      AmsFields::Write(block.city, "Anytown NY 12345");
      AmsInquire(&block);
    }
    AmsClose();
  }
  ::unlink(path.c_str());
  return 0;
}

// The fixture database of the tests, and no database at all.
std::vector<std::string> FuzzSeeds() {
  std::ifstream in(KV_AMS_FIXTURE_DB, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return {bytes.str(), std::string("SQLite format 3\0", 16)};
}

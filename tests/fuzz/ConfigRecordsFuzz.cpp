// The records of "ab6.cfg" as found on disk: the input is cut into records
// (a 16-bit id offset from the configuration's record ids and a 16-bit
// length before each record's bytes), stored raw, and read back through every
// reader of the configuration file and its list cache.

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/record/ConfigRecords.h"
#include "core/services/ABUtility.h"
#include "core/store/ABConfigFile.h"
#include "core/store/ABKeyedFile.h"
#include "core/store/ABOpenFileCache.h"
#include "tests/fuzz/FuzzStoreHome.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/FileBytes.h"

namespace {

std::string ConfigPath() {
  char folder[PATH_MAX] = {};
  theUtility.GetProgramDir(folder, sizeof folder);
  return std::string(folder) + CABConfigFile::kFileName;
}

uint16_t Take16(const uint8_t*& data, size_t& size) {
  uint16_t value = 0;
  if (size >= 2) {
    std::memcpy(&value, data, 2);
    data += 2;
    size -= 2;
  }
  return value;
}

// The bytes of a newly created, empty configuration file: made once, as
// making a store takes longer than reading one.
const std::string& EmptyFile() {
  static const std::string bytes = [] {
    std::remove(ConfigPath().c_str());
    CABKeyedFile file;
    if (!file.Init() || !file.Create(ConfigPath())) std::abort();
    file.Close();
    return ReadFileBytes(ConfigPath());
  }();
  return bytes;
}

// The records are written into a copy of the empty file in one batch.
void StoreRecords(const uint8_t* data, size_t size) {
  WriteFileBytes(ConfigPath(), EmptyFile(), 0600);
  CABKeyedFile file;
  if (!file.Init() || !file.Open(ConfigPath()) || !file.BeginBatch()) std::abort();
  while (size >= 4) {
    const uint32_t id = Take16(data, size) % (kCfgCacheBlobBase + 200);
    const size_t length = std::min<size_t>(Take16(data, size), size);
    file.PutBlob(id, length, data);
    data += length;
    size -= length;
  }
  if (!file.CommitBatch()) std::abort();
  file.Close();
}

void ReadEverything() {
  CABConfigFile config;
  WinPlacementRec placement;
  config.GetPlacement(placement);
  LogFontRec list, preview, notes;
  config.GetFonts(list, preview, notes);
  ToolbarValues toolbar;
  config.GetToolbarSettings(toolbar);
  int32_t include[kCfgExportFlagCount];
  int32_t standard;
  config.GetExportFields(include, standard);
  CfgCacheIndexRec index;
  config.GetCacheIndex(index);
  int tip, show;
  config.GetTip(tip, show);
  config.GetWelcome(show);
  std::string path;
  for (bool more = config.FirstOpenPath(path); more; more = config.NextOpenPath(path)) {
  }
  BookLayoutRec layout;
  config.GetBookLayout("/home/u/Friends.AB2", layout);
  CABOpenFileCache cache(config);
  CABOpenFileCache::BookLists lists;
  cache.LoadList("/home/u/Friends.AB2", lists);
}

// One record of the input's form.
std::string Record(uint32_t id, const void* data, size_t length) {
  std::string record(4, '\0');
  const uint16_t offset = static_cast<uint16_t>(id), size = static_cast<uint16_t>(length);
  std::memcpy(&record[0], &offset, 2);
  std::memcpy(&record[2], &size, 2);
  return record + std::string(static_cast<const char*>(data), length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzStoreHome home;
  StoreRecords(data, size);
  ReadEverything();
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  FuzzStoreHome home;
  std::string seed;
  {
    CABConfigFile config;
    config.PutTip(3, 1);
    config.PutWelcome(1);
    config.BeginOpenList();
    config.AddOpenPath("/home/u/Friends.AB2");
    config.EndOpenList();
    BookLayoutRec layout{};
    std::strcpy(layout.path, "/home/u/Friends.AB2");
    config.PutBookLayout(layout);
  }
  CABKeyedFile file;
  if (!file.Init() || !file.Open(ConfigPath())) return {};
  char buffer[4096];
  for (uint32_t id : {kCfgOpenListId, kCfgTipId, kCfgWelcomeId, kCfgFirstLayoutId}) {
    // Each typed record's header names its length.
    if (!file.ReadBlob(id, sizeof(KeyedRecHeader), buffer)) continue;
    KeyedRecHeader header;
    std::memcpy(&header, buffer, sizeof header);
    if (header.length <= sizeof buffer && file.ReadBlob(id, header.length, buffer)) seed += Record(id, buffer, header.length);
  }
  return {seed};
}

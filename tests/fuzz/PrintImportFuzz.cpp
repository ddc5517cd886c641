// The previous version's print store as found on disk: the input is cut into
// records (a key selector byte and a 16-bit length before each record's
// bytes), written into "PRINT50.DAT" under keys of every kind, and imported
// into a fresh "print60.dat".

#include <wx/defs.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/services/ABUtility.h"
#include "core/services/UserPrompts.h"
#include "korctl/Korctl40.h"
#include "platform/ProgramFolders.h"
#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABBaseReportDef.h"
#include "printdefs/ABPrintStore.h"
#include "printdefs/ABRecordWriter.h"
#include "tests/fuzz/FuzzStoreHome.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

const char* const kPrefixes[] = {"REP", "DRE", "SPS", "DSP", "CLR", "DCL", "CAR",
                                 "DCA", "ENV", "DEN", "LAB", "DLA", "ART", "DAR"};
constexpr int kPrefixCount = sizeof kPrefixes / sizeof kPrefixes[0];
const int kNumbers[] = {0, 3, 8, 25, 30, 35, 70, 99};

// Says Yes to the import's question.
class YesPrompts : public UserPrompts {
 public:
  int ShowMessage(const std::string&, long style) override { return style & wxYES_NO ? wxYES : wxOK; }
  void BeginBusy() override {}
  void EndBusy() override {}
};

// The shipped store, which the program copies into a data folder that lacks
// one: here an empty store, made once, as making a store takes longer than
// copying one. The previous version's store starts as a copy of it too.
std::string MakeStock(const std::string& resources) {
  const std::string folder = resources + "print/";
  std::filesystem::create_directory(folder);
  const std::string path = folder + "print60.dat";
  KorctlBlock block{};
  if (Korctl40::Create(&block, path.c_str(), kKcLevel, kKcModeReadWrite, nullptr) != kKcOk) std::abort();
  Korctl40::Close(&block);
  return path;
}

std::string Folder() {
  static FuzzStoreHome home;
  static YesPrompts prompts;
  UserPrompts::Install(&prompts);
  setenv("KELVOR_RESOURCE_DIR", home.Root().c_str(), 1);
  char folder[PATH_MAX] = {};
  theUtility.GetProgramDir(folder, sizeof folder);
  return folder;
}

const std::string& StockPath() {
  static const std::string path = MakeStock(ProgramFolders::ResourceDir());
  return path;
}

std::string KeyOf(uint8_t selector) {
  char key[16];
  std::snprintf(key, sizeof key, "%s%07d", kPrefixes[selector % kPrefixCount],
                kNumbers[(selector / kPrefixCount) % (sizeof kNumbers / sizeof kNumbers[0])]);
  return key;
}

void WriteOldStore(const std::string& path, const uint8_t* data, size_t size) {
  std::filesystem::copy_file(StockPath(), path, std::filesystem::copy_options::overwrite_existing);
  KorctlBlock block{};
  if (Korctl40::Open(&block, path.c_str(), kKcLevel, kKcModeReadWrite, nullptr) != kKcOk) std::abort();
  Korctl40::BeginBatch(&block);
  while (size >= 3) {
    const std::string key = KeyOf(data[0]);
    const size_t length = std::min<size_t>(static_cast<size_t>(data[1] | data[2] << 8), size - 3);
    Korctl40::Replace(&block, 1, key.c_str(), 0, data + 3, static_cast<int32_t>(length));
    data += 3 + length;
    size -= 3 + length;
  }
  Korctl40::CommitBatch(&block);
  Korctl40::Close(&block);
}

void AppendRecord(std::string& input, uint8_t selector, const std::vector<uint8_t>& body) {
  input.push_back(static_cast<char>(selector));
  input.push_back(static_cast<char>(body.size() & 0xFF));
  input.push_back(static_cast<char>(body.size() >> 8));
  input.append(body.begin(), body.end());
}

// The selector of a prefix and a number of the tables above.
uint8_t Selector(int prefix, int number) { return static_cast<uint8_t>(prefix + kPrefixCount * number); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = Folder();
  std::remove((folder + "print60.dat").c_str());
  WriteOldStore(folder + "PRINT50.DAT", data, size);
  thePrintStore.Open();
  thePrintStore.Release();
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  std::string input;
  ReportDefFields report;
  report.name = "Mine";
  report.templateName = "Name & address - 2.75\"";
  ResourceFlags flags{"DRE0000030", 0, 1};
  CABRecordWriter definition;
  CABBaseReportDef::Transfer(definition, report, flags);
  AppendRecord(input, Selector(0, 4), definition.Data());  // REP0000030
  AppendRecord(input, Selector(1, 4), definition.Data());  // DRE0000030
  AppendRecord(input, Selector(10, 1), definition.Data()); // LAB0000003

  TemplateFields layout;
  layout.name = "Layout";
  layout.rows = 2;
  layout.columns = 2;
  layout.cells[1][1].before = "Tel: ";
  ResourceFlags none;
  CABRecordWriter tpl;
  CABAddrRecTemp::Transfer(tpl, layout, none);
  AppendRecord(input, Selector(12, 6), tpl.Data());  // ART0000070
  return {input};
}

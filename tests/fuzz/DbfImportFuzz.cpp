// The dBASE table reader on any bytes, and the code page a ".cpg" file's
// text names on the same bytes.

#include <algorithm>

#include "core/store/ABProgramSettings.h"
#include "exchange/io/DbfImporter.h"
#include "exchange/io/ImportCodePage.h"
#include "tests/exchange/io/DbfTable.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/ImportFuzzKit.h"
#include "tests/support/TempHome.h"

namespace {

// The longest ".cpg" text tried.
constexpr size_t kCodePageNameMax = 64;

// A FoxBase table of one text column and one record.
std::string FoxBaseTable() {
  std::string bytes(kDbfIIHeaderSize, '\0');
  bytes[0] = static_cast<char>(kDbfIIVersion);
  bytes[offsetof(DbfIITableDescriptor, recordCount)] = 1;
  bytes[offsetof(DbfIITableDescriptor, recordSize)] = 6;
  bytes.replace(sizeof(DbfIITableDescriptor), 4, "LAST");
  bytes[sizeof(DbfIITableDescriptor) + offsetof(DbfIIColumnDescriptor, type)] = 'C';
  bytes[sizeof(DbfIITableDescriptor) + offsetof(DbfIIColumnDescriptor, length)] = 5;
  bytes[sizeof(DbfIITableDescriptor) + sizeof(DbfIIColumnDescriptor)] = static_cast<char>(kDbfHeaderTerminator);
  return bytes + " Lee  \x1A";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The import reads the program's settings: from a profile of its own,
  // never the user's.
  static const TempHome home;
  static ProgramOptions options;
  CDbfImporter reader(options);
  ImportAll(reader, data, size);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto page = CImportCodePage::FromName(bytes.substr(0, std::min(size, kCodePageNameMax))))
    page->Decode(bytes);
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  DbfTable table;
  table.columns = {{"FIRST", 'C', 10}, {"MEMO", 'M', 10}, {"BORN", 'D', 8}, {"N", 'N', 4}};
  table.records = {{"Ann", "1", "19800102", "42"}, {"Bo", "", "1/2/99", ""}, {"Cy", "", "00000000", ""}};
  table.deleted = {false, true, false};
  DbfTable later = table;
  later.version = 0x30;
  later.afterTerminator = 263;
  DbfTable russian = table;
  russian.language = 0xC9;
  russian.records = {{"\xE0\xEC\xE1", "", "20001231", "1"}};
  DbfTable polish = russian;
  polish.language = 0x69;
  // A Visual FoxPro table with a text column longer than 255 bytes, and a
  // table whose header ends in a line feed with a number that did not fit.
  DbfTable foxPro;
  foxPro.version = 0x30;
  foxPro.afterTerminator = 263;
  foxPro.columns = {{"NAME", 'C', 10}, {"REMARK", 'C', 300}, {"N", 'N', 4}};
  foxPro.records = {{"Ann", std::string(290, 'r'), "****"}};
  DbfTable lineFeed = table;
  lineFeed.terminator = '\n';
  lineFeed.records[0][3] = "****";
  return {table.Bytes(), later.Bytes(), table.Bytes(5), std::string(32, '\x03'), russian.Bytes(), polish.Bytes(),
          FoxBaseTable(), foxPro.Bytes(), lineFeed.Bytes(), "UTF-8", "CP866", "ISO-8859-2"};
}

// The dBASE table reader on any bytes.

#include "core/store/ABProgramSettings.h"
#include "exchange/io/DbfImporter.h"
#include "tests/exchange/io/DbfTable.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/ImportFuzzKit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ProgramOptions options;
  CDbfImporter reader(options);
  ImportAll(reader, data, size);
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  DbfTable table;
  table.columns = {{"FIRST", 'C', 10}, {"MEMO", 'M', 10}, {"BORN", 'D', 8}, {"N", 'N', 4}};
  table.records = {{"Ann", "1", "19800102", "42"}, {"Bo", "", "1/2/99", ""}};
  DbfTable later = table;
  later.version = 0x30;
  later.afterTerminator = 263;
  return {table.Bytes(), later.Bytes(), table.Bytes(5), std::string(32, '\x03')};
}

// The comma-delimited and mail-merge text readers on any bytes.

#include "core/store/ABProgramSettings.h"
#include "exchange/io/DelimitedImporter.h"
#include "exchange/io/MailMergeImporter.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/ImportFuzzKit.h"

// Runs the comma reader and then the mail-merge reader over the same bytes. Both readers are built
// anew for each input, while the options, like the document inside ImportAll, last for the whole
// process.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ProgramOptions options;
  CDelimitedImporter comma(options, ',');
  ImportAll(comma, data, size);
  CMailMergeImporter mailMerge(options);
  ImportAll(mailMerge, data, size);
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  // The two UTF-16 seeds contain NUL bytes, so each states its length; the one of 15 bytes ends on
  // half a code unit.
  return {"First,Last,Note,Date\r\nAnn,\"Lee, Jr.\",\"one\r\ntwo\",1/2/99\r\n\r\nBo,,\"x\"\"y\",\r\n",
          "\"First\",\"Last\"\r\n\"Ann\",\"\"\r\n\"Bo \"hi\"\",\"x\"\r",
          "\xEF\xBB\xBF" "a,b\n\xC3\xA9,\xE2\x82\xAC\n",
          std::string("\xFF\xFE" "a\0,\0b\0\n\0\xE9\0,\0", 14),
          std::string("\xFF\xFE" "a\0,\0b\0\n\0\xE9\0,\0\n", 15),
          "a,\"unterminated\r\nb,c\r\n",
          "a,b,c\r\n\"Bud\" Smith, \" x \" ,\"y\"\"\" z\r\n",
          "\"First\",\"Org\"\r\n\"Ann\",\"Acme \"Best\", Inc.\" tail\r\n\"\r\n  \r\n\"Bo\",\"\"\n"};
}

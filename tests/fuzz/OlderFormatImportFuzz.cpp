// The readers of the older formats on any bytes: GEDCOM, Power Up 3.0 and a
// first-version book's record file.

#include "core/store/ABProgramSettings.h"
#include "exchange/io/GedcomImporter.h"
#include "exchange/io/LegacyBookImporter.h"
#include "exchange/io/PowerUpImporter.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/ImportFuzzKit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ProgramOptions options;
  CGedcomImporter gedcom(options);
  ImportAll(gedcom, data, size);
  CPowerUpImporter powerUp(options);
  ImportAll(powerUp, data, size);
  CLegacyBookImporter legacy(options);
  ImportAll(legacy, data, size);
  return 0;
}

// A record file of three slots: a record, a free slot, a record.
std::string LegacyRecordFile() {
  std::string bytes(4 * 512, '\0');
  bytes[4] = 4;
  bytes.replace(20, 26, "Raima Data Manager Version");
  bytes.replace(512 + 4 + 18 + 82, 3, "Ann");
  bytes.replace(2 * 512 + 4, 4, "\xFF\xFF\0\0", 4);
  bytes.replace(3 * 512 + 4 + 8, 1, "\x02");
  return bytes;
}

// ASCII text as UTF-16 without a byte-order mark.
std::string Utf16WithoutMark(const std::string& ascii, bool bigEndian) {
  std::string out;
  for (char c : ascii) out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  return out;
}

std::vector<std::string> FuzzSeeds() {
  return {LegacyRecordFile(),
          "0 HEAD\r\n0 @I1@ INDI\r\n1 NAME Ann /Lee/\r\n1 BIRT\r\n2 DATE 12 JAN 1950\r\n1 ADDR 1 Elm\r\n"
          "2 CONT Springfield, IL 62704\r\n2 CONT USA\r\n1 NOTE a\r\n2 CONT b\r\n0 @F1@ FAM\r\n0 @I2@ INDI\r\n0 TRLR\r\n",
          "0 HEAD\n\r\r\n0 @I1@ INDI\n1 NAME /\n1 BIRT\n2 DATE 99 DEC 99999999999\n",
          "0 HEAD\r0 @PERSON1@ INDI\r1 NAME A /B/\r1 NOTE @N1@\r1 RESI\r2 ADDR x\r3 CONT y, z 1\r1 BIRT\r"
          "2 DATE 2 jan 1952\r0 @N1@ NOTE n\r1 CONC m\r1 CONT o\r0 TRLR\r",
          "\xFF\xFE" "0\0 \0H\0E\0A\0D\0\n\0" "0\0 \0@\0" "1\0@\0 \0I\0N\0D\0I\0\n\0",
          // UTF-16 without a byte-order mark, either order, the last byte odd.
          Utf16WithoutMark("0 HEAD\r0 @1@ INDI\r1 NAME A /B/\r", false) + "x",
          Utf16WithoutMark("0 HEAD\n0 @I1@ INDI\n1 NAME A /B/", true),
          // The header's character sets, mixed line ends, an address in parts.
          "0 HEAD\r1 CHAR ANSEL\r\n0 @I1@ INDI\r1 NAME \xE2" "e /Fr\xE8\xE2" "e\xA1\xCF/\n1 RESI\r\r\n2 ADDR x\r"
          "3 ADR1 a\r3 CITY \xF0" "c\r3 POST 1\n3 CTRY \xE9\r0 TRLR\xE2",
          "0 HEAD\n1 CHAR IBMPC\n0 @I1@ INDI\n1 NAME Jean /Fr\x82mont\xFF/\n1 ADDR\n2 STAE \x81\n",
          "0 HEAD\r\n1 CHAR ANSI\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 NAME \xC3\xA9 /\xE9/\r\n\r\n",
          "AB30a)*1\r\nLee\xFF" "Ann,Acme,1 Main,,City,ST,12345,USA,1,2,,Job,Note,,,,,3\r\nAnn,\"q\"\r\n\r\nx\r\n"};
}

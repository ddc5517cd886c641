#pragma once

#include "exchange/io/TextImporter.h"

// Reads mail-merge text: every value in double quotes, the values separated
// by commas, the first line holding the column names (CMailMergeParser).
// Each value is stored trimmed of blanks; an empty one is passed over. A
// note's line breaks arrive as pairs of carriage returns (so that a record
// stays on one line) and become carriage return and line feed again.
class CMailMergeImporter : public CTextImporter {
 public:
  explicit CMailMergeImporter(const ProgramOptions& options) : CTextImporter(options) {}

  // Turns each pair of carriage returns in note into CR LF.
  static void CollapseDoubleReturns(char* note);

 protected:
  std::unique_ptr<CTextRecordParser> MakeParser(std::string_view text) const override;
  bool TakeHeader(const std::vector<DelimitedValue>& values) override;
  bool TakeRecord(const std::vector<DelimitedValue>& values, AddrRec* record) override;
};

#pragma once

#include "exchange/io/DelimitedImporter.h"

// Reads Power Up 3.0 address files: a first line beginning "AB30a)*1", then
// one comma-delimited record per line up to the end of the file or the first
// empty line. The first byte 0xFF of a line separates its first two values
// as a comma does; a line without one has its values one column further
// right. The columns feed the fields by a fixed map: no field matching.
class CPowerUpImporter : public CDelimitedImporter {
 public:
  static constexpr char kSignature[] = "AB30a)*1";

  explicit CPowerUpImporter(const ProgramOptions& options) : CDelimitedImporter(options, ',') {}

  bool OpenBytes(std::string bytes) override;
  bool MatchFields() override;

 protected:
  bool TakeHeader(const std::vector<DelimitedValue>& values) override;

 private:
  // The bytes with each record line's columns put in place and everything
  // from the first empty line on left out.
  static std::string WithColumnsInPlace(const std::string& bytes);
};

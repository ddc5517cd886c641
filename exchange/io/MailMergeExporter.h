#pragma once

#include <string>
#include <vector>

#include "exchange/io/Exporter.h"

// Writes mail-merge text in UTF-8: a header line of quoted column headings,
// then one line per record of quoted values separated by commas, CR LF at
// each end. A quote inside a value is written as it is (the format is not
// RFC 4180; CMailMergeParser reads it back), except in the letters' data
// file, which only the word processor reads: it reads standard quoted text,
// so there quotes are doubled. A note's line breaks are written as two
// carriage returns, so that the record stays on one line.
class CMailMergeExporter : public CExporter {
 public:
  // The Word mail-merge file, replaced without a question.
  static constexpr const char* kWordMergeFile = "ABPRLTR.MMF";

  bool Open(const std::string& path) override;
  bool WriteRecord() override;
  bool WriteHeader();
  // Doubles the quotes inside values from now on (the letters' data file).
  void DoubleInnerQuotes() { doubleQuotes_ = true; }

  // The value in double quotes, the quotes inside it as they are.
  static std::string Quoted(const std::string& value);
  // True when path ends with the Word mail-merge file's name.
  static bool IsWordMergeFile(const std::string& path);

 private:
  // Writes the items as one line; the trailing empty column when the
  // layout has one.
  bool WriteLine(const std::vector<std::string>& items);

  bool doubleQuotes_ = false;
};

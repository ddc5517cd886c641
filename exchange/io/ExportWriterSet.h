#pragma once

#include <string>

#include "exchange/io/TextExportFile.h"

// The text export files, one of each kind, and the one a format id makes
// active: 3770, 3771 and 3775 the delimited file, 3772 the fixed-width file.
class CExportWriterSet {
 public:
  virtual ~CExportWriterSet() = default;

  // False for another format id (3773 and 3774 open nothing) and when the
  // file does not open.
  virtual bool Open(int formatId, const std::string& path);
  virtual bool WriteHeader(const std::string& headerText, bool writeLine);
  virtual bool WriteRecord(const std::string& recordText);
  // Puts the active file in place; false when that failed.
  virtual bool Close();
  // Drops the active file after a failed export.
  void Abandon();

 private:
  CTextExportFile* Active();

  CDelimitedExportFile delimited_;
  CFixedWidthExportFile fixedWidth_;
  int format_ = 0;
  bool valid_ = false;
};

/*
 * Directs the calls of a text export to one of two file objects. Open records the format id, and
 * Active derives the target from it on each later call, so Open has to come first.
 */
#include "exchange/io/ExportWriterSet.h"

CTextExportFile* CExportWriterSet::Active() {
  if (!valid_) return nullptr;
  if (format_ == kExportFixedWidth) return &fixedWidth_;
  if (format_ == kExportCommaDelimited || format_ == kExportTabDelimited || format_ == kExportQuotedComma)
    return &delimited_;
  return nullptr;
}

bool CExportWriterSet::Open(int formatId, const std::string& path) {
  // The range also admits two ids without a file; Active returns null for them and Open fails
  // below.
  if (formatId < kExportCommaDelimited || formatId > kExportQuotedComma) return false;
  format_ = formatId;
  valid_ = true;
  CTextExportFile* file = Active();
  if (!file || !file->Open(path)) return false;
  // Three formats share delimited_, so the file must be told which one applies.
  file->SetFormat(formatId);
  return true;
}

bool CExportWriterSet::WriteHeader(const std::string& headerText, bool writeLine) {
  CTextExportFile* file = Active();
  return file && file->WriteHeader(headerText, writeLine);
}

bool CExportWriterSet::WriteRecord(const std::string& recordText) {
  CTextExportFile* file = Active();
  return file && file->WriteRecord(recordText);
}

bool CExportWriterSet::Close() {
  CTextExportFile* file = Active();
  // With no active file there is nothing to place, which counts as success; the write methods
  // return false in that case.
  return !file || file->Close();
}

void CExportWriterSet::Abandon() {
  if (CTextExportFile* file = Active()) file->Abandon();
}

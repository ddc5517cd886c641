#pragma once

#include "core/store/KelvorDocData.h"

// A temporary document on another book's database (or the call log's), made
// on the stack for the length of a call, that gives the field texts and
// captions of that database's records. The database is borrowed: it is
// detached when the temporary document goes and is never closed or deleted
// by it.
class CKelvorTempDoc : public CKelvorDocData {
 public:
  CKelvorTempDoc(CABDatabase& database, const ProgramOptions& options);
  ~CKelvorTempDoc() override;
};

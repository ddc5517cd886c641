/*
 * Attaches the given database on construction and detaches it before the base destructor runs.
 */
#include "core/store/KelvorTempDoc.h"

CKelvorTempDoc::CKelvorTempDoc(CABDatabase& database, const ProgramOptions& options) : CKelvorDocData(options) {
  SetDatabase(&database);
}

CKelvorTempDoc::~CKelvorTempDoc() { SetDatabase(nullptr); }

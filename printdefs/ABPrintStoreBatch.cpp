#include "printdefs/ABPrintStoreBatch.h"

#include <wx/defs.h>

#include "core/services/ABUtility.h"
#include "printdefs/ABPrintStore.h"
#include "resources/StringIds.h"

namespace {

void ShowStoreFailure() { theUtility.MessageBoxId(kStrPutResFailed, wxOK, -1); }

}  // namespace

CABPrintStoreBatch::CABPrintStoreBatch() {
  open_ = thePrintStore.Open();
  begun_ = open_ && thePrintStore.BeginBatch();
  if (!begun_) ShowStoreFailure();
}

CABPrintStoreBatch::~CABPrintStoreBatch() {
  Cancel();
  if (open_) thePrintStore.Release();
}

void CABPrintStoreBatch::Cancel() {
  if (begun_) thePrintStore.CancelBatch();
  begun_ = false;
}

bool CABPrintStoreBatch::Commit() {
  if (!begun_) return false;
  begun_ = false;
  // A cancelled inner batch has told the user already; a commit the file
  // refuses is told here.
  const bool toldInside = thePrintStore.BatchCancelled();
  if (thePrintStore.CommitBatch()) return true;
  if (!toldInside) ShowStoreFailure();
  return false;
}

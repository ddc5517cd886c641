// The exported functions of libmorlux32.so (see Morlux32.h). Between calls
// the library holds no job; a job lives exactly as long as one ProcessArray.

#include "verify/Morlux32.h"

#include <wx/defs.h>

#include "verify/engine/VerifyJob.h"
#include "verify/ui/LibraryWindows.h"

#define MORLUX_API extern "C" __attribute__((visibility("default")))

namespace {

// The job ProcessArray is running; null when none runs.
CVerifyJob* theVerifyJob = nullptr;

}  // namespace

MORLUX_API int ProcessArray(VerifyRecordArray* records, const VerifyProgress* progress) {
  LibraryWindows::UseConfiguredDatabase();
  CVerifyJob job(AmsCalls::Library(), [](const std::string& text) { LibraryWindows::ShowMessage(text, wxOK); });
  theVerifyJob = &job;
  const int result = job.ProcessRecords(records, progress);
  theVerifyJob = nullptr;
  return result;
}

MORLUX_API int PrintPS3553() { return 1; }

MORLUX_API CPS3553Data Get3553Data() { return CVerifyJob().GetPS3553Data(); }

MORLUX_API int Z4Ready() {
  LibraryWindows::UseConfiguredDatabase();
  return AmsCalls::Library().getStatus();
}

MORLUX_API void CancelHit() {
  if (theVerifyJob) theVerifyJob->SetCancel(1);
}

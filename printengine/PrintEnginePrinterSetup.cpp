// The printer set-up of the print engine: the orientation and paper of the
// job, decided before its first document starts.

#include <wx/defs.h>

#include <cstring>
#include <string>

#include "core/services/ABUtility.h"
#include "printengine/PageFormat.h"
#include "printengine/PrintEngine.h"
#include "printengine/PrintEngineStringIds.h"
#include "printengine/PrintJobSettings.h"

namespace {

// The job's queue, as the prepare step stored it.
std::string JobQueue(const PrintJobSettings& job) {
  // The array's size bounds the search for the end, so a name that fills the field without a
  // terminator is not read past it.
  return std::string(job.deviceName, strnlen(job.deviceName, kPrinterNameSize));
}

}  // namespace

void CPrintEngine::SetupPrinter(CPrintCanvas& canvas, PrintPageInfo& info) {
  const int code = GetPaperCode();
  const bool userDefined = code == kPaperUserDefined;
  SetPrinterPaper(canvas, info, IsPortrait(), code, userDefined ? GetPaperLength() : 0,
                  userDefined ? GetPaperWidth() : 0);
  // The decision may name another paper than the one asked for, so the exact inches are filled in
  // only while it is still user-defined. This has to follow SetPrinterPaper, which overwrites the
  // whole of printerPaper_.
  if (userDefined && printerPaper_.paperCode == kPaperUserDefined) {
    printerPaper_.lengthInches = GetPaperLengthInches();
    printerPaper_.widthInches = GetPaperWidthInches();
  }
}

int CPrintEngine::SetPrinterPaper(CPrintCanvas&, PrintPageInfo& info, bool portrait, int paperCode,
                                  int lengthTenthsMm, int widthTenthsMm) {
  // Cleared before the early return, so that a skipped set-up leaves the default values and not
  // the paper of an earlier call.
  printerPaper_ = PrinterPaper{};
  // A portrait preview with paper code 1 ends here: the queue is not asked for its paper and no
  // warning can appear.
  if (info.preview && portrait && paperCode == 1) return 0;
  PaperRequest request;
  request.portrait = portrait;
  request.paperCode = paperCode;
  request.lengthTenthsMm = lengthTenthsMm;
  request.widthTenthsMm = widthTenthsMm;
  request.preview = info.preview;
  request.feedPosition = Job().feedPosition;
  const PaperDecision decision =
      CPrinterPaper::Decide(request, CupsQueues::Paper(JobQueue(Job())));
  if (decision.notOffered) theUtility.MessageBoxId(kMsgPaperNotOffered, wxOK | wxICON_EXCLAMATION, -1);
  // Only ever set here; a decision without an envelope leaves the flag as it was.
  if (decision.envelope) theEnvelopePaperFlag = 1;
  if (decision.cannotApply) theUtility.MessageBoxId(kMsgPrinterNotReset, wxOK | wxICON_EXCLAMATION, -1);
  printerPaper_ = decision.paper;
  return 1;
}

// Takes the pass from SheetPass and the pages from CountPages just as PrintSheet does, so the
// count agrees with the sheet at which PrintSheet clears continuePrinting.
int CPrintEngine::CountSheets(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document) {
  const PageFormatKind kind = GetPageFormat();
  return CPageFormat(kind).SheetCount(SheetPass(kind, info), CountPages(canvas, info, document));
}

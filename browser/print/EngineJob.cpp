/*
 * Takes one print job through prepare, begin, count, print and end. Prepare obtains the printer
 * object, and the later steps do nothing without it, so a failed prepare or an early End turns
 * them into empty calls.
 */
#include "browser/print/EngineJob.h"

#include "core/store/ABReadScope.h"
#include "core/store/KelvorDocData.h"
#include "printengine/RecordingCanvas.h"

CEngineJob::CEngineJob(PrintoutSteps& steps) : steps_(steps) {}

CEngineJob::~CEngineJob() { End(); }

void CEngineJob::End() {
  // The destructor calls this too; the printer reset below keeps the end step from running twice.
  if (!printer_) return;
  // No document's device is left by now; ending draws nothing.
  CRecordingCanvas canvas;
  PrintPageInfo info;
  info.preview = preview_;
  steps_.OnEndPrinting(*printer_, canvas, info);
  printer_.reset();
}

bool CEngineJob::Prepare(bool preview) {
  // A prepare that gave no printer is not tried again; later calls return the same false.
  if (prepared_) return printer_ != nullptr;
  prepared_ = true;
  preview_ = preview;
  PrintPageInfo info;
  info.preview = preview;
  printer_ = steps_.OnPreparePrinting(info);
  return printer_ != nullptr;
}

void CEngineJob::Begin(CPrintCanvas& canvas, PrintPageInfo& info) {
  if (begun_ || !printer_) return;
  begun_ = true;
  const CABReadScope reads(steps_.PrintDocument().GetDatabase());
  steps_.OnBeginPrinting(*printer_, canvas, info);
}

int CEngineJob::CountSheets(CPrintCanvas& canvas, PrintPageInfo& info) {
  if (!printer_) return 0;
  const CABReadScope reads(steps_.PrintDocument().GetDatabase());
  return printer_->CountSheets(canvas, info, steps_.PrintDocument());
}

void CEngineJob::PrintPage(CPrintCanvas& canvas, PrintPageInfo& info) {
  if (!printer_) return;
  const CABReadScope reads(steps_.PrintDocument().GetDatabase());
  steps_.OnPrintPage(*printer_, canvas, info);
}

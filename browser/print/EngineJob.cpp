#include "browser/print/EngineJob.h"

#include "core/store/ABReadScope.h"
#include "core/store/KelvorDocData.h"
#include "printengine/PrintJobSettings.h"
#include "printengine/RecordingCanvas.h"

namespace {

// The prepare step runs under the job's own preview flag, and the flag
// found is put back after it: the printer object takes its copy of the job
// with the job's flag, and an open preview's block stays a preview's while
// the job of its Print button is prepared. The later steps read the
// printer's copy alone.
class JobPreviewFlag {
 public:
  explicit JobPreviewFlag(bool preview) : found_(thePrintJob.isPreview) { thePrintJob.isPreview = preview ? 1 : 0; }
  ~JobPreviewFlag() { thePrintJob.isPreview = found_; }
  JobPreviewFlag(const JobPreviewFlag&) = delete;
  JobPreviewFlag& operator=(const JobPreviewFlag&) = delete;

 private:
  int32_t found_;
};

}  // namespace

CEngineJob::CEngineJob(PrintoutSteps& steps) : steps_(steps) {}

CEngineJob::~CEngineJob() { End(); }

void CEngineJob::End() {
  if (!printer_) return;
  // No document's device is left by now; ending draws nothing.
  CRecordingCanvas canvas;
  PrintPageInfo info;
  info.preview = preview_;
  steps_.OnEndPrinting(*printer_, canvas, info);
  printer_.reset();
}

bool CEngineJob::Prepare(bool preview) {
  if (prepared_) return printer_ != nullptr;
  prepared_ = true;
  preview_ = preview;
  const JobPreviewFlag flag(preview_);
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

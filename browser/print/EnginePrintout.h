#pragma once

#include <wx/print.h>

#include <memory>

#include "browser/print/EngineJob.h"
#include "browser/print/PrintoutSteps.h"

class CPrintStatusWindow;

// One document of a print job for the wx print framework (wxPrinter,
// wxPrintPreview): the sheets of the pass the pass flags name. Its prepare
// step prepares the job when nobody has, begins it on the first document
// and counts the pass's sheets, so that GetPageInfo, which GTK asks before
// the begin step, and HasPage give exactly that count. A sheet is drawn as
// a function of its number alone (a preview asks for sheets in any order
// and runs the framework's begin and end steps around every one); the job
// ends when its last printout goes.
class CEnginePrintout : public wxPrintout {
 public:
  // A job of its own. The steps' owner must outlive the printout.
  CEnginePrintout(PrintoutSteps& steps, const wxString& title);
  // A document of a job shared with other printouts.
  CEnginePrintout(std::shared_ptr<CEngineJob> job, const wxString& title);

  void OnPreparePrinting() override;
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
  bool HasPage(int page) override;
  bool OnPrintPage(int page) override;

  // Every page is shown in the status window first; its Cancel stops the
  // document.
  void WatchStatus(CPrintStatusWindow* status) { status_ = status; }

  // The job's printer object; null before the prepare step or without a job.
  CPrintEngine* GetPrinter() const { return job_->Printer(); }
  int GetPageCount() const { return pageCount_; }
  // How many pages were drawn so far.
  int GetPagesDrawn() const { return pagesDrawn_; }

 private:
  std::shared_ptr<CEngineJob> job_;
  CPrintStatusWindow* status_ = nullptr;
  int pageCount_ = 0;
  int pagesDrawn_ = 0;
  bool prepared_ = false;
};

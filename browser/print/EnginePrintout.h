#pragma once

#include <wx/print.h>

#include <memory>

#include "browser/print/PrintoutSteps.h"

// The printout of one print job for the wx print framework (wxPrinter,
// wxPrintPreview). Its prepare step runs the job's prepare and begin steps
// and counts the pages, so that GetPageInfo, which GTK asks before the
// begin step, and HasPage give exactly that count. A page is drawn as a
// function of its number alone (a preview asks for pages in any order and
// runs the framework's begin and end steps around every page); the job ends
// when the printout goes.
class CEnginePrintout : public wxPrintout {
 public:
  // The steps' owner must outlive the printout.
  CEnginePrintout(PrintoutSteps& steps, const wxString& title);
  ~CEnginePrintout() override;

  void OnPreparePrinting() override;
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
  bool HasPage(int page) override;
  bool OnPrintPage(int page) override;

  // The job's printer object; null before the prepare step or without a job.
  CPrintEngine* GetPrinter() const { return printer_.get(); }
  int GetPageCount() const { return pageCount_; }
  // How many pages were drawn so far.
  int GetPagesDrawn() const { return pagesDrawn_; }

 private:
  // The printout's device context as a print canvas in the low-English
  // mapping, with the printer's resolution and printable page.
  std::unique_ptr<CPrintCanvas> MakeCanvas();
  PrintPageInfo PageInfo(const CPrintCanvas& canvas, int page) const;

  PrintoutSteps& steps_;
  std::unique_ptr<CPrintEngine> printer_;
  int pageCount_ = 0;
  int pagesDrawn_ = 0;
  bool prepared_ = false;
};

#pragma once

#include <wx/print.h>

#include "printengine/PrintPassFlags.h"

class CPrintStatusWindow;

// The one-page document of a two-sided or booklet job's test page: the side
// the job's pass flags name, on the job's paper. It notes whether the printer's
// page is wider than tall, which decides the flow-of-text variants of the
// questions that follow.
class CTestPagePrintout : public wxPrintout {
 public:
  // duplex: the two-sided test page, else the booklet's; passes: the job's
  // flags, which must outlive the printout.
  CTestPagePrintout(const wxString& title, bool duplex, const PrintPassFlags& passes, CPrintStatusWindow* status);

  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
  bool HasPage(int page) override { return page == 1; }
  bool OnPrintPage(int page) override;

  // The printer's page was wider than tall.
  bool IsLandscape() const { return landscape_; }

 private:
  bool duplex_;
  const PrintPassFlags& passes_;
  CPrintStatusWindow* status_;
  bool landscape_ = false;
};

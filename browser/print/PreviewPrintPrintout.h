#pragma once

#include <wx/cmndata.h>

#include "browser/print/DialogPageRange.h"
#include "browser/print/EnginePrintout.h"

// The document the preview window's Print button prints: the framework's
// own print loop, one document without the test page and without a second
// pass. It prints the first pass, the sheets the preview shows, each time
// the button is pressed, and leaves its job's pass flags idle after it, so
// that the button's next print does not start on a second pass's sheets.
// It prints the pages chosen in the print system's dialog and keeps which
// they were, so that the user is told of chosen pages it does not have.
class CPreviewPrintPrintout : public CEnginePrintout {
 public:
  using CEnginePrintout::CEnginePrintout;

  void OnPreparePrinting() override;
  void OnBeginPrinting() override;
  void OnEndPrinting() override;

  // Before each print: the print data of the preview whose Print prints
  // this document, which the print's dialog shares; no pages chosen yet.
  void PrintWith(const wxPrintData& data) {
    data_ = data;
    chosen_ = CDialogPageRange();
  }
  // The pages chosen for the latest print.
  const CDialogPageRange& Chosen() const { return chosen_; }

 private:
  // The job's pass flags idle (nothing to do before the job is prepared).
  void ResetPasses() const;

  wxPrintData data_;
  CDialogPageRange chosen_;
};

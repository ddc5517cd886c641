#pragma once

#include "browser/print/EnginePrintout.h"

// The document the preview window's Print button prints: the framework's
// own print loop, one document without the test page and without a second
// pass. It prints the first pass, the sheets the preview shows, each time
// the button is pressed, and leaves its job's pass flags idle after it, so
// that the button's next print does not start on a second pass's sheets.
class CPreviewPrintPrintout : public CEnginePrintout {
 public:
  using CEnginePrintout::CEnginePrintout;

  void OnPreparePrinting() override;
  void OnEndPrinting() override;

 private:
  // The job's pass flags idle (nothing to do before the job is prepared).
  void ResetPasses() const;
};

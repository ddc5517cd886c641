#pragma once

#include "browser/print/EnginePrintout.h"

// The document the preview window's Print button prints: the framework's
// own print loop, one document without the test page and without a second
// pass. It prints the first pass, the sheets the preview shows, each time
// the button is pressed, and leaves the pass flags idle after it, so that
// no later job or preview starts on the sheets of a second pass.
class CPreviewPrintPrintout : public CEnginePrintout {
 public:
  using CEnginePrintout::CEnginePrintout;

  void OnPreparePrinting() override;
  void OnEndPrinting() override;
};

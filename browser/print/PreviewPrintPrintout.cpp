#include "browser/print/PreviewPrintPrintout.h"

#include "printengine/PrintPassFlags.h"

void CPreviewPrintPrintout::OnPreparePrinting() {
  thePrintPasses.Reset();
  CEnginePrintout::OnPreparePrinting();
}

void CPreviewPrintPrintout::OnEndPrinting() {
  CEnginePrintout::OnEndPrinting();
  thePrintPasses.Reset();
}

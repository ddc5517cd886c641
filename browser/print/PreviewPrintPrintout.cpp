/*
 * Wraps the base printout's steps so that the pass flags are reset before its sheets are counted
 * and again after printing.
 */
#include "browser/print/PreviewPrintPrintout.h"

#include "printengine/PrintEngine.h"

void CPreviewPrintPrintout::OnPreparePrinting() {
  ResetPasses();
  CEnginePrintout::OnPreparePrinting();
}

void CPreviewPrintPrintout::OnBeginPrinting() {
  CEnginePrintout::OnBeginPrinting();
  // The prepare step has already counted the sheets by now.
  chosen_.Take(data_, GetPageCount());
}

void CPreviewPrintPrintout::OnEndPrinting() {
  CEnginePrintout::OnEndPrinting();
  ResetPasses();
}

void CPreviewPrintPrintout::ResetPasses() const {
  if (CPrintEngine* printer = GetPrinter()) printer->Passes().Reset();
}

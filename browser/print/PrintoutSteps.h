#pragma once

#include <memory>

#include "printengine/PrintEngine.h"

class CKelvorDocData;

// The steps of a print job that its owner (the book's view) carries out on
// the printer object, in the order the printout calls them: prepare once,
// begin once, then pages in any order, end once.
class PrintoutSteps {
 public:
  virtual ~PrintoutSteps() = default;

  // Makes the printer object of the job's print kind and lets it collect its
  // records; null when there is no job (letters, a failure).
  virtual std::unique_ptr<CPrintEngine> OnPreparePrinting(PrintPageInfo& info) = 0;
  // Sets the printer up and builds the records to print.
  virtual void OnBeginPrinting(CPrintEngine& printer, CPrintCanvas& canvas, PrintPageInfo& info) = 0;
  // Draws page info.page.
  virtual void OnPrintPage(CPrintEngine& printer, CPrintCanvas& canvas, PrintPageInfo& info) = 0;
  // Ends the job; the printer object goes afterwards.
  virtual void OnEndPrinting(CPrintEngine& printer, CPrintCanvas& canvas, PrintPageInfo& info) = 0;
  // The book whose records are printed.
  virtual CKelvorDocData& PrintDocument() = 0;
};

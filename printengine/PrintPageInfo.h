#pragma once

#include "printengine/PrintCanvas.h"

// What the print loop tells a printer object about the page it asks for,
// and what the printer tells back.
struct PrintPageInfo {
  int page = 1;                 // the page asked for, from 1
  PrintRect pageRect;           // the printable page in logical units
  bool preview = false;         // the job runs in Print Preview
  bool continuePrinting = true; // cleared by the printer after the last page
};

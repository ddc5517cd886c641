#pragma once

#include <memory>

#include "printengine/PrintCanvas.h"

class wxPrintout;

// The printout's device context as a print canvas in the low-English
// mapping, with the printer's resolution and printable page. A preview's
// context, the size of the page's picture on the screen, is scaled so that
// the printer's dots fill it as they fill a printer's page.
std::unique_ptr<CPrintCanvas> MakePrintoutCanvas(wxPrintout& printout);

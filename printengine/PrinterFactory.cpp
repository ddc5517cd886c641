#include "printengine/PrinterFactory.h"

#include "printengine/PrintJobSettings.h"
#include "printengine/ReportPrinter.h"

std::unique_ptr<CPrintEngine> CreatePrinter(int printKind) {
  switch (printKind) {
    case kPrintKindReport:
      return std::make_unique<CReportPrinter>();
    default:
      return nullptr;
  }
}

#include "printengine/PrinterFactory.h"

#include "printengine/CallLogPrinter.h"
#include "printengine/CardListPrinter.h"
#include "printengine/CardTrackerPrinter.h"
#include "printengine/EnvelopePrinter.h"
#include "printengine/LabelPrinter.h"
#include "printengine/PrintJobSettings.h"
#include "printengine/ReportPrinter.h"
#include "printengine/SpreadsheetPrinter.h"

std::unique_ptr<CPrintEngine> CreatePrinter(int printKind) {
  switch (printKind) {
    case kPrintKindReport:
      return std::make_unique<CReportPrinter>();
    case kPrintKindCallLog:
      return std::make_unique<CCallLogPrinter>();
    case kPrintKindEnvelope:
      return std::make_unique<CEnvelopePrinter>();
    case kPrintKindLabel:
      return std::make_unique<CLabelPrinter>();
    case kPrintKindCardTracker:
      return std::make_unique<CCardTrackerPrinter>();
    case kPrintKindCardList:
      return std::make_unique<CCardListPrinter>();
    case kPrintKindSpreadsheet:
      return std::make_unique<CSpreadsheetPrinter>();
    default:
      return nullptr;
  }
}

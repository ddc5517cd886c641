/*
 * Turns a job's print kind into the printer object that runs it, passing the same settings to
 * whichever class is built. The caller owns the result and must test it for null before use.
 */
#include "printengine/PrinterFactory.h"

#include "printengine/CallLogPrinter.h"
#include "printengine/CardListPrinter.h"
#include "printengine/CardTrackerPrinter.h"
#include "printengine/EnvelopePrinter.h"
#include "printengine/LabelPrinter.h"
#include "printengine/PrintJobSettings.h"
#include "printengine/ReportPrinter.h"
#include "printengine/SpreadsheetPrinter.h"

std::unique_ptr<CPrintEngine> CreatePrinter(const PrintJobSettings& job) {
  switch (job.printKind) {
    case kPrintKindReport:
      return std::make_unique<CReportPrinter>(job);
    case kPrintKindCallLog:
      return std::make_unique<CCallLogPrinter>(job);
    case kPrintKindEnvelope:
      return std::make_unique<CEnvelopePrinter>(job);
    case kPrintKindLabel:
      return std::make_unique<CLabelPrinter>(job);
    case kPrintKindCardTracker:
      return std::make_unique<CCardTrackerPrinter>(job);
    case kPrintKindCardList:
      return std::make_unique<CCardListPrinter>(job);
    case kPrintKindSpreadsheet:
      return std::make_unique<CSpreadsheetPrinter>(job);
    // A new print kind needs its own case above, or it lands here and its job gets no printer.
    default:
      return nullptr;
  }
}

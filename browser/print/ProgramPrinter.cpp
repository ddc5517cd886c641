#include "browser/print/ProgramPrinter.h"

#include <wx/cmndata.h>

#include "platform/cups/CupsQueues.h"
#include "printengine/PrintJobSettings.h"
#include "printengine/PrinterPaper.h"

namespace {

std::string& QueueName() {
  static std::string queue;
  return queue;
}

void StoreQueueNames(const CupsQueues::Names& names, int preview) {
  StorePrinterNames(names.device.c_str(), names.driver.c_str(), names.port.c_str(), preview);
}

}  // namespace

const std::string& ProgramPrinter::Queue() { return QueueName(); }

bool ProgramPrinter::IsReachable() { return CupsQueues::IsReachable(QueueName()); }

wxPrintData ProgramPrinter::PrintData() {
  wxPrintData data;
  data.SetPrinterName(wxString::FromUTF8(QueueName()));
  data.SetPaperId(wxPAPER_LETTER);
  return data;
}

wxPrintData ProgramPrinter::PrintData(const PrinterPaper& paper) {
  wxPrintData data = PrintData();
  if (!paper.set) return data;
  data.SetOrientation(paper.portrait ? wxPORTRAIT : wxLANDSCAPE);
  if (paper.paperCode == kPaperUserDefined) {
    constexpr int kTenthsPerMm = 10;
    data.SetPaperId(wxPAPER_NONE);
    data.SetPaperSize(wxSize(paper.widthTenthsMm / kTenthsPerMm, paper.lengthTenthsMm / kTenthsPerMm));
  } else if (const PaperSizeCode* size = CPrinterPaper::FindSize(paper.paperCode)) {
    data.SetPaperId(size->id);
  }
  return data;
}

void ProgramPrinter::StoreNames(int preview) { StoreQueueNames(CupsQueues::Queue(QueueName()), preview); }

void ProgramPrinter::Choose(const std::string& queue) {
  QueueName() = queue;
  StoreNames(thePrintJob.isPreview);
}

void CaptureDefaultPrinter() {
  const CupsQueues::Names names = CupsQueues::DefaultQueue();
  QueueName() = names.device;
  StoreQueueNames(names, 0);
}

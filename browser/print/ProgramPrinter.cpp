#include "browser/print/ProgramPrinter.h"

#include <wx/cmndata.h>

#include "platform/cups/CupsQueues.h"
#include "printengine/PrintJobSettings.h"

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

void ProgramPrinter::StoreNames(int preview) { StoreQueueNames(CupsQueues::Queue(QueueName()), preview); }

void CaptureDefaultPrinter() {
  const CupsQueues::Names names = CupsQueues::DefaultQueue();
  QueueName() = names.device;
  StoreQueueNames(names, 0);
}

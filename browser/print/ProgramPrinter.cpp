/*
 * Keeps the queue name of the program's printer in one static string and turns it into what a
 * print needs: a message when it can't be reached, print data with orientation and paper, and the
 * printer names in the print job. CaptureDefaultPrinter and Choose set the string, and the other
 * functions read it at the moment they are called. A second static holds a background query for
 * the names, which NamesAskedAhead starts and either StoreNames or the guard's destructor empties.
 */
#include "browser/print/ProgramPrinter.h"

#include <wx/cmndata.h>

#include <cmath>
#include <future>

#include "browser/print/ProgramPrinterPaper.h"
#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "platform/cups/CupsQueues.h"
#include "printengine/PrintJobSettings.h"
#include "printengine/PrinterPaper.h"
#include "resources/StringIds.h"

namespace {

std::string& QueueName() {
  static std::string queue;
  return queue;
}

constexpr double kPointsPerInch = 72.0;
constexpr double kTenthsPerMm = 10.0;

// The framework's own measure of a user-defined paper: the nearest whole
// millimetres.
wxSize WholeMillimetres(const PrinterPaper& paper) {
  // Letter, 2159 by 2794 tenths, becomes 216 by 279 mm; a label 238 tenths long becomes 24 mm,
  // which is why ExactPoints exists beside this.
  return wxSize(static_cast<int>(std::lround(paper.widthTenthsMm / kTenthsPerMm)),
                static_cast<int>(std::lround(paper.lengthTenthsMm / kTenthsPerMm)));
}

// Its exact size, from its inches where the printout gave them, else from
// its tenths of a millimetre.
ProgramPrinterPaper::Size ExactPoints(const PrinterPaper& paper) {
  const auto points = [](double inches, int tenths) {
    // Width and length choose their source separately. A length of 0.9375 inch gives 67.5 points,
    // where the rounded 24 mm would give about 68.
    return (inches > 0 ? inches : tenths / kTenthsMmPerInch) * kPointsPerInch;
  };
  return {points(paper.widthInches, paper.widthTenthsMm), points(paper.lengthInches, paper.lengthTenthsMm)};
}

// The names a NamesAskedAhead asked for, until StoreNames takes them.
std::future<CupsQueues::Names>& NamesAsked() {
  static std::future<CupsQueues::Names> names;
  return names;
}

void StoreQueueNames(const CupsQueues::Names& names, int preview) {
  StorePrinterNames(names.device.c_str(), names.driver.c_str(), names.port.c_str(), preview);
}

}  // namespace

const std::string& ProgramPrinter::Queue() { return QueueName(); }

std::string ProgramPrinter::Unreachable() {
  const CupsQueues::Fault fault = CupsQueues::Check(QueueName());
  if (fault == CupsQueues::Fault::None) return std::string();
  if (fault == CupsQueues::Fault::NoQueue && QueueName().empty()) {
    std::string noPrinter;
    theUtility.LoadText(kMsgNoPrinter, noPrinter);
    return Cp1252::ToUtf8(noPrinter);
  }
  // An empty queue name with NoQueue has already returned above, so the wording for the default
  // printer serves the other faults.
  const std::string printer = QueueName().empty() ? "the default printer" : "the printer \"" + QueueName() + "\"";
  const std::string server = "the print server (CUPS) at " + CupsQueues::ServerName();
  if (fault == CupsQueues::Fault::NoServer)
    return "Unable to prepare " + printer + " for printing: " + server +
           " does not answer.\n\nStart the print service (cups), or check which print server this computer uses, "
           "then print again.";
  return "Unable to prepare " + printer + " for printing: " + server +
         " has no printer of that name.\n\nChoose a printer in Print Setup, then print again.";
}

wxPrintData ProgramPrinter::PrintData() {
  ProgramPrinterPaper::Prepare();
  wxPrintData data;
  data.SetPrinterName(wxString::FromUTF8(QueueName()));
  // Letter is only the starting value; the overload below replaces it when the job's paper is set
  // and known.
  data.SetPaperId(wxPAPER_LETTER);
  return data;
}

wxPrintData ProgramPrinter::PrintData(const PrinterPaper& paper) {
  wxPrintData data = PrintData();
  if (!paper.set) return data;
  data.SetOrientation(paper.portrait ? wxPORTRAIT : wxLANDSCAPE);
  // A user-defined paper travels twice: in whole millimetres for the framework, and in points for
  // the hook. A code that FindSize does not know leaves letter in place.
  if (paper.paperCode == kPaperUserDefined) {
    data.SetPaperId(wxPAPER_NONE);
    data.SetPaperSize(WholeMillimetres(paper));
    ProgramPrinterPaper::Attach(data, ExactPoints(paper));
  } else if (const PaperSizeCode* size = CPrinterPaper::FindSize(paper.paperCode)) {
    data.SetPaperId(size->id);
  }
  return data;
}

void ProgramPrinter::StoreNames(int preview) {
  std::future<CupsQueues::Names>& asked = NamesAsked();
  // get() waits for an answer still under way and leaves the future invalid, so a second call asks
  // the server itself.
  StoreQueueNames(asked.valid() ? asked.get() : CupsQueues::Queue(QueueName()), preview);
}

ProgramPrinter::NamesAskedAhead::NamesAskedAhead() {
  // std::async copies the queue name, so a later change of the static string does not reach the
  // running query.
  NamesAsked() = std::async(std::launch::async, &CupsQueues::Queue, QueueName());
}

ProgramPrinter::NamesAskedAhead::~NamesAskedAhead() { NamesAsked() = std::future<CupsQueues::Names>(); }

void ProgramPrinter::Choose(const std::string& queue) {
  QueueName() = queue;
  // The names of the queue just chosen, never those asked for another.
  StoreQueueNames(CupsQueues::Queue(QueueName()), thePrintJob.isPreview);
}

void CaptureDefaultPrinter() {
  const CupsQueues::Names names = CupsQueues::DefaultQueue();
  // From here on a default queue is held by its name, so a later change of the print system's
  // default does not move the program to another printer.
  QueueName() = names.device;
  StoreQueueNames(names, 0);
}

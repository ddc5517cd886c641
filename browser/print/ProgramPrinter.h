#pragma once

#include <string>

class wxPrintData;
struct PrinterPaper;

// The program's printer: the print system's default queue, taken at start
// (CaptureDefaultPrinter), or the queue chosen in Print Setup, on which
// Print prints without a dialog.
class ProgramPrinter {
 public:
  // The queue's name; empty for the print system's default queue.
  static const std::string& Queue();
  // Empty when the print server answers and has the program's printer; else
  // what the user is told (UTF-8): which printer, and that the print server
  // (CUPS) does not answer or has no such printer; without a program's
  // printer and with a server that has no default printer either, string
  // 410 (no printer is installed). A print without a dialog asks first: GTK
  // would otherwise wait without end for a server that is not there, or
  // print on another queue.
  static std::string Unreachable();
  // Print data that prints on the program's printer.
  static wxPrintData PrintData();
  // The same with a job's orientation and paper (as the printer object's
  // set-up decided them), which the print system fixes when a document
  // starts; a user-defined paper goes at its exact size
  // (ProgramPrinterPaper), not the framework's whole millimetres.
  static wxPrintData PrintData(const PrinterPaper& paper);
  // Takes the print system's names of the program's printer (queue, make
  // and model, device URI) into the print job with the preview flag; empty
  // names when the printer cannot be reached.
  static void StoreNames(int preview);
  // While one lives, the names StoreNames takes are asked of the print
  // server in the background from when it was made: Print Preview asks as
  // its wizard opens, so that the preview after Finish does not wait for the
  // server. Names no StoreNames took by its end are dropped (it waits for
  // an answer that has not come).
  class NamesAskedAhead {
   public:
    NamesAskedAhead();
    ~NamesAskedAhead();
    NamesAskedAhead(const NamesAskedAhead&) = delete;
    NamesAskedAhead& operator=(const NamesAskedAhead&) = delete;
  };
  // Makes the queue the program's printer (Print Setup), its names taken
  // into the print job as StoreNames does, the job's preview flag kept.
  static void Choose(const std::string& queue);
};

// Takes the print system's default queue as the program's printer and its
// names into the print job (cut to 63 characters; empty without a printer);
// the job's preview flag is cleared. Called once at start.
void CaptureDefaultPrinter();

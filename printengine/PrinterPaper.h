#pragma once

// The paper and orientation a print job puts on its printer, decided before
// the job's first document starts (the print system fixes a document's
// paper when it starts it): the paper code a printout asks for, checked
// against the sizes and paper sources the printer's queue offers.

#include <wx/defs.h>

#include "platform/cups/CupsQueues.h"

// The device paper code of a size given by its length and width.
constexpr int kPaperUserDefined = 256;
constexpr double kTenthsMmPerInch = 254.0;

// What the job's printer is set to.
struct PrinterPaper {
  bool set = false;       // false: the printer stays as it is
  bool portrait = true;
  int paperCode = 1;      // a device paper code (1 letter, ...; 256 user-defined)
  int lengthTenthsMm = 0; // for code 256: the paper's length and width
  int widthTenthsMm = 0;
  double lengthInches = 0; // for code 256: the same exactly, where the printout
  double widthInches = 0;  // knows it (0: only the tenths)
};

// One size of the device paper codes.
struct PaperSizeCode {
  int code;             // the device paper code
  wxPaperSize id;       // the print framework's size
  int widthHundredthsMm; // portrait width and length, in hundredths of a
  int lengthHundredthsMm;// millimetre (the print system's unit)
  bool envelope;        // an envelope size (fed through a manual or envelope source)
};

// What the printer is asked for.
struct PaperRequest {
  bool portrait = true;
  int paperCode = 1;      // -1: the paper stays as it is, only the orientation is set
  int lengthTenthsMm = 0; // for code 256
  int widthTenthsMm = 0;
  bool preview = false;   // the job runs in Print Preview
  int feedPosition = 0;   // envelopes put on letter: below 3 print portrait
};

// The outcome for the printer and what the user is told.
struct PaperDecision {
  PrinterPaper paper;
  bool notOffered = false;  // the printer does not offer the size (the job goes on with it)
  bool cannotApply = false; // the paper cannot be put on the printer (it stays as it is)
  bool envelope = false;    // an envelope size was asked for
};

class CPrinterPaper {
 public:
  // The size of a device paper code; null for a code without one here.
  static const PaperSizeCode* FindSize(int paperCode);
  // The printer's paper for the request and what the queue offers. A queue
  // that does not say which sizes (or sources) it takes, or cannot be asked,
  // is taken to take every size (and to feed envelopes): the print itself
  // then tells whether the printer is there. Only a size that has no
  // measure here cannot be put on the printer.
  static PaperDecision Decide(const PaperRequest& request, const CupsQueues::PaperOffer& offer);
  // True when one of the offered sizes is the code's size, either way round
  // (code 256: when the queue takes custom sizes).
  static bool Offers(const CupsQueues::PaperOffer& offer, int paperCode);
  // True for the code of an envelope size.
  static bool IsEnvelope(int paperCode);
  // True when a manual or envelope source is offered.
  static bool FeedsEnvelopes(const CupsQueues::PaperOffer& offer);
};

// Set to 1 whenever the printer set-up puts an envelope size on the
// printer; the envelope printer clears it when it is made, and reads it.
extern int theEnvelopePaperFlag;

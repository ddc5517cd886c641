#pragma once

// The one print job that is about to run: which printout, which saved
// definition, which addresses in which order and the options of that kind.
// The print wizard clears and fills it, the view's direct print fills a few
// fields itself, and every printer object reads it while it prints. Texts are
// Windows-1252, NUL-terminated inside their arrays.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/services/ServiceSlot.h"

class CKelvorDocData;

// Print kinds (printKind).
enum PrintKind : int32_t {
  kPrintKindReport = 0,
  kPrintKindEnvelope = 1,
  kPrintKindLabel = 2,
  kPrintKindCallLog = 3,
  kPrintKindCardTracker = 4,
  kPrintKindSpreadsheet = 5,
  kPrintKindLetters = 6,  // Word mail merge: the engine prints nothing
  kPrintKindCardList = 7,
};

// Address ranges (addressRange).
enum PrintAddressRange : int32_t {
  kRangeListed = 0,    // every address the list pane shows
  kRangeSelected = 1,  // the selected rows
  kRangeGroup = 2,     // the listed addresses that belong to groupIndex
};

// What the view's direct print prints (PrepareDirectPrintJob).
enum DirectPrintWhich : int {
  kDirectPrintReport = 0,    // the selected addresses as an address report
  kDirectPrintCallLog = 1,   // every call of the call log
  kDirectPrintCardList = 7,  // the card-event list of the Event Reminder
};

constexpr size_t kPrinterNameSize = 64;
constexpr size_t kReturnTextSize = 256;
constexpr size_t kPicturePathSize = 260;

struct PrintJobSettings {
  int32_t printKind;           // PrintKind
  int32_t definitionIndex;     // position of the saved definition of that kind
  int32_t copies;              // times the whole job is printed
  int32_t sortCode;            // 0-10 (SortCodeFromName); 0 keeps the list pane's order
  int32_t addressRange;        // PrintAddressRange
  int32_t letterBreaks;        // 1: new page when the sort text's first character changes
  int32_t feedPosition;        // envelopes: 0-5 (below 3 print portrait)
  int32_t linesPerLabel;       // labels: text lines per label
  int32_t startRow;            // labels: first row used on a partly used sheet
  int32_t startColumn;         // labels: first column used on a partly used sheet
  int32_t barCode;             // envelopes, labels: POSTNET code; call-log report: every call
  char returnText[kReturnTextSize];   // envelopes, return labels: the return address
  char deviceName[kPrinterNameSize];  // the printer's queue name
  char driverName[kPrinterNameSize];  // its driver (make and model)
  char portName[kPrinterNameSize];    // its port (device address)
  int32_t isPreview;           // 1 while the job runs in Print Preview
  int32_t blankLineBetween;    // 1: one text line of space between records
  int32_t duplex;              // 1: both sides of the paper, in two passes
  char picturePath[kPicturePathSize];  // envelopes, return labels: the return-address picture
  int32_t capitalize;          // 1: address text in capitals
  int32_t skipEmptyFields;     // 1: template lines whose fields are all empty are left out
  int32_t groupIndex;          // group 0-99 of range 2; -1 none
  int32_t returnLabelCount;    // return labels: how many
  int32_t removePunctuation;   // 1: punctuation removed from address text
  int32_t shadeAlternate;      // 1: every other record block shaded light grey
  int32_t rangeFrom;           // call-log report: first date; card tracker: first year
  int32_t rangeTo;             // call-log report: last date; card tracker: last year
  int32_t cardList;            // card tracker: the card list shown
};

// The process's one print job; all zero at program start.
extern PrintJobSettings thePrintJob;
// The book whose records the job prints; set before the wizard runs.
extern CKelvorDocData* thePrintDocument;
// The call-log entries the wizard chose for a call-log report.
extern std::vector<std::string> CallLogPrintList;

// Sets isPreview: the view's Print passes 0, Print Preview 1.
void SetPrintPreviewFlag(int preview);

// Keeps the printer's three names (each cut to 63 characters) and the
// preview flag; a null name stores an empty one.
void StorePrinterNames(const char* device, const char* driver, const char* port, int preview);

// Copies the three stored names out, at most size - 1 characters each and
// terminated (nothing is written when size is below 1).
void GetPrinterNames(char* driver, char* device, char* port, int size);

// The sort codes of a job (sortCode), in the order of their names below.
enum SortCode {
  kSortListOrder, kSortLastName, kSortFirstName, kSortOrganization, kSortCity, kSortState, kSortZip,
  kSortEventDate, kSortCallDate, kSortCallName, kSortCallTopic
};

// The sort code of a "Sort by" text, by its first two characters compared
// with letter case: "Cu" 0, "La" 1, "Fi" 2, "Or" 3, "Ci" 4, "St" 5, "Zi" 6,
// "Ev" 7, "Da" 8, "Na" 9, "To" 10; any other text (and null) 0.
int SortCodeFromName(const char* text);

// The print wizard's window, which the layer with windows installs: runs the
// wizard for thePrintDocument (for Print Preview when isPreview is set) and
// returns what RunPrintWizard returns.
class PrintWizardWindow : public ServiceSlot<PrintWizardWindow> {
 public:
  virtual ~PrintWizardWindow() = default;
  virtual int Run() = 0;
};

// The print wizard's entry: 1 when the user pressed Finish or PRINT (the
// wizard has filled thePrintJob: print or preview), 2 when nothing is to be
// printed (cancelled, or letters merged), 0 when the wizard could not show
// (also while no wizard window is installed).
int RunPrintWizard();

// Fills the job for one of the view's direct prints (DirectPrintWhich): the
// whole block is cleared first, keeping only the printer names and the
// preview flag, so that nothing of the last wizard job (two-sided, shading,
// capitals, skipped lines) carries over. Any other value gives an address
// report of the selected rows with definition 0.
void PrepareDirectPrintJob(int which);

#pragma once

// The printouts the print wizard offers, in the kind page's order, with what
// each one is: its picture button, the bit and letter of an outside print
// request, the engine's print kind, the last-used settings record that keeps
// its choices and the pages that follow the kind page.

#include <cstdint>
#include <optional>
#include <span>

#include "printengine/PrintJobSettings.h"

enum PrintWizardKind : int {
  kWizardReport = 0,
  kWizardSpreadsheet = 1,
  kWizardCallLog = 2,
  kWizardCardTracker = 3,
  kWizardEnvelope = 4,
  kWizardLabel = 5,
  kWizardReturnLabel = 6,
  kWizardLetters = 7,
};
constexpr int kWizardKindCount = 8;

// The pages a chain is built of.
enum class PrintWizardPage {
  Choices,             // the printing choices: which saved definition
  ListOptions,         // addresses, order and look of a report
  CallLogOptions,      // which calls, in which order
  DateRange,           // the call log's dates
  CardYears,           // the card tracker's list and years
  ReturnAddress,       // envelopes' and return labels' return address
  EnvelopeOptions,     // addresses, feed and bar code of envelopes
  LabelOptions,        // addresses and partial sheet of labels
  ReturnLabelOptions,  // how many return labels, partial sheet
  Letters,             // the mail merge
  Finish,              // the closing page
};

// Whether a page of a chain carries the PRINT button that prints at once:
// every page between the kind page and the finish page, but the letters page.
bool HasPrintNow(PrintWizardPage page);

// The last-used settings record a printout keeps its choices in.
enum class LastSettingsRecord { Report, Spreadsheet, CallLog, CardTracker, Envelope, Label, None };

struct PrintWizardKindInfo {
  PrintWizardKind kind;
  int buttonId;              // the kind page's picture button
  const char* bitmap;        // its bitmap, also its caption
  const char* name;          // the printout's name, shown under the picture
  char requestLetter;        // the letter of an outside print request
  uint16_t requestBit;       // its bit in the request mask
  PrintKind printKind;       // what the engine prints
  LastSettingsRecord record;
  std::span<const PrintWizardPage> chain;  // the pages after the kind page
};

// The row of a kind; kinds outside 0 to 7 give the address report's.
const PrintWizardKindInfo& KindInfo(int kind);
// Every kind in the kind page's order.
std::span<const PrintWizardKindInfo> AllKinds();

// The kind of the last printout printed, previewed or merged; the next
// wizard starts on it. Set only when the job is filled.
extern int LastWizardKind;
// LastWizardKind when it is a kind, else the address report.
PrintWizardKind StartingWizardKind();

// What an outside print request leaves of the kind page: the kinds whose
// bit is set stay enabled and the first of them is chosen. A mask of 0, or
// one that names no kind, requests nothing: every kind stays enabled and
// nothing is chosen.
struct RequestedKinds {
  bool enabled[kWizardKindCount];
  std::optional<PrintWizardKind> chosen;
};
RequestedKinds KindsForRequest(uint16_t mask);

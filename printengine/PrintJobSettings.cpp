/*
 * Holds the process's one print job and the functions that fill it before printing. The printer
 * names and the preview flag are stored apart from the other settings and outlive the clearing in
 * PrepareDirectPrintJob, so they can be set before a direct print is prepared. The functions work
 * on the shared block without any locking.
 */
#include "printengine/PrintJobSettings.h"

#include <cstring>

PrintJobSettings thePrintJob{};
CKelvorDocData* thePrintDocument = nullptr;
std::vector<std::string> CallLogPrintList;

namespace {

// Copies text into a name field, cut to the field's size less the terminator.
template <size_t N>
void CopyName(char (&field)[N], const char* text) {
  // Zeroing the whole field supplies the terminator, as strncpy below never writes the last byte.
  std::memset(field, 0, N);
  if (text) std::strncpy(field, text, N - 1);
}

void CopyOut(char* target, const char* name, int size) {
  if (!target || size < 1) return;
  // strncpy adds no terminator to a name that fills its limit, hence the next line: with size 4,
  // "Laser" comes out as "Las".
  std::strncpy(target, name, static_cast<size_t>(size - 1));
  target[size - 1] = '\0';
}

// Clears the block but for the printer names and the preview flag.
void ClearKeepingPrinter() {
  // Starts from zeros, so a setting added to the block is cleared too unless it is copied here.
  PrintJobSettings kept{};
  std::memcpy(kept.deviceName, thePrintJob.deviceName, sizeof kept.deviceName);
  std::memcpy(kept.driverName, thePrintJob.driverName, sizeof kept.driverName);
  std::memcpy(kept.portName, thePrintJob.portName, sizeof kept.portName);
  kept.isPreview = thePrintJob.isPreview;
  thePrintJob = kept;
}

// Definition positions the direct prints use.
constexpr int32_t kDirectReportDefinition = 10;
constexpr int32_t kDirectCallLogDefinition = 2;

}  // namespace

void SetPrintPreviewFlag(int preview) { thePrintJob.isPreview = preview; }

// The names must not point into thePrintJob itself, because CopyName clears each field before it
// reads the text.
void StorePrinterNames(const char* device, const char* driver, const char* port, int preview) {
  CopyName(thePrintJob.deviceName, device);
  CopyName(thePrintJob.driverName, driver);
  CopyName(thePrintJob.portName, port);
  thePrintJob.isPreview = preview;
}

// The driver comes first here, whereas StorePrinterNames takes the device first; all are char
// pointers, so the compiler does not notice a mix-up.
void GetPrinterNames(char* driver, char* device, char* port, int size) {
  CopyOut(driver, thePrintJob.driverName, size);
  CopyOut(device, thePrintJob.deviceName, size);
  CopyOut(port, thePrintJob.portName, size);
}

int SortCodeFromName(const char* text) {
  // The position in this array is the code, so its order must match SortCode: "City" matches "Ci"
  // at index 4, kSortCity.
  static const char* const kCodes[] = {"Cu", "La", "Fi", "Or", "Ci", "St", "Zi", "Ev", "Da", "Na", "To"};
  if (!text) return 0;
  for (int code = 0; code < static_cast<int>(std::size(kCodes)); ++code)
    if (std::strncmp(text, kCodes[code], 2) == 0) return code;
  return 0;
}

int RunPrintWizard() {
  PrintWizardWindow* wizard = PrintWizardWindow::Installed();
  return wizard ? wizard->Run() : 0;
}

void PrepareDirectPrintJob(int which) {
  // Read before the clearing, which sets printKind to 0; the default branch puts it back.
  const int32_t previousKind = thePrintJob.printKind;
  ClearKeepingPrinter();
  thePrintJob.copies = 1;
  thePrintJob.blankLineBetween = 1;
  switch (which) {
    case kDirectPrintReport:
      thePrintJob.printKind = kPrintKindReport;
      thePrintJob.addressRange = kRangeSelected;
      thePrintJob.definitionIndex = kDirectReportDefinition;
      break;
    case kDirectPrintCallLog:
      thePrintJob.printKind = kPrintKindCallLog;
      thePrintJob.addressRange = kRangeListed;
      thePrintJob.definitionIndex = kDirectCallLogDefinition;
      thePrintJob.barCode = 1;
      break;
    case kDirectPrintCardList:
      thePrintJob.printKind = kPrintKindCardList;
      thePrintJob.addressRange = kRangeListed;
      break;
    default:
      thePrintJob.printKind = previousKind;
      break;
  }
}

#include "exchange/io/WordMailMerge.h"

#include <wx/defs.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "core/services/ABUtility.h"
#include "core/services/UserPrompts.h"
#include "exchange/io/ExchangeMessages.h"
#include "exchange/io/ExportRun.h"
#include "exchange/io/MailMergeDriver.h"
#include "exchange/io/MailMergeExporter.h"
#include "exchange/io/WordProcessorWait.h"
#include "resources/StringIds.h"

namespace {

constexpr const char* kNoWindowsText =
    "LibreOffice Writer cannot show a window here: only its windowless part is installed, or there is no display."
    "\n\nInstall LibreOffice Writer with its windows (libreoffice-writer and libreoffice-gtk3), then attempt to "
    "create the form letter in Address Book again.";
constexpr const char* kNotStartedText = "LibreOffice Writer could not be started.";
constexpr const char* kFailedText =
    "Address Book failed to execute MailMerge with LibreOffice Writer.\nThe form letter MMF.odt may be damaged or in "
    "use.";

std::string DataFolder() {
  char buffer[4096] = {};
  theUtility.GetProgramDir(buffer, sizeof buffer);
  return buffer;
}

// Writes the data file whole; false (the user told why) otherwise. An old
// file is gone either way, so the file written is a new one, the user's
// alone (0600) whatever the old one allowed.
bool WriteDataFile(CKelvorDocData& book, const std::string& path, const std::vector<int32_t>& rows,
                   bool allRows) {
  std::error_code ec;
  if (!std::filesystem::remove(path, ec) && ec) {
    CExchangeMessages::Show(kMsgExportReadOnly, CExporter::kHelpExport);
    return false;
  }
  CMailMergeExporter writer;
  writer.SetAllRows(allRows);
  int32_t every[kExchangeOrderSize];
  std::fill(std::begin(every), std::end(every), 1);
  writer.SetFieldFlags(every, kExchangeOrderSize);
  writer.DoubleInnerQuotes();
  return CExportRun(book).RunExport(writer, path, rows);
}

// Whether the word processor is there and can show its window; kOpened
// when it is ready for the merge. Shows nothing: it may run off the window
// thread.
WordMergeResult CheckWordProcessor(MailMergeDriver& driver) {
  if (!driver.Available()) return WordMergeResult::kNoWordProcessor;
  if (!driver.ShowsWindows()) return WordMergeResult::kNoWindows;
  return WordMergeResult::kOpened;
}

// Takes the steps of the merge in order, up to the first one refused. Shows
// nothing: it may run off the window thread.
WordMergeResult DriveMerge(MailMergeDriver& driver, const std::string& letter, const std::string& data) {
  if (!driver.FindOrStart()) return WordMergeResult::kNotStarted;
  const bool opened = driver.BringForward() && driver.OpenMainDocument(letter) && driver.AttachDataSource(data) &&
                      driver.OpenMerge();
  return opened ? WordMergeResult::kOpened : WordMergeResult::kFailed;
}

// Tells the user why the merge stopped.
void ShowWhyStopped(WordMergeResult result) {
  const auto say = [](const char* text) {
    CExchangeMessages::ShowText(text, CExchangeMessages::kNoHelp, wxOK | wxICON_INFORMATION);
  };
  switch (result) {
    case WordMergeResult::kNoWordProcessor:
      CExchangeMessages::Show(kMsgNoWordProcessor, CExchangeMessages::kNoHelp);
      break;
    case WordMergeResult::kNoWindows:
      say(kNoWindowsText);
      break;
    case WordMergeResult::kNotStarted:
      say(kNotStartedText);
      break;
    case WordMergeResult::kFailed:
      say(kFailedText);
      break;
    default:
      break;
  }
}

// Runs the word processor's steps through wait when one is given, else on
// the calling thread under the busy cursor; false when the user cancelled.
bool RunSteps(MailMergeDriver& driver, WordProcessorWait* wait, const std::function<void()>& steps) {
  if (wait) return wait->Run(steps, [&driver] { driver.Cancel(); });
  BusyScope busy;
  steps();
  return true;
}

}  // namespace

// The word processor is asked first whether it can take the merge at all: a
// refusal is told alone, before the data file is written and its
// instructions shown.
WordMergeResult RunWordMailMerge(CKelvorDocData& book, const std::vector<int32_t>& rows, bool allRows,
                                 MailMergeDriver& driver, WordProcessorWait* wait) {
  WordMergeResult result = WordMergeResult::kFailed;
  if (!RunSteps(driver, wait, [&] { result = CheckWordProcessor(driver); })) return WordMergeResult::kCancelled;
  if (result != WordMergeResult::kOpened) {
    ShowWhyStopped(result);
    return result;
  }
  const std::string folder = DataFolder();
  const std::string data = folder + CMailMergeExporter::kWordMergeFile;
  if (!WriteDataFile(book, data, rows, allRows)) return WordMergeResult::kNoDataFile;
  if (!RunSteps(driver, wait, [&] { result = DriveMerge(driver, folder + kFormLetterFile, data); }))
    return WordMergeResult::kCancelled;
  ShowWhyStopped(result);
  return result;
}

#include "exchange/io/WordMailMerge.h"

#include <wx/defs.h>

#include <algorithm>
#include <filesystem>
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

// Takes the steps of the merge in order, up to the first one refused. Shows
// nothing: it may run off the window thread.
WordMergeResult DriveMerge(MailMergeDriver& driver, const std::string& letter, const std::string& data) {
  if (!driver.Available()) return WordMergeResult::kNoWordProcessor;
  if (!driver.ShowsWindows()) return WordMergeResult::kNoWindows;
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

}  // namespace

WordMergeResult RunWordMailMerge(CKelvorDocData& book, const std::vector<int32_t>& rows, bool allRows,
                                 MailMergeDriver& driver, WordProcessorWait* wait) {
  const std::string folder = DataFolder();
  const std::string data = folder + CMailMergeExporter::kWordMergeFile;
  if (!WriteDataFile(book, data, rows, allRows)) return WordMergeResult::kNoDataFile;
  WordMergeResult result = WordMergeResult::kFailed;
  const auto steps = [&] { result = DriveMerge(driver, folder + kFormLetterFile, data); };
  if (wait) {
    if (!wait->Run(steps, [&driver] { driver.Cancel(); })) return WordMergeResult::kCancelled;
  } else {
    BusyScope busy;
    steps();
  }
  ShowWhyStopped(result);
  return result;
}

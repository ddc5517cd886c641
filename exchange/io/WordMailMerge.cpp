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
#include "resources/StringIds.h"

namespace {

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
// file is gone either way.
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
  writer.SetPrivate();
  writer.DoubleInnerQuotes();
  return CExportRun(book).RunExport(writer, path, rows);
}

// Takes the steps of the merge in order, up to the first one refused.
bool DriveMerge(MailMergeDriver& driver, const std::string& letter, const std::string& data) {
  return driver.BringForward() && driver.OpenMainDocument(letter) && driver.AttachDataSource(data) &&
         driver.OpenMerge();
}

}  // namespace

WordMergeResult RunWordMailMerge(CKelvorDocData& book, const std::vector<int32_t>& rows, bool allRows,
                                 MailMergeDriver& driver) {
  const std::string folder = DataFolder();
  const std::string data = folder + CMailMergeExporter::kWordMergeFile;
  if (!WriteDataFile(book, data, rows, allRows)) return WordMergeResult::kNoDataFile;
  BusyScope busy;
  if (!driver.Available()) {
    CExchangeMessages::Show(kMsgNoWordProcessor, CExchangeMessages::kNoHelp);
    return WordMergeResult::kNoWordProcessor;
  }
  if (!driver.FindOrStart()) {
    CExchangeMessages::ShowText(kNotStartedText, CExchangeMessages::kNoHelp, wxOK | wxICON_INFORMATION);
    return WordMergeResult::kNotStarted;
  }
  if (!DriveMerge(driver, folder + kFormLetterFile, data)) {
    CExchangeMessages::ShowText(kFailedText, CExchangeMessages::kNoHelp, wxOK | wxICON_INFORMATION);
    return WordMergeResult::kFailed;
  }
  return WordMergeResult::kOpened;
}

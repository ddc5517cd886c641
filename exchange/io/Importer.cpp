/*
 * Carries out the steps the format readers share. Open loads the whole file and hands its bytes to
 * the reader's OpenBytes, while MatchFields turns the user's choice into the column map. SetField
 * then uses that map to send each value to date or text storage, which count what they had to cut
 * or could not parse. ReportResult turns those counts into notes after the imported total. Init
 * does not reset the counts, so they run on for the reader's whole life.
 */
#include "exchange/io/Importer.h"

#include <wx/defs.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/record/Cp1252.h"
#include "core/record/FieldTable.h"
#include "core/services/ABUtility.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/KelvorDocData.h"
#include "exchange/io/ExchangeMessages.h"
#include "exchange/io/ImportDate.h"
#include "resources/StringIds.h"

namespace {

// A date text is cut to this many characters before it is parsed.
constexpr size_t kDateTextMax = 39;

}  // namespace

CImporter::CImporter(const ProgramOptions& options) : options_(options) {
  ImportUi::ColumnMap none;
  // Column 0 is a real column, so unmatched places must hold -1, not the zero of an empty array.
  none.fill(-1);
  SetColumnMap(none);
}

void CImporter::SetColumnMap(const ImportUi::ColumnMap& map) {
  map_ = map;
  const int16_t last = *std::max_element(map_.begin(), map_.end());
  // One entry up to the highest matched column; a map of only -1 gives an empty table, and
  // FieldOfColumn then answers -1 for every column.
  columnFields_.assign(static_cast<size_t>(std::max<int>(last + 1, 0)), -1);
  // Walks backwards so that the lowest place wins: if places 3 and 7 both name column 2, the field
  // of 7 is written first and that of 3 replaces it.
  for (int k = kExchangeOrderSize - 1; k >= 0; --k)
    if (map_[k] >= 0 && ImportFieldOrder[k] != -1) columnFields_[static_cast<size_t>(map_[k])] = ImportFieldOrder[k];
}

bool CImporter::Init() {
  names_.clear();
  initialised_ = true;
  return true;
}

int CImporter::MissingFileMessage() const { return kMsgImportUnopenable; }

bool CImporter::Open(const std::string& path) {
  if (!initialised_) return false;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    Report(MissingFileMessage());
    return false;
  }
  const auto size = std::filesystem::file_size(path, ec);
  // The size is checked here as well as in ReadFile, which shows nothing, so that a file too large
  // gets its own message with the limit in megabytes (268435456 >> 20 = 256).
  if (!ec && size > kMaxFileSize) {
    Report(kMsgImportTooLarge, {std::to_string(kMaxFileSize >> 20)});
    return false;
  }
  std::string bytes;
  if (!ReadFile(path, bytes)) {
    Report(kMsgImportUnopenable);
    return false;
  }
  return OpenBytes(std::move(bytes));
}

bool CImporter::ReadFile(const std::string& path, std::string& bytes) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxFileSize) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.resize(size);
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  // Keeps only the bytes that really arrived, in case the file became shorter after it was
  // measured.
  bytes.resize(static_cast<size_t>(in.gcount()));
  return !in.bad();
}

bool CImporter::Close() { return true; }

void CImporter::ReportResult() {
  std::string text = CExchangeMessages::Text(hidden_ ? kMsgImportedHidden : kMsgImported, {std::to_string(imported_)});
  ResultNotes(text);
  CExchangeMessages::ShowText(text, kHelpImport);
}

void CImporter::ResultNotes(std::string& text) const {
  AppendNote(text, replaced_, kMsgCharactersReplaced);
  AppendNote(text, shortened_, kMsgValuesShortened);
  AppendNote(text, emptiedDates_, kMsgDatesLeftEmpty);
  AppendNote(text, unreadDates_, kMsgDatesKeptAsWritten);
}

void CImporter::AppendNote(std::string& text, int count, int stringId) {
  if (count > 0) text += "\n\n" + CExchangeMessages::Text(stringId, {std::to_string(count)});
}

int CImporter::FieldOfColumn(int column) const {
  if (column < 0 || static_cast<size_t>(column) >= columnFields_.size()) return -1;
  return columnFields_[static_cast<size_t>(column)];
}

bool CImporter::MatchFields() {
  ImportUi::ColumnMap chosen;
  chosen.fill(-1);
  ImportUi* ui = ImportUi::Installed();
  // No windows, no document and Cancel all end the same way, with the current map unchanged.
  if (!ui || !document_ || !ui->MatchFields(*document_, names_, chosen)) {
    Report(kMsgImportIncomplete);
    return false;
  }
  ImportUi::ColumnMap map = map_;
  // Only the first kExchangeFieldCount places come from the dialog; the places after them keep
  // what the map already held.
  std::copy_n(chosen.begin(), kExchangeFieldCount, map.begin());
  SetColumnMap(map);
  return true;
}

void CImporter::SetField(AddrRec* record, const std::string& text, int column) {
  const int fieldId = FieldOfColumn(column);
  if (fieldId < 0) return;
  if (CABUtility::GetFieldValueType(fieldId) == kValueDate) {
    // A text that is not ISO, or not a date the book can hold, goes on as written for StoreDate to
    // parse.
    const std::optional<std::string> shortDate = CImportDate::IsoToShortDate(text);
    StoreDate(record, fieldId, shortDate ? *shortDate : text);
    return;
  }
  StoreText(record, fieldId, text);
}

void CImporter::StoreDate(AddrRec* record, int fieldId, const std::string& text) {
  const FieldPlace& place = GetFieldPlace(fieldId);
  if (place.store == FieldStore::MainDate) {
    const std::string date = text.substr(0, kDateTextMax);
    // The record is packed: the parts are parsed into aligned values first.
    uint8_t day = 0, month = 0;
    int16_t year = 0;
    // The last argument is true only until a first failure is counted, which limits the parser's
    // message to one per import.
    if (!theUtility.ParseDate(date.c_str(), day, month, year, emptiedDates_ == 0)) ++emptiedDates_;
    const RecDate parsed{day, month, year};
    std::memcpy(reinterpret_cast<char*>(record) + place.offset, &parsed, sizeof parsed);
    return;
  }
  uint8_t day = 0, month = 0;
  int16_t year = 0;
  // Parsed only to count the unreadable ones: the parts are discarded and the text itself is
  // stored.
  if (!theUtility.ParseDate(text.substr(0, kDateTextMax).c_str(), day, month, year, false)) ++unreadDates_;
  StoreText(record, fieldId, text);
}

void CImporter::StoreText(AddrRec* record, int fieldId, const std::string& text) {
  const int width = ExchangeFieldWidth(fieldId);
  char* bytes = GetFieldBytes(record, fieldId);
  if (width > 0 && bytes) StoreCut(bytes, text, static_cast<size_t>(width));
}

void CImporter::StoreCut(char* destination, const std::string& text, size_t width) {
  // The terminating zero needs a place too: a width of 10 holds 9 characters, so a text of 10 is
  // cut and counted. The length stops at an embedded zero, just as the copy does.
  if (width > 0 && std::strlen(text.c_str()) >= width) ++shortened_;
  CopyText(destination, text.c_str(), width);
}

void CImporter::CopyText(char* destination, const char* source, size_t width) {
  if (width == 0) return;
  const size_t length = std::min(std::strlen(source), width - 1);
  std::memcpy(destination, source, length);
  destination[length] = '\0';
}

bool CImporter::ConfirmImport(const std::string& path) {
  const std::string book = document_ ? document_->GetPath() : std::string();
  // Both paths are converted from UTF-8 to the Windows-1252 of the message texts.
  const int answer = CExchangeMessages::Show(kMsgConfirmImport, kHelpImport,
                                             {Cp1252::FromUtf8(path), Cp1252::FromUtf8(book)}, wxYES_NO);
  return answer == wxYES;
}

void CImporter::ApplyDefaults(AddrRec* record) {
  CopyText(record->custom1Label, options_.customField1.c_str(), sizeof record->custom1Label);
  CopyText(record->custom2Label, options_.customField2.c_str(), sizeof record->custom2Label);
  CopyText(record->customPhone1Label, options_.customPhone1.c_str(), sizeof record->customPhone1Label);
  CopyText(record->customPhone2Label, options_.customPhone2.c_str(), sizeof record->customPhone2Label);
}

bool CImporter::AddColumnName(const std::string& name) {
  if (names_.size() >= static_cast<size_t>(kMaxColumns)) return false;
  // Cut before trimming, so blanks the cut leaves at the end go too. A name left empty is still
  // added, which keeps each name's index equal to its column number.
  std::string cut = name.substr(0, kColumnNameMax);
  CABUtility::TrimString(cut);
  names_.push_back(cut);
  return true;
}

void CImporter::Report(int stringId, std::initializer_list<std::string> values) {
  CExchangeMessages::Show(stringId, kHelpImport, values);
}

void CImporter::StepMeter(size_t done, size_t total) {
  // 50 of 200 gives 25. An empty total gives 1 instead of dividing by zero, and the clamp leaves
  // the finished state to the import loop, which sets it itself.
  const size_t percent = total == 0 ? 1 : done * 100 / total;
  theUtility.StepMeter(static_cast<int>(std::clamp<size_t>(percent, 1, 99)));
}

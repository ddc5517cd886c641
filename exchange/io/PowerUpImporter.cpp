/*
 * Turns a Power Up file into plain comma-delimited text and leaves the reading to the delimited
 * importer. OpenBytes checks the signature, then WithColumnsInPlace rewrites the record lines
 * before they are parsed, because the fixed map set by MatchFields relies on the column positions.
 * The first line is kept as the header record, but no names are taken from it.
 */
#include "exchange/io/PowerUpImporter.h"

#include <cstring>
#include <utility>

#include "core/record/FieldIds.h"
#include "resources/StringIds.h"

namespace {

// The file column each field comes from.
struct FixedColumn {
  int fieldId;
  int16_t column;
};

constexpr FixedColumn kFixedColumns[] = {
    {kFieldFirstName, 1},    {kFieldLastName, 0},     {kFieldJobTitle, 12},  {kFieldOrganization, 2},
    {kFieldAddressLine1, 3}, {kFieldAddressLine2, 4}, {kFieldCity, 5},       {kFieldState, 6},
    {kFieldZip, 7},          {kFieldCountry, 8},      {kFieldWorkPhone, 9},  {kFieldHomePhone, 10},
    {kFieldWorkFax, 18},     {kFieldNote, 13},
};

bool IsEmptyLine(std::string_view line) { return line.empty() || line == "\r"; }

}  // namespace

bool CPowerUpImporter::OpenBytes(std::string bytes) {
  if (bytes.empty()) {
    Report(kMsgImportIncomplete);
    return false;
  }
  // A file shorter than the signature compares as different, so it is reported as a wrong format
  // too.
  if (bytes.compare(0, std::strlen(kSignature), kSignature) != 0) {
    Report(kMsgImportFormat);
    return false;
  }
  return CDelimitedImporter::OpenBytes(WithColumnsInPlace(bytes));
}

std::string CPowerUpImporter::WithColumnsInPlace(const std::string& bytes) {
  size_t end = bytes.find('\n');
  std::string out = bytes.substr(0, end == std::string::npos ? bytes.size() : end + 1);
  while (end != std::string::npos && end + 1 < bytes.size()) {
    const size_t start = end + 1;
    end = bytes.find('\n', start);
    std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start + 1);
    if (IsEmptyLine(line.substr(0, line.find('\n')))) break;
    // "Smith\xFFAnn,Acme" becomes "Smith,Ann,Acme"; "Ann,Acme" becomes ",Ann,Acme", which leaves
    // the last name (column 0) empty and keeps Ann in column 1.
    const size_t separator = line.find('\xFF');
    if (separator == std::string::npos)
      line.insert(0, 1, ',');
    else
      line[separator] = ',';
    out += line;
  }
  return out;
}

bool CPowerUpImporter::TakeHeader(const std::vector<DelimitedValue>&) { return true; }

bool CPowerUpImporter::MatchFields() {
  // The index is a place in ImportFieldOrder, the value a file column; -1 stays where the table
  // names no column.
  ImportUi::ColumnMap map;
  map.fill(-1);
  for (const FixedColumn& fixed : kFixedColumns)
    for (int k = 0; k < kExchangeFieldCount; ++k)
      if (ImportFieldOrder[k] == fixed.fieldId) map[k] = fixed.column;
  SetColumnMap(map);
  return true;
}

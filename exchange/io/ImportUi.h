#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/services/ServiceSlot.h"
#include "exchange/io/ExchangeFieldOrder.h"

class CKelvorDocData;

// What the import readers need of the windows: the field-matching dialog and
// the open-file dialog. The window layer installs its implementation; while
// none is installed both answer as Cancel does.
class ImportUi : public ServiceSlot<ImportUi> {
 public:
  using ColumnMap = std::array<int16_t, kExchangeOrderSize>;

  virtual ~ImportUi() = default;

  // Lets the user match the file's columns (names in Windows-1252, an empty
  // name for a column that is not offered) to the book's fields; on OK fills
  // map (indexed by exchange place: the file column, or -1) and returns true.
  virtual bool MatchFields(CKelvorDocData& document, const std::vector<std::string>& columnNames,
                           ColumnMap& map) = 0;
  // The open-file dialog: path holds a pattern ("*.txt"), after the folder
  // to open in when it has one, on entry and the chosen path on OK; filter
  // is a string-table filter text.
  virtual bool ChooseFile(std::string& path, const std::string& filter) = 0;
};

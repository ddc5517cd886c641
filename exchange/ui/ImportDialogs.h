#pragma once

#include "exchange/io/ImportUi.h"

class wxWindow;

// The import readers' windows: the Import File dialog and the open-file
// dialog. Installs itself as the readers' windows for its lifetime.
class CImportDialogs : public ImportUi {
 public:
  explicit CImportDialogs(wxWindow* parent = nullptr);
  ~CImportDialogs() override;
  CImportDialogs(const CImportDialogs&) = delete;
  CImportDialogs& operator=(const CImportDialogs&) = delete;

  bool MatchFields(CKelvorDocData& document, const std::vector<std::string>& columnNames, ColumnMap& map) override;
  bool ChooseFile(std::string& path, const std::string& filter) override;

 private:
  wxWindow* parent_;
  ImportUi* previous_;
};

/*
 * Shows the windows that the import readers ask for through ImportUi. An object puts itself in
 * place while it lives, and a cancelled dialog returns false with the caller's map or path
 * unchanged.
 */
#include "exchange/ui/ImportDialogs.h"

#include <wx/filedlg.h>

#include <filesystem>

#include "core/ui/FileWildcard.h"
#include "exchange/ui/DlgImportFields.h"
#include "exchange/ui/ExchangeDialogText.h"

// Nested objects must end in reverse order, since each destructor puts back the pointer its own
// constructor got from Install.
CImportDialogs::CImportDialogs(wxWindow* parent) : parent_(parent), previous_(Install(this)) {}

CImportDialogs::~CImportDialogs() { Install(previous_); }

bool CImportDialogs::MatchFields(CKelvorDocData& document, const std::vector<std::string>& columnNames,
                                 ColumnMap& map) {
  CDlgImportFields dialog(parent_, document, columnNames);
  if (dialog.ShowModal() != wxID_OK) return false;
  map = dialog.GetMap();
  return true;
}

// The path's folder is where the dialog opens, its pattern ("*.txt") the
// dialog's first file name.
bool CImportDialogs::ChooseFile(std::string& path, const std::string& filter) {
  const std::filesystem::path start(path);
  wxFileDialog dialog(parent_, wxFileSelectorPromptStr, wxString::FromUTF8(start.parent_path().string()),
                      wxString::FromUTF8(start.filename().string()), CaseBlindWildcard(CExchangeDialogText::Wildcard(filter)),
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return false;
  path = dialog.GetPath().utf8_string();
  return true;
}

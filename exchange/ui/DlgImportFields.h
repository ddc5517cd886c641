#pragma once

#include <wx/dialog.h>

#include <string>
#include <vector>

#include "exchange/io/ImportUi.h"

class CKelvorDocData;
class wxButton;
class wxListBox;

// The Import File dialog: matches the columns of an import file to the
// book's fields. The left list holds one row per exchanged field (its long
// caption, and after a tab the matched column's name); the right list the
// columns still to match, in column order. After OK, GetMap gives for each
// exchange place the file column matched to it, or -1.
class CDlgImportFields : public wxDialog {
 public:
  static constexpr int kIdDialog = 130;
  static constexpr int kIdFields = 1121;
  static constexpr int kIdColumns = 1122;
  static constexpr int kIdMatch = 691;
  static constexpr int kIdUnmatch = 905;

  // columnNames: Windows-1252, an empty name for a column not offered.
  CDlgImportFields(wxWindow* parent, CKelvorDocData& document, const std::vector<std::string>& columnNames);

  const ImportUi::ColumnMap& GetMap() const { return map_; }

 private:
  void CreateControls();
  void FillLists();
  void OnMatch(wxCommandEvent& event);
  void OnUnmatch(wxCommandEvent& event);
  void OnFieldsDoubleClick(wxCommandEvent& event);
  void OnFieldSelected(wxCommandEvent& event);
  void OnColumnSelected(wxCommandEvent& event);
  // Match and Unmatch follow the selected field row; OK becomes the default
  // while it is enabled.
  void UpdateButtons();
  void MakeOkDefault();
  // The first column of that name.
  int ColumnNamed(const wxString& name) const;
  bool AnyMatched() const;

  CKelvorDocData& document_;
  std::vector<wxString> names_;
  std::vector<bool> available_;
  std::vector<wxString> captions_;
  ImportUi::ColumnMap map_;
  wxListBox* fields_ = nullptr;
  wxListBox* columns_ = nullptr;
  wxButton* match_ = nullptr;
  wxButton* unmatch_ = nullptr;
  wxButton* ok_ = nullptr;
};

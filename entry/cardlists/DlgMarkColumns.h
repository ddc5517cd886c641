#pragma once

#include <wx/dialog.h>

#include <string>
#include <vector>

class CKelvorDocData;
class wxListBox;

// "Mark Selected" / "Unmark Selected": the year columns (such as "1995
// Sent") whose marks the Card Tracker sets or clears on the selected rows.
class CDlgMarkColumns : public wxDialog {
 public:
  static constexpr int kId = 571;
  static constexpr int kIdList = 1553;
  static constexpr int kIdSelectAll = 1598;
  static constexpr int kIdDeselectAll = 1599;
  static constexpr int kIdHelp = 1305;
  // OK keeps at most this many chosen columns.
  static constexpr size_t kMaxColumns = 25;

  // mark: 1 marks, 0 unmarks.
  CDlgMarkColumns(wxWindow* parent, const CKelvorDocData& data, int mark);

  int GetMark() const { return mark_; }
  int GetColumnCount() const { return static_cast<int>(columns_.size()); }
  // The year of a chosen column and its mark: '1' for a Sent column, '2'
  // for a Received one. False for an index outside the chosen columns.
  bool GetColumn(int index, int& year, char& mark) const;
  // The same for a column's caption text.
  static void ParseColumn(const std::string& caption, int& year, char& mark);
  wxListBox* GetList() const { return list_; }

 private:
  void SelectAll(bool select);
  void OnOK(wxCommandEvent& event);

  int mark_;
  wxListBox* list_;
  std::vector<std::string> columns_;  // the chosen captions, Windows-1252
};

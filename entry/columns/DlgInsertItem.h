#pragma once

#include <wx/dialog.h>

class CColPropPage;
class wxListBox;
class wxMenu;

// "Insert Item": the fields of the column menu of a page's set (the address
// fields, or the Card Tracker's year columns), in menu order. OK inserts
// the chosen ones into the page's list after its caret item, unless the
// list would then hold more than the page's maximum (message 61400, and
// the dialog stays open). A double click is OK.
class CDlgInsertItem : public wxDialog {
 public:
  static constexpr int kId = 622;
  static constexpr int kIdList = 1696;
  static constexpr int kIdSelectAll = 1690;
  static constexpr int kIdDeselectAll = 4;
  // The framework's Help button.
  static constexpr int kIdHelp = wxID_HELP;
  // The longest item text taken from a menu.
  static constexpr size_t kTextMax = 100;

  CDlgInsertItem(wxWindow* parent, CColPropPage& page);

  wxListBox* GetList() const { return list_; }

 private:
  // Every item of the menu and its submenus that shows a field.
  void AddMenuFields(const wxMenu& menu);
  void SelectAll(bool select);
  void OnOK(wxCommandEvent& event);

  CColPropPage& page_;
  wxListBox* list_;
};

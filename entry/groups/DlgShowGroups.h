#pragma once

#include <wx/dialog.h>

#include "core/store/KelvorDocData.h"

class CABDatabase;
class CGroupTickList;
class wxCheckBox;
class wxFont;

// "Show Groups": which groups the list shows. Takes the book's group filter
// and, after OK, gives it back changed: a ticked group is shown, and all are
// shown exactly when every listed group is ticked; unnamed groups keep their
// flags.
class CDlgShowGroups : public wxDialog {
 public:
  static constexpr int kId = 135;
  static constexpr int kIdList = 1088;
  static constexpr int kIdMarkAll = 1117;
  static constexpr int kIdClearAll = 1027;
  static constexpr int kIdHelp = 1089;
  static constexpr int kIdNoGroup = 1118;

  CDlgShowGroups(wxWindow* parent, CABDatabase& db, const GroupFilter& filter, const wxFont* listFont);

  int ShowModal() override;
  const GroupFilter& GetFilter() const { return filter_; }
  CGroupTickList* GetList() const { return list_; }

 private:
  void OnOK(wxCommandEvent& event);

  CABDatabase& db_;
  GroupFilter filter_;
  CGroupTickList* list_;
  wxCheckBox* noGroup_;
};

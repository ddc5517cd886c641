#pragma once

#include <wx/dialog.h>

#include "entry/groups/GroupMarks.h"

class CABDatabase;
class CGroupTickList;
class wxFont;

// "Assign Groups": the memberships of the selected records are folded in
// first (SetGroupMark for every group and record); the list ticks the groups
// all of them belong to. After OK, GetGroupMark tells per group whether the
// selected records' memberships change and to what.
class CDlgAssignGroups : public wxDialog {
 public:
  static constexpr int kId = 123;
  static constexpr int kIdList = 1073;
  static constexpr int kIdMarkAll = 1116;
  static constexpr int kIdClearAll = 7;
  static constexpr int kIdSetup = 1074;
  static constexpr int kIdHelp = 907;

  // listFont: the program's list font (not owned; null for the default).
  CDlgAssignGroups(wxWindow* parent, CABDatabase& db, const wxFont* listFont);

  void SetGroupMark(int group, bool member) { marks_.Fold(group, member); }
  int ShowModal() override;
  // True when OK changed any membership.
  bool GetResult() const { return changed_; }
  // True when the group's memberships must change; member: to what.
  bool GetGroupMark(int group, bool& member) const { return marks_.Result(group, member); }

  CGroupTickList* GetList() const { return list_; }
  void OnSetup();

 private:
  void FillList();
  void OnOK(wxCommandEvent& event);

  CABDatabase& db_;
  CGroupTickList* list_;
  CGroupMarks marks_;
  bool changed_ = false;
};

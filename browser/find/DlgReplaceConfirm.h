#pragma once

#include <wx/dialog.h>

class CKelvorDocData;
class CReplaceConfirmList;
class CReplaceEngine;
class CReplaceMatchList;

// "Replace": the pending replacements of a pass, each ticked; the rows the
// user unticks are marked skipped in the match list when he confirms.
class CDlgReplaceConfirm : public wxDialog {
 public:
  static constexpr int kId = 126;
  static constexpr int kIdKind = 1624;
  static constexpr int kIdSearchText = 1625;
  static constexpr int kIdCount = 1626;
  static constexpr int kIdList = 1007;
  static constexpr int kIdSelectAll = 691;
  static constexpr int kIdClearAll = 4;

  CDlgReplaceConfirm(wxWindow* parent, CKelvorDocData& document, CReplaceEngine& engine, CReplaceMatchList& matches);

  // Shows the dialog; true unless cancelled.
  bool Ask();
  CReplaceConfirmList* GetList() const { return list_; }

 private:
  void SetAll(int state);
  void OnOK(wxCommandEvent& event);

  CReplaceMatchList& matches_;
  CReplaceConfirmList* list_;
};

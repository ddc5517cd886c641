#pragma once

#include <wx/dialog.h>

#include "core/services/HelpIds.h"
#include "exchange/io/ExportFieldChoice.h"

class CKelvorDocData;
class CCheckMarkListBox;
class wxButton;
class wxRadioButton;

// The Export Options dialog: Standard Export (every field) or the fields
// ticked in the check-mark list, one row per exchanged field. OK stores the choice in
// "ab6.cfg"; it refuses Select Fields with no field selected.
class CDlgExportOptions : public wxDialog {
 public:
  static constexpr int kIdDialog = 106;
  static constexpr int kIdStandard = 1035;
  static constexpr int kIdSelect = 1036;
  static constexpr int kIdFields = 1038;
  static constexpr int kIdMarkAll = 1116;
  static constexpr int kIdClearAll = 7;
  static constexpr int kIdHelp = 1001;
  static constexpr int kHelpContext = kHelpExportOptions;

  CDlgExportOptions(wxWindow* parent, CKelvorDocData& document);

  // Valid after OK.
  const ExportFieldChoice& GetChoice() const { return choice_; }

 private:
  void CreateControls();
  void FillList();
  void EnableList();
  void MarkAll(bool on);
  void OnOK(wxCommandEvent& event);

  CKelvorDocData& document_;
  ExportFieldChoice choice_;
  wxRadioButton* standard_ = nullptr;
  wxRadioButton* select_ = nullptr;
  CCheckMarkListBox* fields_ = nullptr;
  wxButton* markAll_ = nullptr;
  wxButton* clearAll_ = nullptr;
};

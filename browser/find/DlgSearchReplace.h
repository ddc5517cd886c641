#pragma once

#include <wx/dialog.h>

#include <string>

class CHistoryComboBox;
class CKelvorDocData;
class CPersistCheckBox;
class CPersistSelComboBox;
class CReplaceEngine;
class wxRadioButton;
struct ReplaceRequest;

// "Search and Replace": a search condition (kind of field and text), a
// replacement (kind of field, text to replace, replacement), the scope and
// whether case matters and each replacement is confirmed. "Begin" replaces
// across the book, directly or after the tick list of matches; the dialog
// closes when something was replaced and stays open for another try when
// nothing was. Every control keeps its setting in the profile.
class CDlgSearchReplace : public wxDialog {
 public:
  static constexpr int kId = 14073;
  static constexpr int kIdSearchKind = 1005;
  static constexpr int kIdSearchText = 1001;
  static constexpr int kIdReplaceKind = 1004;
  static constexpr int kIdFindText = 1002;
  static constexpr int kIdReplacement = 1006;
  static constexpr int kIdConfirm = 1051;
  static constexpr int kIdMatchCase = 1743;
  static constexpr int kIdAll = 1003;
  static constexpr int kIdOnlyShown = 1000;

  // The views follow the records a pass changes as the book announces them.
  CDlgSearchReplace(wxWindow* parent, CKelvorDocData& document);
  ~CDlgSearchReplace() override;

 private:
  struct RadioSetting;
  void BuildControls(wxSizer* grid);
  void BuildOptions(wxSizer* column);
  void OnBegin(wxCommandEvent& event);
  // The request the controls make; false (with the parser's message and
  // the focus on the text) when a date text is no date.
  bool ReadRequest(ReplaceRequest& request);
  bool ReadDate(CHistoryComboBox* box, std::string& text);
  // Runs the pass; true when the dialog is to close.
  bool Replace(CReplaceEngine& engine, bool confirm);
  bool Report(int replaced);
  void LoadRadios();
  void SaveRadios();

  CKelvorDocData& document_;
  CPersistSelComboBox* searchKind_;
  CHistoryComboBox* searchText_;
  CPersistSelComboBox* replaceKind_;
  CHistoryComboBox* findText_;
  CHistoryComboBox* replacement_;
  CPersistCheckBox* confirm_;
  CPersistCheckBox* matchCase_;
  wxRadioButton* all_;
  wxRadioButton* onlyShown_;
};

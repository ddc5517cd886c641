#pragma once

#include <wx/dialog.h>

#include "browser/search/SelectSettings.h"

class CKelvorDocData;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;

// "Select": a text, one field and a scope; the caller selects the addresses
// whose field holds the text. Without a document the dialog does not open.
class CDlgSelect : public wxDialog {
 public:
  static constexpr int kId = 908;
  static constexpr int kIdOnlyShown = 1115;
  static constexpr int kIdAll = 1116;
  static constexpr int kIdField = 1114;
  static constexpr int kIdText = 1119;

  explicit CDlgSelect(wxWindow* parent);

  void SetSettings(SelectSettings* settings) { settings_ = settings; }
  void SetDocument(CKelvorDocData* document) { document_ = document; }
  // wxID_CANCEL at once without settings or a document.
  int ShowModal() override;

 private:
  void Fill();
  void OnOK(wxCommandEvent& event);

  SelectSettings* settings_ = nullptr;
  CKelvorDocData* document_ = nullptr;
  wxTextCtrl* text_;
  wxChoice* field_;
  wxRadioButton* onlyShown_;
  wxRadioButton* all_;
};

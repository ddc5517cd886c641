#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

// "Column Width": the width of one template column, typed in inches or, with
// "Metric Display" on, in millimetres, within the bounds of CABGridUnits.
class CDlgColumnWidth : public wxDialog {
 public:
  CDlgColumnWidth(wxWindow* parent, bool metric);

  // The width shown when the dialog opens, and the one taken on OK.
  void SetWidth(double width);
  double GetWidth() const { return width_; }

  // Takes a typed text: true, with the width set, when it is a number within
  // the bounds; otherwise the bounds' message and the edit keeps the focus
  // with its text selected.
  bool Accept(const wxString& text);

 private:
  void OnOK(wxCommandEvent& event);

  bool metric_;
  double width_ = 1.5;
  wxTextCtrl* edit_;
};

#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

// "Dialing Properties": where the user dials from (DialLocation): country
// and area code, the prefixes for an outside line and for long distance,
// and the toll list. OK stores them.
class CDlgDialingProperties : public wxDialog {
 public:
  static constexpr int kId = 141;
  static constexpr int kIdCountry = 1411;
  static constexpr int kIdArea = 1412;
  static constexpr int kIdOutsideLine = 1413;
  static constexpr int kIdLongDistance = 1414;
  static constexpr int kIdTollList = 1415;

  explicit CDlgDialingProperties(wxWindow* parent);

 private:
  wxTextCtrl* AddField(wxSizer* grid, int id, const char* label, size_t longest);
  void OnOk();
};

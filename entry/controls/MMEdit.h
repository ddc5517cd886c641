#pragma once

#include <wx/textctrl.h>

// The multi-line notes edit. Enter held down inserts at most 15 line breaks
// (then each further repeat beeps) until a key is released; Tab is not
// inserted but handed to the parent window as a Tab character.
class CMMEdit : public wxTextCtrl {
 public:
  static constexpr int kMostRepeatedEnters = 15;

  CMMEdit(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

  int GetEnterCount() const { return enterCount_; }

 private:
  void OnChar(wxKeyEvent& event);
  void OnKeyUp(wxKeyEvent& event);

  int enterCount_ = 0;
};

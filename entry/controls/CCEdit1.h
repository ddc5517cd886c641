#pragma once

#include <wx/textctrl.h>

#include <cstdint>

// Rewrite an edit's text in place: the telephone form, or the program's date
// form when the text parses as a date in the user's short-date order (else
// the text stays as typed). Other controls use them too.
void FormatPhoneText(wxTextEntry& window);
void FormatDateText(wxTextEntry& window);

// An edit that rewrites its text as a telephone number or a date when it
// loses the focus. Made in two steps: construct, then Attach.
class CCCEdit1 : public wxTextCtrl {
 public:
  enum Mode : int32_t {
    kModeNone = 0,
    kModePhone = 1,
    kModeDate = 2,
  };

  CCCEdit1() = default;
  // Makes the edit as the parent's item of that id.
  bool Attach(wxWindowID id, wxWindow* parent, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0);

  void SetPhoneMode() { mode_ = kModePhone; }
  void SetDateMode() { mode_ = kModeDate; }
  Mode GetMode() const { return mode_; }
  // Rewrites the text by the mode; nothing in mode none.
  void Reformat();

 private:
  void OnKillFocus(wxFocusEvent& event);

  Mode mode_ = kModeNone;
};

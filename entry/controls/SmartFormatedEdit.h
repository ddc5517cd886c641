#pragma once

#include "entry/controls/SmartEdit.h"

// A completing edit that also rewrites its text when it loses the focus, by
// its format kind.
class CSmartFormatedEdit : public CSmartEdit {
 public:
  enum Format {
    kFormatNone,   // left as typed
    kFormatPhone,  // the utilities' telephone form
    kFormatDate,   // a date in the user's short-date order, in the program's date form
    kFormatCode,   // a two-letter text in upper case
    kFormatZip,    // nine digits as ZIP+4
  };

  CSmartFormatedEdit(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

  void SetFormat(Format format) { format_ = format; }
  Format GetFormat() const { return format_; }

  // Rewrites the text by the format kind; a text that does not fit the kind
  // stays as typed. The pages also call it before they save.
  void Reformat();

 private:
  void OnKillFocus(wxFocusEvent& event);

  Format format_ = kFormatNone;
};

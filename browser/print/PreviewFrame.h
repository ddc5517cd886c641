#pragma once

#include <wx/print.h>

// The preview window. Besides its buttons, the keys turn its pages: Page
// Down and Page Up to the next and the previous page, Home and End to the
// first and the last (except in the page number's field, where Home and End
// move the caret).
class CPreviewFrame : public wxPreviewFrame {
 public:
  CPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent, const wxString& title, const wxSize& size);

 private:
  void OnPageKey(wxKeyEvent& event);
};

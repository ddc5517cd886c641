/*
 * Puts an edit's text into the form of its chosen kind, either when the focus leaves it or when a
 * caller asks; both ways go through Reformat.
 */
#include "entry/controls/SmartFormatedEdit.h"

#include "entry/lists/FieldTextFormat.h"

CSmartFormatedEdit::CSmartFormatedEdit(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                                       const wxSize& size, long style)
    : CSmartEdit(parent, id, value, pos, size, style) {
  Bind(wxEVT_KILL_FOCUS, &CSmartFormatedEdit::OnKillFocus, this);
}

void CSmartFormatedEdit::Reformat() {
  const std::string text = GetText1252();
  std::string result = text;
  switch (format_) {
    case kFormatPhone:
      result = FieldTextFormat::Phone(text);
      break;
    case kFormatDate:
      result = FieldTextFormat::Date(text);
      break;
    case kFormatCode:
      result = FieldTextFormat::Code(text);
      break;
    case kFormatZip:
      result = FieldTextFormat::Zip(text);
      break;
    case kFormatNone:
      break;
  }
  // Text already in its form is not written back, so leaving such a field sets nothing.
  if (result != text) SetText1252(result);
}

void CSmartFormatedEdit::OnKillFocus(wxFocusEvent& event) {
  // wxWidgets needs focus events skipped so that the native control can finish its own handling.
  event.Skip();
  Reformat();
}

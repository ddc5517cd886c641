/*
 * Reformats an edit's text as a phone number or date when the focus leaves it. The text goes to
 * Windows-1252 for the formatter and back to UTF-8 for the control. The mode picks the formatter,
 * and the two free functions do the same for other text entries.
 */
#include "entry/controls/CCEdit1.h"

#include "core/record/Cp1252.h"
#include "entry/lists/FieldTextFormat.h"

namespace {

using Rewrite = std::string (*)(const std::string&);

// The window's text (Windows-1252) rewritten and set back when it changed.
void RewriteText(wxTextEntry& window, Rewrite rewrite) {
  const std::string text = Cp1252::FromUtf8(window.GetValue().utf8_string());
  const std::string result = rewrite(text);
  // ChangeValue, unlike SetValue, sends no text event, so a rewrite doesn't look like typing to
  // handlers.
  if (result != text) window.ChangeValue(wxString::FromUTF8(Cp1252::ToUtf8(result)));
}

}  // namespace

void FormatPhoneText(wxTextEntry& window) { RewriteText(window, FieldTextFormat::Phone); }

void FormatDateText(wxTextEntry& window) { RewriteText(window, FieldTextFormat::Date); }

bool CCCEdit1::Attach(wxWindowID id, wxWindow* parent, const wxPoint& pos, const wxSize& size, long style) {
  if (!Create(parent, id, wxEmptyString, pos, size, style)) return false;
  Bind(wxEVT_KILL_FOCUS, &CCCEdit1::OnKillFocus, this);
  return true;
}

void CCCEdit1::Reformat() {
  switch (mode_) {
    case kModePhone:
      FormatPhoneText(*this);
      break;
    case kModeDate:
      FormatDateText(*this);
      break;
    case kModeNone:
      break;
  }
}

void CCCEdit1::OnKillFocus(wxFocusEvent& event) {
  // The native control needs this event for its own focus handling.
  event.Skip();
  Reformat();
}

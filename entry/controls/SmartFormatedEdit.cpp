#include "entry/controls/SmartFormatedEdit.h"

#include <cstdint>
#include <string>

#include "core/services/ABUtility.h"
#include "core/record/TextCompare.h"

namespace {

// Telephone numbers and ZIP codes are rewritten in a buffer of this size:
// at most 99 characters and the terminator.
constexpr size_t kFormatBuffer = 100;

using Rewrite = void (*)(char*, size_t);

// The text with its first 99 characters rewritten (any further characters
// follow unchanged); the text as it is when the rewriting changes nothing.
std::string Rewritten(const std::string& text, Rewrite rewrite) {
  char buffer[kFormatBuffer] = {};
  const size_t head = text.copy(buffer, kFormatBuffer - 1);
  rewrite(buffer, sizeof buffer);
  return text.compare(0, head, buffer) == 0 ? text : buffer + text.substr(head);
}

// A two-letter code in upper case; other texts as they are.
std::string CodeText(std::string text) {
  if (text.size() == 2)
    for (char& c : text) c = static_cast<char>(ToUpper1252(static_cast<unsigned char>(c)));
  return text;
}

// The date in the program's date form, or the text as typed when it is no
// date.
std::string DateText(const std::string& text) {
  uint8_t day = 0, month = 0;
  int16_t year = 0;
  std::string formatted;
  if (theUtility.ParseDate(text.c_str(), day, month, year, false) && theUtility.FormatDate(formatted, day, month, year))
    return formatted;
  return text;
}

}  // namespace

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
      result = Rewritten(text, CABUtility::FormatPhone);
      break;
    case kFormatDate:
      result = DateText(text);
      break;
    case kFormatCode:
      result = CodeText(text);
      break;
    case kFormatZip:
      result = Rewritten(text, CABUtility::FormatZip);
      break;
    case kFormatNone:
      break;
  }
  if (result != text) SetText1252(result);
}

void CSmartFormatedEdit::OnKillFocus(wxFocusEvent& event) {
  event.Skip();
  Reformat();
}

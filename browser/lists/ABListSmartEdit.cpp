/*
 * Sets up an edit box for one field of the row being edited: the field's value type picks the
 * reformatting, text events set the changed flag, and PreviewKey hands keys to the row editor.
 */
#include "browser/lists/ABListSmartEdit.h"

#include "browser/lists/ABListEditor.h"
#include "core/record/Cp1252.h"
#include "core/record/FieldTable.h"

namespace {

CSmartFormatedEdit::Format FormatOf(int valueType) {
  switch (valueType) {
    case kValuePhone:
      return CSmartFormatedEdit::kFormatPhone;
    case kValueDate:
      return CSmartFormatedEdit::kFormatDate;
    case kValueState:
      return CSmartFormatedEdit::kFormatCode;
    case kValueZip:
      return CSmartFormatedEdit::kFormatZip;
    default:
      return CSmartFormatedEdit::kFormatNone;
  }
}

}  // namespace

CABListSmartEdit::CABListSmartEdit(wxWindow* list, CABListEditor& editor, int fieldId, const wxRect& rect, long style)
    : CSmartFormatedEdit(list, wxID_ANY, wxEmptyString, rect.GetPosition(), rect.GetSize(), style),
      editor_(editor),
      field_(fieldId),
      valueType_(GetFieldInfo(fieldId) ? GetFieldInfo(fieldId)->valueType : kValueText) {
  // A field id without a table entry counts as kValueText, which gets no reformatting.
  SetFormat(FormatOf(valueType_));
  Bind(wxEVT_TEXT, [this](wxCommandEvent&) { changed_ = true; });
  // The selection goes when the focus leaves the box.
  Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    SetInsertionPointEnd();
  });
}

void CABListSmartEdit::ShowText(const std::string& text) {
  // ChangeValue sends no wxEVT_TEXT, unlike SetValue, so the handler bound in the constructor
  // stays quiet; the flag is then cleared of any earlier typing.
  ChangeValue(wxString::FromUTF8(Cp1252::ToUtf8(text)));
  changed_ = false;
}

bool CABListSmartEdit::PreviewKey(wxKeyEvent& event) { return editor_.OnControlKey(event, this); }

/*
 * Converts between the control's Unicode text and the field's Windows-1252 bytes; strnlen keeps
 * loading inside a field that has no terminating zero, and ChangeValue fills the control without
 * sending a text event.
 */
#include "entry/sheet/DDXFieldText.h"

#include <wx/textctrl.h>

#include <cstring>
#include <string>

#include "core/record/Cp1252.h"
#include "core/record/FieldTable.h"

bool DDX_FieldText(bool save, wxWindow* parent, int controlId, char* field, size_t width) {
  auto* edit = dynamic_cast<wxTextCtrl*>(parent ? parent->FindWindow(controlId) : nullptr);
  if (!edit || !field || width == 0) return false;
  if (save) {
    StoreFieldText(field, width, Cp1252::FromUtf8(edit->GetValue().utf8_string()).c_str());
  } else {
    edit->ChangeValue(wxString::FromUTF8(Cp1252::ToUtf8(std::string(field, strnlen(field, width)))));
  }
  return true;
}

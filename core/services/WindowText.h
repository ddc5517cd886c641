#pragma once

#include <wx/string.h>

#include <string>

#include "core/record/Cp1252.h"
#include "core/services/TableText.h"

// The books and the string table hold Windows-1252 text; the windows show
// and give back Unicode. These two convert between them.
inline wxString WindowText(const std::string& text) { return wxString::FromUTF8(Cp1252::ToUtf8(text)); }
inline std::string BookText(const wxString& text) { return Cp1252::FromUtf8(text.utf8_string()); }
// A string-table text as the windows show it.
inline wxString WindowTableText(int stringId) { return WindowText(TableText(stringId)); }

#pragma once

#include <wx/string.h>

#include <string>

// Texts of the import and export windows: record and string-table texts are
// Windows-1252, the windows speak wx strings.
class CExchangeDialogText {
 public:
  static wxString ToWx(const std::string& text1252);
  static std::string From(const wxString& text);
  // A string-table text as a wx string (empty when the table lacks it).
  static wxString Table(int stringId);
  // A string-table filter ("text | pattern | ... ||") as wx takes it: the
  // parts trimmed of blanks, empty parts left out.
  static wxString Wildcard(const std::string& filter1252);
};

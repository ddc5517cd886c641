/*
 * Converts between the program's Windows-1252 texts and wxWidgets strings, passing through UTF-8,
 * and prepares file filters for wxFileDialog.
 */
#include "exchange/ui/ExchangeDialogText.h"

#include <sstream>

#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "core/services/TableText.h"

wxString CExchangeDialogText::ToWx(const std::string& text1252) { return wxString::FromUTF8(Cp1252::ToUtf8(text1252)); }

std::string CExchangeDialogText::From(const wxString& text) { return Cp1252::FromUtf8(text.utf8_string()); }

wxString CExchangeDialogText::Table(int stringId) { return ToWx(TableText(stringId)); }

// Trims the parts between the bars and drops empty ones, so "Text | *.txt||" becomes "Text|*.txt".
// wxWidgets expects pairs of description and pattern without a closing bar.
wxString CExchangeDialogText::Wildcard(const std::string& filter1252) {
  std::istringstream parts(filter1252);
  wxString wildcard;
  for (std::string part; std::getline(parts, part, '|');) {
    CABUtility::TrimString(part);
    if (part.empty()) continue;
    if (!wildcard.empty()) wildcard += '|';
    wildcard += ToWx(part);
  }
  return wildcard;
}

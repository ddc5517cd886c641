/*
 * Loads a string-table text, fills its places and shows it, with a fallback box when the text
 * cannot be had.
 */
#include "exchange/io/ExchangeMessages.h"

#include <wx/defs.h>

#include "core/services/ABUtility.h"

std::string CExchangeMessages::Text(int stringId, std::initializer_list<std::string> values) {
  std::string text;
  if (!theUtility.LoadText(stringId, text)) return {};
  size_t from = 0;
  for (const std::string& value : values) {
    // Searching resumes behind the inserted value: "%d of %d" with 5 and 12 becomes "5 of %d",
    // then "5 of 12". Surplus values are dropped.
    const size_t at = text.find('%', from);
    if (at == std::string::npos || at + 1 >= text.size()) break;
    text.replace(at, 2, value);
    from = at + value.size();
  }
  return text;
}

int CExchangeMessages::Show(int stringId, int helpId, std::initializer_list<std::string> values, long style) {
  const std::string text = Text(stringId, values);
  if (text.empty()) {
    theUtility.MessageBoxFailed();
    // Differs from wxYES, so a yes/no question that could not be shown counts as not agreed.
    return wxOK;
  }
  return ShowText(text, helpId, style);
}

int CExchangeMessages::ShowText(const std::string& text, int helpId, long style) {
  return theUtility.MessageBoxText(text, style == 0 ? wxOK : style, helpId);
}

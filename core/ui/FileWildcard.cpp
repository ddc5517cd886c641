/*
 * Splits a dialog wildcard at its bars, rewrites the pattern parts letter by letter and joins them
 * again.
 */
#include "core/ui/FileWildcard.h"

#include <wx/arrstr.h>

namespace {

wxString CaseBlindPattern(const wxString& pattern) {
  wxString result;
  for (const wxUniChar c : pattern) {
    const wxString lower = wxString(c).Lower();
    const wxString upper = wxString(c).Upper();
    // Digits, dots and stars have no second case and pass unchanged.
    if (lower == upper)
      result += c;
    else
      result << '[' << lower << upper << ']';
  }
  return result;
}

}  // namespace

// Parts alternate: description, patterns, description, patterns...
wxString CaseBlindWildcard(const wxString& wildcard) {
  // '\0' turns escaping off, so a backslash stays as written.
  wxArrayString parts = wxSplit(wildcard, '|', '\0');
  for (size_t part = 1; part < parts.size(); part += 2) parts[part] = CaseBlindPattern(parts[part]);
  return wxJoin(parts, '|', '\0');
}

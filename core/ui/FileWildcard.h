#pragma once

#include <wx/string.h>

// Makes the patterns of an open-file dialog's wildcard ("Address Book
// (*.ab2)|*.ab2|All files|*") match names in either letter case, as the
// books' own names come in upper case ("KELVOR.AB2") and GTK compares
// patterns case for case: each letter of a pattern becomes a class of its
// two cases ("*.[aA][bB]2"). The descriptions are left as they are. Meant
// for open dialogs only: a save dialog takes its file extension from the
// pattern.
wxString CaseBlindWildcard(const wxString& wildcard);

/*
 * Loads a file dialog's filter from the string table as UTF-8 text for wx, and gives an empty
 * title while no application object exists.
 */
#include "exchange/backupui/FileDialogText.h"

#include <wx/app.h>

#include <string>

#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"

wxString CFileDialogText::Wildcard(int stringId) {
  std::string filter;
  theUtility.LoadText(stringId, filter);
  while (!filter.empty() && filter.back() == '|') filter.pop_back();
  return wxString::FromUTF8(Cp1252::ToUtf8(filter));
}

wxString CFileDialogText::Title() { return wxTheApp ? wxTheApp->GetAppDisplayName() : wxString(); }

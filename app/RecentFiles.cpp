/*
 * Adds files to the menu list at once and passes newly opened ones to GTK's recent-file manager
 * later, through CallAfter.
 */
#include "app/RecentFiles.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/filename.h>

void CRecentFiles::AddFileToHistory(const wxString& file) {
  wxFileHistoryBase::AddFileToHistory(file);
  // The full path is copied into the deferred call, which runs after file is gone.
  const wxString path = wxFileName(file).GetFullPath();
  if (wxTheApp) wxTheApp->CallAfter([path] { EnterInDesktopList(path); });
}

void CRecentFiles::AddStoredFile(const wxString& file) { wxFileHistoryBase::AddFileToHistory(file); }

void CRecentFiles::EnterInDesktopList(const wxString& file) {
  // Gives null when the path cannot become a URI; the file then stays on the menu list only.
  gchar* uri = g_filename_to_uri(file.fn_str(), nullptr, nullptr);
  if (!uri) return;
  gtk_recent_manager_add_item(gtk_recent_manager_get_default(), uri);
  g_free(uri);
}

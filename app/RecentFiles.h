#pragma once

#include <wx/filehistory.h>

// The recent-file list of the File menu. The toolkit's list also enters every
// file into the desktop's recently-used list, whose first use reads and
// watches that list: tens of milliseconds spent while the user waits for the
// program or a book to appear. Files opened now are entered there once the
// program is idle; files read back from the profile at start-up were entered
// when they were opened and are not entered again.
class CRecentFiles : public wxFileHistory {
 public:
  explicit CRecentFiles(size_t maxFiles) : wxFileHistory(maxFiles) {}

  void AddFileToHistory(const wxString& file) override;
  // Puts a file stored from an earlier run on the menu list only.
  void AddStoredFile(const wxString& file);

 private:
  static void EnterInDesktopList(const wxString& file);
};

#pragma once

// The clipboard's transfer book: copied addresses are written into it and
// its path is put on the clipboard (by the window layer's CABClipboardFormat),
// from where Paste in any window, or in another running copy of the program,
// reads them back.
// The book is "kelvor.CLP" in the program's data folder.
//
// Paste only ever reads this program's own transfer book: a path taken from
// the clipboard is accepted when it names that very file (not a link to it),
// and the file is a book of the engine without a password.

#include <string>

#include "core/store/ABWorkDatabase.h"

class CABClipboardDatabase : public CABWorkDatabase {
 public:
  static constexpr const char* kFileName = "kelvor.CLP";

  // The transfer book's path is set from the program's data folder.
  CABClipboardDatabase();

  // Starts the session; false when it has already started or the engine
  // refuses.
  bool BeginSession();
  // Opens the transfer book, or creates it when it cannot be opened.
  bool OpenOrCreate();
  // True when the transfer book's file existed and was deleted.
  bool DeleteTransferFile();

  // The transfer book's path, as put on the clipboard.
  const std::string& GetTransferPath() const { return m_workPath; }

  // True when path (as taken from the clipboard) names this program's
  // transfer book. Needs the session.
  bool IsOwnTransferBook(const std::string& path);
};

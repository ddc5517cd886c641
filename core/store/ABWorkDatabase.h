#pragma once

// A work book: a small address book of the engine's own format that the
// program keeps for itself beside the user's books, such as the clipboard's
// transfer book or the undo book of an address book. Its session has no group
// or card-list tables, and walks over it see only address records.

#include <string>

#include "core/store/ABDatabase.h"

class CABWorkDatabase : public CABDatabase {
 public:
  // The work book's file.
  const std::string& GetWorkPath() const { return m_workPath; }

  // Walks the book's addresses in name order: the first into the current
  // record, then on (NextIn on the current record) until an address record
  // is current; false at the end of the walk.
  bool FirstAddress();
  bool NextAddress();
  bool Next() override { return NextAddress(); }
  // After a walk step gave false: whether the walk came to the book's end,
  // rather than to a record it could not read.
  bool WalkEnded() const;

 protected:
  bool StartWithoutTables() { return StartSession(false); }
  // Removes the file at path; existed tells whether there was one.
  static bool RemoveFile(const std::string& path, bool& existed);

  std::string m_workPath;
};

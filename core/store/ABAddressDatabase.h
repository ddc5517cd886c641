#pragma once

// The database object of an open address book: the base object with the
// limit of 2,002 addresses per book and the not-found message at open.

#include <string>

#include "core/store/ABDatabase.h"

class CABAddressDatabase : public CABDatabase {
 public:
  // A new book starts with every group on every card list.
  bool CreateFile(const std::string& path) override;
  // Refuses (with a message) a book of more than 2,002 addresses, and tells
  // the user when the file was not found.
  bool OpenFile(const std::string& path, const std::string& password) override;
  // After OpenFile failed: shows the engine's reason (a damaged file, one
  // that is not a book, ...) unless OpenFile has told it already or the user
  // cancelled the password prompt.
  void ReportOpenFailure();
  // Refuses (with a message) an address beyond the 2,002nd.
  bool AddRecord() override;
};

#pragma once

// Whether a file a restore has expanded is an address book: only then does
// it take a book's place. Tests put their own answer in place of the
// engine's.

#include <string>

class IBookFileCheck {
 public:
  virtual ~IBookFileCheck() = default;
  virtual bool IsAddressBook(const std::string& path) const = 0;
};

// The address-book engine's answer: the file opens, read only, as a book of
// the engine's format.
class CEngineBookCheck : public IBookFileCheck {
 public:
  bool IsAddressBook(const std::string& path) const override;
};

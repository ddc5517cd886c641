#pragma once

#include <string>
#include <vector>

// The mailto: address that opens a new message to a list of people in the
// user's mail program. Every character that may not stand in such an
// address as it is (the comma between addresses, "%", "?", "#", "&", ";",
// "=", "/", brackets, quotes, blanks, an "@" inside the local part and every
// character outside ASCII, written as UTF-8) is percent-encoded, so that a
// typed address can neither split into two nor add header fields such as a
// subject or an attachment.
class MailtoAddress {
 public:
  // The address for the e-mail addresses (UTF-8, in this order); blanks
  // around each address are dropped. "mailto:" alone for none.
  static std::string Build(const std::vector<std::string>& addresses);

  // One address, percent-encoded.
  static std::string Encode(const std::string& address);
};

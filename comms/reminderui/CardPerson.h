#pragma once

#include <string>

struct AddrRec;
class CKelvorDocData;

// A person as the card dialogs list people: an address record (not a
// holiday or other kind) that the browser's group filter lets through,
// named by the first of its composed name ("First Name, Last Name"),
// organisation and job title that is not empty (empty when all three are).
class CCardPerson {
 public:
  static bool IsListed(CKelvorDocData& data, const AddrRec& record);
  // nameField: which field gave the name (the job title's when none did).
  static std::string NameOf(CKelvorDocData& data, const AddrRec& record, int* nameField = nullptr);
};

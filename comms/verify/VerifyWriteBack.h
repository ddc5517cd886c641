#pragma once

// Writes verified addresses back into an address book: every entry the
// library matched, in array order, as one transaction (all or none). With
// option 1 only the ZIP code of the entry's address (primary or secondary)
// is set; with any other option its address lines, city, state and ZIP code.
// The name and organisation are never changed, and a text the entry has
// none for never empties the book's field, except line 2: the library
// empties it when the answer's line 1 takes it over.

class CABDatabase;
class CVerifyEntries;
struct AddrRec;
struct VerifyRecord;

class CVerifyWriteBack {
 public:
  // False when an entry is missing or a record could not be read or
  // written; then nothing is written.
  static bool WriteBackVerified(CABDatabase& db, const CVerifyEntries& entries, int option);

 private:
  static void WriteBackRecord(AddrRec& rec, const VerifyRecord& entry, int option);
};

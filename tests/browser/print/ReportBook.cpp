/*
 * Writes a small address book whose contents depend only on each record's index, so every run
 * yields the same entries. Make drives the database through one session and one batch, and Fill
 * sets the fields of the blanked record before it is added. A step that reports failure ends the
 * work with an exception naming that step.
 */
#include "tests/browser/print/ReportBook.h"

#include <cstdio>
#include <iterator>
#include <stdexcept>

#include "core/record/FieldIds.h"
#include "core/store/ABAddressDatabase.h"

namespace {

// Added out of name order; four names for each of ten letters.
const char* const kLastNames[] = {
    "Morgan",  "Baker",    "Turner",  "Hughes",  "Carter",  "Edwards", "Foster",  "Palmer",  "Reed",    "Wallace",
    "Bennett", "Cooper",   "Ellis",   "Fisher",  "Harper",  "Mitchell", "Porter", "Russell", "Taylor",  "Walsh",
    "Barnes",  "Collins",  "Evans",   "Fleming", "Holmes",  "Murray",  "Price",   "Robinson", "Thornton", "Webb",
    "Brooks",  "Crawford", "Emerson", "Ford",    "Howard",  "Mason",   "Parker",  "Riley",   "Tucker",  "Warren"};
// These lists have 8, 5 and 6 entries and are cycled by remainder, so no combination of the three
// recurs within 120 records.
const char* const kFirstNames[] = {"Alice", "Brian", "Clara", "David", "Emma", "Frank", "Grace", "Henry"};
const char* const kStreets[] = {"Maple Avenue", "Church Street", "Mill Lane", "Harbor Road", "Orchard Way"};
struct Town {
  const char* city;
  const char* state;
  const char* zip;
};
const Town kTowns[] = {{"Albany", "NY", "12207"}, {"Madison", "WI", "53703"}, {"Raleigh", "NC", "27601"},
                       {"Boise", "ID", "83702"},  {"Salem", "OR", "97301"},   {"Tucson", "AZ", "85701"}};

void Require(bool done, const char* step) {
  if (!done) throw std::runtime_error(std::string("report book: ") + step + " failed");
}

// Record 13 becomes Frank Fisher, 103 Harbor Road, Madison, WI 53703, with the phone (214)
// 555-1481.
void Fill(CABDatabase& db, int n) {
  char text[64];
  // Unlike the other lists, this one is indexed without a remainder, so n must stay below its 40
  // entries; raising kRecords needs more names here.
  db.SetField(kFieldLastName, kLastNames[n]);
  db.SetField(kFieldFirstName, kFirstNames[n % std::size(kFirstNames)]);
  std::snprintf(text, sizeof text, "%d %s", 12 + 7 * n, kStreets[n % std::size(kStreets)]);
  db.SetField(kFieldAddressLine1, text);
  const Town& town = kTowns[n % std::size(kTowns)];
  db.SetField(kFieldCity, town.city);
  db.SetField(kFieldState, town.state);
  db.SetField(kFieldZip, town.zip);
  std::snprintf(text, sizeof text, "(%03d) 555-%04d", 201 + n, 1000 + 37 * n);
  db.SetField(kFieldWorkPhone, text);
}

}  // namespace

const std::vector<std::string>& ReportBook::LastNames() {
  // Built on the first call and shared afterwards; a caller wanting another order sorts a copy.
  static const std::vector<std::string> names(std::begin(kLastNames), std::end(kLastNames));
  return names;
}

void ReportBook::Make(const std::string& path) {
  CABAddressDatabase db;
  Require(db.StartSession(true), "starting the session");
  Require(db.CreateFile(path), "creating the book");
  Require(db.WriteCardLists(), "writing the card lists");
  Require(db.BeginBatch(), "beginning the batch");
  for (int n = 0; n < kRecords; ++n) {
    Require(db.BlankRecord(), "blanking a record");
    Fill(db, n);
    Require(db.AddRecord(), "adding an address");
  }
  Require(db.CommitBatch(), "committing the batch");
  Require(db.CloseFile(), "closing the book");
}

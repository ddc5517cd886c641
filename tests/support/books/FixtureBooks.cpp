/*
 * Builds an address book through CABAddressDatabase and hands out copies of it. The field values
 * come from the address's number alone, with no clock or random source, so a rebuilt book has the
 * same content. CopyFullBookTo gives the cache MakeFullBook as the maker; that runs the database
 * steps in a fixed order, and Require ends it with an exception at the first one refused.
 */
#include "tests/support/books/FixtureBooks.h"

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "core/store/ABAddressDatabase.h"
#include "tests/support/FixtureBookCache.h"

namespace {

// The fields the book fills.

// Bump whenever the book's content changes, so that cached copies are made again.
constexpr const char* kCacheName = "FixtureFull-v2.AB2";
// Prime to 2002: n * 7919 % 2002 gives every number once, out of order.
constexpr int kShuffle = 7919;

// Cycles of different lengths, so that their combinations vary.
constexpr std::string_view kFirstNames[] = {
    "Ada",    "Alan",   "Alice", "Anna",  "Ben",     "Carla", "Chris", "Clara", "Daniel", "Dora",
    "Edgar",  "Elena",  "Frank", "Greta", "Hannah",  "Hugo",  "Ines",  "Ivan",  "Julia",  "Karl",
    "Laura",  "Leon",   "Maria", "Mark",  "Nina",    "Oscar", "Paula", "Peter", "Rosa",   "Sam",
    "Sophie", "Thomas", "Ute",   "Vera",  "William", "Yara",  "Zoe"};  // 37
constexpr std::string_view kOrganizations[] = {
    "Acme Tools",       "Baker & Sons",        "Blue River Bank",   "Cedar Health",       "Delta Freight",
    "Evergreen Press",  "Fairview School",     "Granite Insurance", "Harbor Marine",      "Iris Florists",
    "Juniper Software", "Keystone Builders",   "Lakeside Clinic",   "Maple Bakery",       "Northwind Travel",
    "Oakwood Furniture", "Pinecrest Realty",   "Quarry Stoneworks", "Redwood Law Office", "Summit Outfitters",
    "Tidewater Foods",  "Union Electric",      "Valley Veterinary", "Willow Dental",      "Aspen Consulting",
    "Birch Accounting", "Copper Kettle Cafe",  "Dune Solar",        "Elm Street Books",   "Falcon Couriers",
    "Garnet Jewelers"};  // 31
constexpr std::string_view kJobTitles[] = {"Manager", "Engineer",   "Accountant", "Sales Representative",
                                           "Nurse",   "Teacher",    "Designer",   "Office Assistant",
                                           "Owner",   "Consultant", "Technician"};  // 11
constexpr std::string_view kStreets[] = {
    "Main Street",  "Oak Avenue",   "Elm Street",     "Park Road",      "Maple Drive",
    "Cedar Lane",   "Hill Street",  "Lake View Road", "Church Street",  "Mill Lane",
    "River Road",   "Station Road", "High Street",    "Orchard Way",    "Bridge Street",
    "Spring Lane",  "Forest Drive", "Meadow Court",   "Sunset Boulevard"};  // 19
struct Town {
  std::string_view city;
  std::string_view state;
  // Kept as a number, so a leading zero is missing here and comes back with the five-digit format
  // in FillAddress: address 3 is in Boston and gets 2108 + 3, written 02111.
  int zip;
};
// A town and organization pair comes back after 23 * 31 = 713 numbers: 0, 713 and 1426 are all
// Acme Tools in Albany, and only the last name orders them. Changing the length of either list
// changes this.
constexpr Town kTowns[] = {
    {"Albany", "NY", 12207},      {"Austin", "TX", 73301},     {"Boise", "ID", 83702},    {"Boston", "MA", 2108},
    {"Chicago", "IL", 60601},     {"Denver", "CO", 80202},     {"Des Moines", "IA", 50309}, {"Hartford", "CT", 6103},
    {"Helena", "MT", 59601},      {"Madison", "WI", 53703},    {"Memphis", "TN", 37501},  {"Miami", "FL", 33101},  // ZIP codes: not ids
    {"Nashville", "TN", 37201},   {"Omaha", "NE", 68102},      {"Phoenix", "AZ", 85001},  {"Portland", "OR", 97201},
    {"Raleigh", "NC", 27601},     {"Richmond", "VA", 23219},   {"Sacramento", "CA", 94203}, {"Salem", "OR", 97301},
    {"Santa Fe", "NM", 87501},    {"Seattle", "WA", 98101},    {"Tucson", "AZ", 85701}};  // 23
// Only even numbers get a note, but as 7 is odd they still reach every topic: 0, 2, 4, 6 and 8
// pick entries 0, 2, 4, 6 and 1.
constexpr std::string_view kNoteTopics[] = {"met at the spring trade fair", "old friend from school",
                                            "neighbour at the lake house", "supplier since the move",
                                            "asked for the new catalogue", "plays in the Thursday league",
                                            "referred by a colleague"};  // 7

// Wraps the number round the list: 40 among the 37 first names gives index 3, Anna. The number
// must not be negative, as the cast would make it a huge one.
template <size_t N>
std::string_view Pick(const std::string_view (&values)[N], int number) {
  return values[static_cast<size_t>(number) % N];
}

// Makes a name usable in an e-mail address by dropping spaces and ampersands: "Baker & Sons"
// becomes "bakersons". Only A to Z are lowered.
std::string Lower(std::string_view text) {
  std::string lower;
  for (char c : text)
    if (c != ' ' && c != '&') lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower;
}

// Text beyond 511 characters is cut off. The arguments go to a C variadic function, so strings
// must be passed as c_str().
template <typename... Args>
std::string Format(const char* format, Args... args) {
  char text[512];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

void Require(bool done, const char* step) {
  if (!done) throw std::runtime_error(std::string("fixture book: ") + step + " failed");
}

// Fills the database's current (blank) record with the address of number.
void FillAddress(CABDatabase& db, int number) {
  const std::string first(Pick(kFirstNames, number));
  const std::string organization(Pick(kOrganizations, number));
  const Town& town = kTowns[static_cast<size_t>(number) % std::size(kTowns)];
  // Numbers stay below 2002, so both phone endings fit in four digits: 2001 gets (801) 555-2001 at
  // work and (207) 555-7998 at home.
  const auto set = [&db](int field, const std::string& text) { db.SetField(field, text.c_str()); };
  set(kFieldLastName, FixtureBooks::LastName(number));
  set(kFieldFirstName, first);
  set(kFieldOrganization, organization);
  set(kFieldJobTitle, std::string(Pick(kJobTitles, number)));
  set(kFieldAddressLine1, Format("%d %s", 10 + number % 890, std::string(Pick(kStreets, number)).c_str()));
  set(kFieldCity, std::string(town.city));
  set(kFieldState, std::string(town.state));
  set(kFieldZip, Format("%05d", town.zip + number % 9));
  set(kFieldCountry, "USA");
  set(kFieldWorkPhone, Format("(%03d) 555-%04d", 200 + number % 700, number));
  set(kFieldWorkPhoneExt, Format("%d", 100 + number % 400));
  set(kFieldHomePhone, Format("(%03d) 555-%04d", 200 + (number * 7) % 700, 9999 - number));
  set(kFieldEmail, Lower(first) + "." + Lower(FixtureBooks::LastName(number)) + "@" + Lower(organization) + ".example");
  if (FixtureBooks::HasNote(number)) {
    const std::string note = Format("%s, %s.\r\nCall the office first; ask for %s in %s.", first.c_str(),
                                    std::string(Pick(kNoteTopics, number)).c_str(), first.c_str(),
                                    std::string(town.city).c_str());
    // The note goes straight into the current record instead of through SetField, with the size of
    // that member as its limit.
    StoreFieldText(db.GetCurrent()->note, sizeof db.GetCurrent()->note, note.c_str());
  }
  if (FixtureBooks::InGroup(number)) db.SetGroupMember(FixtureBooks::kGroup, true);
}

}  // namespace

// The leading zeros make text order equal number order, N0009 before N0010, for numbers up to
// 9999.
std::string FixtureBooks::LastName(int number) { return Format("N%04d", number); }

void FixtureBooks::MakeFullBook(const std::string& path) {
  CABAddressDatabase db;
  Require(db.StartSession(true), "starting the session");
  Require(db.CreateFile(path), "creating the book");
  Require(db.WriteCardLists(), "writing the card lists");  // every group on every card list
  Require(db.BeginBatch(), "beginning the batch");  // added as an import adds them
  for (int n = 0; n < kRecords; ++n) {
    // FillAddress sets the note and the group for some numbers only, so it relies on starting from
    // a blank record.
    Require(db.BlankRecord(), "blanking a record");
    // Turns 0, 1, 2 into 0, 1913, 1824. The largest product, 2001 * 7919, is about 15.8 million
    // and fits an int.
    FillAddress(db, n * kShuffle % kRecords);
    Require(db.AddRecord(), "adding an address");
  }
  Require(db.CommitBatch(), "committing the batch");
  Require(db.CloseFile(), "closing the book");
}

void FixtureBooks::CopyFullBookTo(const std::string& path) {
  // No overwrite option is given, so an existing file at path makes this throw; filesystem_error
  // is a std::runtime_error, as the header promises.
  std::filesystem::copy_file(FixtureBookCache::Get(kCacheName, MakeFullBook), path);
}

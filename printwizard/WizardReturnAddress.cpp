/*
 * Moves return-address values between the two kinds of settings record and one options struct,
 * finds a picture to propose, and builds a return text from a book record. The load and store
 * overloads handle the text themselves, because the two records name it differently, and share
 * templates for the graphic. Composing first makes the wanted record current, since the field
 * helpers below it take no record id.
 */
#include "printwizard/WizardReturnAddress.h"

#include <filesystem>
#include <initializer_list>
#include <system_error>
#include <vector>

#include "core/record/FieldIds.h"
#include "core/services/ABUtility.h"
#include "core/store/ABDatabase.h"
#include "core/store/KelvorDocData.h"
#include "platform/Profile.h"
#include "platform/ProgramFolders.h"
#include "printengine/PrintEngine.h"

namespace {

constexpr const char* kGraphicsSection = "Graphics";
constexpr const char* kGraphicsFolderKey = "GraphDirectory";
constexpr const char* kGraphicsFolder = "Graphics";
constexpr const char* kGraphicFile = "images.wmf";
// Where the program's own picture lies among its resources.
constexpr const char* kShippedGraphicsFolder = "graphics";
// A ZIP of two blanks is no ZIP.
constexpr const char* kBlankZip = "  ";

// The fields of one of the record's two addresses.
struct AddressFields {
  int line1, city, state, zip, country;
};
constexpr AddressFields kPrimary{kFieldAddressLine1, kFieldCity, kFieldState, kFieldZip, kFieldCountry};
constexpr AddressFields kSecondary{kFieldSecondAddressLine1, kFieldSecondCity, kFieldSecondState, kFieldSecondZip,
                                   kFieldSecondCountry};

// A read that fails counts as an empty field, whatever it may have left in the text.
std::string Field(CKelvorDocData& book, int field) {
  std::string text;
  return book.GetFieldText(field, text, false, false, false) ? text : std::string();
}

// The first field with more than blanks, without its outer blanks (the name
// with the spouse's of a record without first names begins with a blank).
std::string FirstFilled(CKelvorDocData& book, std::initializer_list<int> fields) {
  // Trimming comes before the test, so a field of blanks alone is passed over and the next one is
  // tried.
  for (int field : fields) {
    std::string text = Field(book, field);
    CABUtility::TrimString(text);
    if (!text.empty()) return text;
  }
  return std::string();
}

// City, state and ZIP on one line: "City, ST  12345".
std::string TownLine(CKelvorDocData& book, const AddressFields& address) {
  std::string line = Field(book, address.city);
  const std::string state = Field(book, address.state);
  // The comma needs both parts: a city alone stays "Dayton", a state alone stays "OH", and both
  // give "Dayton, OH".
  if (!line.empty() && !state.empty()) line += ", ";
  line += state;
  const std::string zip = Field(book, address.zip);
  if (!zip.empty() && zip != kBlankZip) line += "  " + zip;
  return line;
}

// Works for any record with graphicPath and includeGraphic; the caller passes the text and its
// flag, which differ between records.
template <class Fields>
ReturnAddressOptions LoadGraphic(const Fields& f, std::string text, int32_t includeText) {
  return {std::move(text), includeText, f.graphicPath, f.includeGraphic};
}

template <class Fields>
void StoreGraphic(const ReturnAddressOptions& options, Fields& f) {
  f.graphicPath = options.graphicPath;
  f.includeGraphic = options.includeGraphic;
}

}  // namespace

ReturnAddressOptions LoadReturnAddress(const EnvelopeSettingsFields& f) {
  return LoadGraphic(f, f.returnAddress, f.includeReturnAddress);
}

// Label records hold no flag for the text, so it is loaded as included.
ReturnAddressOptions LoadReturnAddress(const LabelSettingsFields& f) { return LoadGraphic(f, f.returnText, 1); }

void StoreReturnAddress(const ReturnAddressOptions& options, EnvelopeSettingsFields& f) {
  f.returnAddress = options.text;
  f.includeReturnAddress = options.includeText;
  StoreGraphic(options, f);
}

void StoreReturnAddress(const ReturnAddressOptions& options, LabelSettingsFields& f) {
  f.returnText = options.text;
  StoreGraphic(options, f);
}

std::string DefaultGraphicPath() {
  std::vector<std::string> folders;
  const std::string named = Profile::Get().GetString(kGraphicsSection, kGraphicsFolderKey, "");
  if (!named.empty()) folders.push_back(named);
  folders.push_back(ProgramFolders::DataDir() + kGraphicsFolder);
  folders.push_back(ProgramFolders::ResourceDir() + kShippedGraphicsFolder);
  // No entry is empty here, which back() needs: the profile's folder is added only when named, and
  // the others end in a literal.
  for (std::string& folder : folders) {
    if (folder.back() != '/') folder += '/';
    // With the error code, a folder that cannot be read counts as having no picture instead of
    // throwing, and the search goes on.
    std::error_code error;
    if (std::filesystem::is_regular_file(folder + kGraphicFile, error)) return folder + kGraphicFile;
  }
  return std::string();
}

std::string ComposeReturnAddress(CKelvorDocData& book, int32_t recordId) {
  CABDatabase* db = book.GetDatabase();
  // The move must succeed before any field is read, because the reads below take the current
  // record.
  if (!db || !db->GotoRecord(recordId) || !db->GetCurrent()) return std::string();
  const AddressFields& address = CPrintEngine::UsePrimaryAddressToday(*db->GetCurrent()) ? kPrimary : kSecondary;
  const std::vector<std::string> lines = {FirstFilled(book, {kFieldNameWithSpouse, kFieldOrganization, kFieldJobTitle}),
                                          Field(book, address.line1), TownLine(book, address),
                                          Field(book, address.country)};
  std::string text;
  for (const std::string& line : lines) {
    // Skipping before the break is added avoids blank lines: "Ann Lee", "", "Dayton, OH", ""
    // becomes two lines with one break.
    if (line.empty()) continue;
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text.substr(0, kComposedReturnTextMax);
}

// The record operations and field-dictionary readers of CABUtility.

#include "core/services/ABUtility.h"

#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "core/record/FieldTable.h"
#include "resources/StringIds.h"

namespace {

// Fields that TrimRecordFields trims: the main part's names, addresses,
// telephones, custom fields and labels, the first event title and the note,
// the number typed in the dial dialog (below), and the extension's fields from
// the e-mail address through the home fax.
constexpr int kTrimmedFields[] = {kFieldLastName,
                                  kFieldFirstName,
                                  kFieldTitle,
                                  kFieldJobTitle,
                                  kFieldOrganization,
                                  kFieldAddressLine1,
                                  kFieldAddressLine2,
                                  kFieldCity,
                                  kFieldState,
                                  kFieldZip,
                                  kFieldCountry,
                                  kFieldWorkPhone,
                                  kFieldWorkPhoneExt,
                                  kFieldHomePhone,
                                  kFieldHomePhoneExt,
                                  kFieldEvent1Title,
                                  kFieldCustomField1,
                                  kFieldCustomField2,
                                  kFieldWorkFax,
                                  kFieldSecondAddressLine1,
                                  kFieldSecondAddressLine2,
                                  kFieldSecondCity,
                                  kFieldSecondState,
                                  kFieldSecondZip,
                                  kFieldSecondCountry,
                                  kFieldSecondPhone,
                                  kFieldSecondPhoneExt,
                                  kFieldCustomField1Label,
                                  kFieldCustomField2Label,
                                  kFieldNote};
// TrimRecordFields walks every id from this one to the last, so the order of the ids matters: an
// id placed between the two is trimmed as well, and one moved outside them no longer is.
constexpr int kFirstTrimmedExtField = kFieldEmail;
constexpr int kLastTrimmedExtField = kFieldHomeFax;

// An address needs at least one of these: last name, first name, job title,
// organization.
constexpr int kNameFields[] = {kFieldLastName, kFieldFirstName, kFieldJobTitle, kFieldOrganization};

// Field ids of the parts of a person's and a spouse's name.
struct NameFields {
  int last;
  int first;
  int middle;
};
constexpr NameFields kOwnName{kFieldLastName, kFieldFirstName, kFieldMiddleInitial};
constexpr NameFields kSpouseName{kFieldSpouseLastName, kFieldSpouseFirstName, kFieldSpouseMiddleInitial};

// Group names of a new book, slots 0 to 10.
constexpr int kDefaultGroupStrings[] = {kStrGroupUtilities,   kStrGroupBusiness,  kStrGroupContacts,   kStrGroupFriends,
                                        kStrGroupFamily,      kStrGroupMailOrder, kStrGroupMedical,    kStrGroupRepair,
                                        kStrGroupRestaurants, kStrGroupTravel,    kStrGroupHolidayCard};
// "Card List #1" to "Card List #10".
constexpr int kCardListNameStrings[kCardListCount] = {kStrCardList1, kStrCardList2, kStrCardList3, kStrCardList4,
                                                      kStrCardList5, kStrCardList6, kStrCardList7, kStrCardList8,
                                                      kStrCardList9, kStrCardList10};

// Trailing, then leading blanks off a field; a field left unterminated by a
// damaged record is first cut to its width minus 1.
void TrimField(char* field, size_t width) {
  // The terminator must be in place before TrimBlanks looks for the end of the text, or it could
  // run on into the next field. The width must be at least 1, because width - 1 would wrap at 0.
  field[width - 1] = '\0';
  CABUtility::TrimBlanks(field);
}

void TrimFieldById(AddrRec* rec, int fieldId) {
  // A field whose bytes can't be had is passed over, so callers can go through a list of ids
  // without testing each one.
  if (char* bytes = GetFieldBytes(rec, fieldId)) TrimField(bytes, GetFieldPlace(fieldId).width);
}

// Joins the three name parts with blanks and commas only where parts meet. With last name Smith,
// first name Ann and middle initial B, the last-first order gives "Smith, Ann B" and the other
// order "Ann B Smith"; a last name alone gives "Smith" in both. The name is built in a string of
// its own and stored in one step at the end.
void ComposeName(const AddrRec* rec, const NameFields& fields, bool lastFirst, char* output, size_t size) {
  const std::string_view last = GetFieldText(rec, fields.last);
  const std::string_view first = GetFieldText(rec, fields.first);
  const std::string_view middle = GetFieldText(rec, fields.middle);
  std::string name;
  if (lastFirst) {
    if (!last.empty()) {
      name = last;
      if (!first.empty() || !middle.empty()) name += ", ";
    }
    name += first;
    if (!middle.empty()) (name += ' ') += middle;
  } else {
    // A middle initial without a first name is not shown in this order.
    if (!first.empty()) {
      name = first;
      if (!last.empty() || !middle.empty()) name += ' ';
      if (!middle.empty()) (name += middle) += ' ';
    }
    name += last;
  }
  StoreFieldText(output, size, name.c_str());
}

}  // namespace

// ---- Record operations -------------------------------------------------------

void CABUtility::ClearRecord(AddrRec* rec) {
  if (!rec) return;
  // Only the AddrRecImage part is cleared. The ext pointer is not in it, so the record keeps its
  // extension, whose contents are cleared separately on the next line.
  std::memset(static_cast<AddrRecImage*>(rec), 0, sizeof(AddrRecImage));
  if (rec->ext) std::memset(rec->ext, 0, sizeof(AddrRecExt));
}

void CABUtility::CopyRecordParts(AddrRec* target, const AddrRec* source) {
  // A record copied onto itself is left alone, since memcpy must not be given overlapping memory;
  // the ext pointers are compared below for the same reason.
  if (!target || !source || target == source) return;
  std::memcpy(static_cast<AddrRecImage*>(target), static_cast<const AddrRecImage*>(source), sizeof(AddrRecImage));
  // The contents are copied, not the pointer, so each record keeps its own extension. When either
  // record has none, the target's extension stays as it was.
  if (target->ext && source->ext && target->ext != source->ext)
    std::memcpy(target->ext, source->ext, sizeof(AddrRecExt));
}

void CABUtility::TrimRecordFields(AddrRec* rec) {
  if (!rec) return;
  for (int id : kTrimmedFields) TrimFieldById(rec, id);
  // The dialed number is trimmed straight from its member, with the array's own size as the width,
  // rather than through a field id.
  TrimField(rec->dialNumber, sizeof rec->dialNumber);
  for (int id = kFirstTrimmedExtField; id <= kLastTrimmedExtField; ++id) TrimFieldById(rec, id);
}

// Trims the name fields in the record as it tests them, so a field of blanks counts as empty. The
// loop doesn't stop at the first name found, so all of kNameFields is trimmed whatever the result.
bool CABUtility::RecordHasName(AddrRec* rec) {
  bool hasName = false;
  for (int id : kNameFields) {
    TrimFieldById(rec, id);
    if (!GetFieldText(rec, id).empty()) hasName = true;
  }
  return hasName;
}

// Takes the name order from the SetLastFirst setting, while FormatOwnName and FormatSpouseName are
// given it by the caller.
void CABUtility::FormatPersonName(const AddrRec* rec, char* output, size_t size, bool spouse) const {
  ComposeName(rec, spouse ? kSpouseName : kOwnName, GetLastFirst(), output, size);
}

void CABUtility::FormatOwnName(const AddrRec* rec, bool lastFirst, char* output, size_t size) {
  ComposeName(rec, kOwnName, lastFirst, output, size);
}

void CABUtility::FormatSpouseName(const AddrRec* rec, bool lastFirst, char* output, size_t size) {
  ComposeName(rec, kSpouseName, lastFirst, output, size);
}

// Overwrites names already in the table, unlike DefaultCardListNames. A slot whose string can't be
// loaded keeps its name, and slots past the end of kDefaultGroupStrings are not touched.
void CABUtility::DefaultGroupNames(GroupNameTable* table) const {
  if (!table) return;
  std::string text;
  for (size_t slot = 0; slot < std::size(kDefaultGroupStrings); ++slot)
    if (LoadText(kDefaultGroupStrings[slot], text))
      StoreFieldText(table->names[slot], sizeof table->names[slot], text.c_str());
}

bool CABUtility::DefaultCardListNames(CardListTable* table) const {
  if (!table) return false;
  bool filled = false;
  std::string text;
  for (int n = 0; n < kCardListCount; ++n) {
    CardListEntry& entry = table->lists[n];
    // A list that already has a name keeps it, so this can run again on a table in use. The result
    // is true only when a name was written: a second run after all lists were named returns false.
    if (entry.name[0] != '\0' || !LoadText(kCardListNameStrings[n], text)) continue;
    StoreFieldText(entry.name, sizeof entry.name, text.c_str());
    filled = true;
  }
  return filled;
}

void CABUtility::AllGroupsOnCardLists(CardListTable* table) {
  if (!table) return;
  for (CardListEntry& entry : table->lists) {
    entry.showAll = 1;
    entry.showUngrouped = 1;
    // memset puts 1 into each byte, so a flag becomes exactly 1 only while a group flag is one
    // byte wide.
    std::memset(entry.groups, 1, sizeof entry.groups);
  }
}

// ---- Field dictionary ----------------------------------------------------------

int CABUtility::FieldIdFromCommand(int command) {
  if (command < 0) return -1;  // -1 marks rows without a command
  // The first row with the command wins, so the order of the table decides if two rows have the
  // same one.
  for (const FieldInfo& row : theFieldTable)
    if (row.command == command) return row.id;
  return -1;
}

// An id without a row gives -1, which callers must tell from a real length before using it as a
// size.
int CABUtility::GetFieldMaxLength(int fieldId) {
  const FieldInfo* row = GetFieldInfo(fieldId);
  return row ? row->maxLength : -1;
}

// An id without a row counts as text here, and as not searchable by any kind in
// GetFieldSearchKind.
int CABUtility::GetFieldValueType(int fieldId) {
  const FieldInfo* row = GetFieldInfo(fieldId);
  return row ? row->valueType : kValueText;
}

int CABUtility::GetFieldSearchKind(int fieldId) {
  const FieldInfo* row = GetFieldInfo(fieldId);
  return row ? row->searchKind : kSearchKindNone;
}

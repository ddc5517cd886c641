// Field texts, captions and the address block of CKelvorDocData.

#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

#include "core/store/ABDatabase.h"
#include "core/store/ABProgramSettings.h"
#include "core/services/ABUtility.h"
#include "core/record/CardMark.h"
#include "core/record/FieldTable.h"
#include "core/store/KelvorDocData.h"
#include "core/record/TextCompare.h"

namespace {

// The trailing blank lets a name be appended directly.
const char kMrAndMrs[] = "Mr. & Mrs. ";

// A telephone number and its extension, shown as one text.
struct PhoneField {
  // The id of the joined field; the other two ids name the fields its text is built from.
  int id;
  int number;
  int extension;
};
// RecordText looks through this table before its switch, so a new phone pair needs only a row here
// and no case there.
constexpr PhoneField kPhoneFields[] = {{kFieldWorkPhoneAndExt, kFieldWorkPhone, kFieldWorkPhoneExt},
                                       {kFieldHomePhoneAndExt, kFieldHomePhone, kFieldHomePhoneExt},
                                       {kFieldSecondPhoneAndExt, kFieldSecondPhone, kFieldSecondPhoneExt},
                                       {kFieldCustomPhone1AndExt, kFieldCustomPhone1, kFieldCustomPhone1Ext},
                                       {kFieldCustomPhone2AndExt, kFieldCustomPhone2, kFieldCustomPhone2Ext},
                                       {kFieldSpousePhoneAndExt, kFieldSpousePhone, kFieldSpousePhoneExt}};

// The parts of the primary or secondary address.
struct AddressFields {
  // These are field ids, not texts, so one set of join functions serves both addresses.
  int city;
  int state;
  int zip;
  int country;
};
constexpr AddressFields kPrimary{kFieldCity, kFieldState, kFieldZip, kFieldCountry};
constexpr AddressFields kSecondary{kFieldSecondCity, kFieldSecondState, kFieldSecondZip, kFieldSecondCountry};

// GetFieldTextFor refuses these ids outright. The call fields are tested as a range, so the ids
// from kFieldCallName to kFieldCallDuration must stay consecutive.
bool HasNoText(int fieldId) {
  return fieldId == kFieldUnused27 || fieldId == kFieldBlank88 ||
         (fieldId >= kFieldCallName && fieldId <= kFieldCallDuration);
}

// Reads the stored fields of one record.
class Fields {
 public:
  explicit Fields(const AddrRec* rec) : rec_(rec) {}
  // Gives a string of its own rather than a view, so that the composed texts can be built with +.
  std::string operator[](int fieldId) const { return std::string(GetFieldText(rec_, fieldId)); }
  bool Has(int fieldId) const { return !GetFieldText(rec_, fieldId).empty(); }

 private:
  // Borrowed: the record must outlive this reader, and it must not be null when GetFieldTextFor
  // has let it through.
  const AddrRec* rec_;
};

// The small joins the composed texts are made of: a text followed by a blank
// when it is not empty, and a part after two blanks when the text so far is
// not empty.
std::string WithBlank(const std::string& text) { return text.empty() ? text : text + ' '; }

// Only the text so far decides about the blanks: "Boston, MA" and "02101" give "Boston, MA
// 02101", while an empty text takes the part alone, with no leading blanks.
void AppendAfterTwoBlanks(std::string& text, const std::string& part) {
  if (!text.empty()) text += "  ";
  text += part;
}

// A missing last name of the spouse counts as a shared one, and so does one that differs only in
// letter case. The couple texts then name the last name once.
bool LastNamesDiffer(const Fields& f) {
  return f.Has(kFieldSpouseLastName) &&
         CompareNoCase1252(f[kFieldLastName].c_str(), f[kFieldSpouseLastName].c_str()) != 0;
}

// Every one-digit number that some further character follows gets a leading
// "0", so that date texts sort by their numbers.
std::string PadOneDigitNumbers(const std::string& text) {
  // For example "3/4/2001" becomes "03/04/2001", while "12/25" stays as it is. Without the zero,
  // "10/1/2001" would sort before "9/1/2001".
  std::string padded;
  for (size_t i = 0; i < text.size(); ++i) {
    // The cast is needed because isdigit is undefined for negative values, which a plain char
    // above 127 can have.
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    const bool startsRun = digit && (i == 0 || !std::isdigit(static_cast<unsigned char>(text[i - 1])));
    // Only the first digit of a run can qualify, and a digit at the very end of the text is left
    // alone: "1/5" becomes "01/5".
    const bool oneDigit = startsRun && i + 1 < text.size() && !std::isdigit(static_cast<unsigned char>(text[i + 1]));
    if (oneDigit) padded += '0';
    padded += text[i];
  }
  return padded;
}

std::string EventDateText(const AddrRec* rec, int fieldId, bool sortForm) {
  // Any id other than kFieldEvent1Date reads the second event, so callers must pass one of the two
  // event date fields.
  const RecDate& date = fieldId == kFieldEvent1Date ? rec->event1Date : rec->event2Date;
  std::string text;
  // A date that can't be formatted counts as no date. Clearing the text lets EventText test for
  // that with empty().
  if (!theUtility.FormatDate(text, date.day, date.month, date.year)) text.clear();
  return sortForm ? PadOneDigitNumbers(text) : text;
}

std::string EventText(const AddrRec* rec, int dateField, int titleField, bool sortForm) {
  const std::string date = EventDateText(rec, dateField, sortForm);
  const std::string title(GetFieldText(rec, titleField));
  // The sort form joins date and title with nothing between them. In the shown form the three
  // blanks appear only after a date, so an event without one starts with its title.
  if (sortForm || date.empty()) return date + title;
  return date + "   " + title;
}

// The number "555-0100" with extension "12" gives "555-0100 x12". An extension without a number
// gives "x12", with no leading blank.
std::string PhoneText(const Fields& f, const PhoneField& phone) {
  std::string text = f[phone.number];
  if (f.Has(phone.extension)) text = WithBlank(text) + "x" + f[phone.extension];
  return text;
}

std::string CityState(const Fields& f, const AddressFields& a, bool blankAfterCity) {
  std::string text = f[a.city];
  // The separator depends on the city alone: "Boston" and "MA" give "Boston, MA", or "Boston MA"
  // when blankAfterCity is set. Without a city the state stands alone.
  if (!text.empty()) text += blankAfterCity ? " " : ", ";
  return text + f[a.state];
}

std::string CityStateZip(const Fields& f, const AddressFields& a, bool blankAfterCity) {
  // The zip follows whatever CityState gave, so with neither city nor state it starts the text.
  std::string text = CityState(f, a, blankAfterCity);
  AppendAfterTwoBlanks(text, f[a.zip]);
  return text;
}

std::string NameText(const AddrRec* rec, bool spouse, bool lastFirst) {
  // One more than the longest field text, for the closing zero byte. Both formatters are given the
  // full size of the buffer.
  char name[kFieldTextMax + 1];
  if (spouse)
    CABUtility::FormatSpouseName(rec, lastFirst, name, sizeof name);
  else
    CABUtility::FormatOwnName(rec, lastFirst, name, sizeof name);
  return name;
}

// kFieldNameWithSpouse: the name with the spouse's name.
std::string CoupleText(const Fields& f) {
  // Different last names are both written out, as in "Ann Lee & Bob Ray". A shared one is written
  // once, after both first names: "Ann & Bob Lee".
  if (LastNamesDiffer(f))
    return f[kFieldFirstName] + ' ' + f[kFieldLastName] + " & " + f[kFieldSpouseFirstName] + ' ' +
           f[kFieldSpouseLastName];
  std::string text = f[kFieldFirstName];
  // Without a first name of the spouse the " & " goes too, leaving "Ann Lee".
  if (f.Has(kFieldSpouseFirstName)) text += " & " + f[kFieldSpouseFirstName];
  return text + ' ' + f[kFieldLastName];
}

// kFieldCoupleWithTitles: the same with titles, or in the "Mr. & Mrs." form.
std::string CoupleWithTitlesText(const Fields& f) {
  // Each title brings its own blank, so a missing title leaves no gap before the first name.
  if (LastNamesDiffer(f))
    return WithBlank(f[kFieldTitle]) + f[kFieldFirstName] + ' ' + f[kFieldLastName] + " & " +
           WithBlank(f[kFieldSpouseTitle]) + f[kFieldSpouseFirstName] + ' ' + f[kFieldSpouseLastName];
  // With a shared last name the stored titles are not used; the fixed prefix stands for both, as
  // in "Mr. & Mrs. Bob & Ann Lee".
  return kMrAndMrs + f[kFieldFirstName] + " & " + f[kFieldSpouseFirstName] + ' ' + f[kFieldLastName];
}

// The texts made of the record alone (no card marks, no column set); false
// for the fields composed otherwise.
bool RecordText(const AddrRec* rec, int fieldId, bool sortForm, bool printForm, bool blankAfterCity, bool lastFirst,
                std::string& text) {
  // Fills text and returns true for a field it can compose. On false, text is untouched, so
  // GetFieldTextFor relies on having cleared it beforehand.
  const Fields f(rec);
  for (const PhoneField& phone : kPhoneFields) {
    if (phone.id != fieldId) continue;
    text = PhoneText(f, phone);
    return true;
  }
  switch (fieldId) {
    case kFieldNote:
      text = f[kFieldNote];
      // Only the first line of the note is printed. With no line break find_first_of gives npos,
      // and substr then keeps the whole note.
      if (printForm) text = text.substr(0, text.find_first_of("\r\n"));
      return true;
    case kFieldNameOrOrganization:
      text = NameText(rec, false, lastFirst);
      // The organization stands in only when the formatted name is empty; the two are never shown
      // together.
      if (text.empty()) text = f[kFieldOrganization];
      return true;
    case kFieldName:
      text = NameText(rec, false, lastFirst);
      return true;
    case kFieldSpouseName:
      text = NameText(rec, true, lastFirst);
      return true;
    case kFieldEvent1AndDate:
      text = EventText(rec, kFieldEvent1Date, kFieldEvent1Title, sortForm);
      return true;
    case kFieldEvent2AndDate:
      text = EventText(rec, kFieldEvent2Date, kFieldEvent2Title, sortForm);
      return true;
    case kFieldTitleFirstLast:
      // The inner call puts a blank after the title, the outer one after title and first name
      // together. With neither of them the last name stands alone, without a leading blank.
      text = WithBlank(WithBlank(f[kFieldTitle]) + f[kFieldFirstName]) + f[kFieldLastName];
      return true;
    case kFieldTitleLast:
      text = WithBlank(f[kFieldTitle]) + f[kFieldLastName];
      return true;
    case kFieldCityStateZip:
    case kFieldSecondCityStateZip:
      text = CityStateZip(f, fieldId == kFieldCityStateZip ? kPrimary : kSecondary, blankAfterCity);
      return true;
    case kFieldCityStateZipCountry:
    case kFieldSecondCityStateZipCountry: {
      const AddressFields& a = fieldId == kFieldCityStateZipCountry ? kPrimary : kSecondary;
      text = CityStateZip(f, a, blankAfterCity);
      // The country is joined in the same way as the zip, so a full address line reads "Boston, MA
      // 02101  USA".
      AppendAfterTwoBlanks(text, f[a.country]);
      return true;
    }
    case kFieldCityStateCountry:
    case kFieldSecondCityStateCountry: {
      const AddressFields& a = fieldId == kFieldCityStateCountry ? kPrimary : kSecondary;
      text = CityState(f, a, blankAfterCity);
      AppendAfterTwoBlanks(text, f[a.country]);
      return true;
    }
    case kFieldFirstLast:
      text = WithBlank(f[kFieldFirstName]) + f[kFieldLastName];
      return true;
    case kFieldLastFirst:
      text = f[kFieldLastName];
      // The comma belongs to the last name: "Lee, Ann", but just "Ann" when there is no last name.
      if (!text.empty()) text += ", ";
      text += f[kFieldFirstName];
      return true;
    case kFieldEvent1Date:
    case kFieldEvent2Date:
      text = EventDateText(rec, fieldId, sortForm);
      return true;
    case kFieldBirthday:
    case kFieldSpouseBirthday:
    case kFieldAnniversary:
      // These three dates are read as stored text, unlike the event dates, which are formatted
      // from day, month and year. Their sort form therefore pads the text just as it was stored.
      text = sortForm ? PadOneDigitNumbers(f[fieldId]) : f[fieldId];
      return true;
    case kFieldNameWithSpouse:
      text = CoupleText(f);
      return true;
    case kFieldYearColumn:
      // This and the next two are fixed words that don't depend on the record.
      text = "Year(s)";
      return true;
    case kFieldSentColumn:
      text = "Sent";
      return true;
    case kFieldReceivedColumn:
      text = "Received";
      return true;
    case kFieldFirstMiddleLast:
      text = f[kFieldFirstName];
      // The initial brings its own leading blank, so a name without one keeps a single blank
      // between first and last name.
      if (f.Has(kFieldMiddleInitial)) text += ' ' + f[kFieldMiddleInitial];
      text += ' ' + f[kFieldLastName];
      return true;
    case kFieldLastFirstMiddle:
      text = f[kFieldLastName] + ", " + f[kFieldFirstName];
      if (f.Has(kFieldMiddleInitial)) text += ' ' + f[kFieldMiddleInitial];
      return true;
    case kFieldCoupleWithTitles:
      text = CoupleWithTitlesText(f);
      return true;
    case kFieldMrAndMrsFirstLast:
      text = kMrAndMrs + f[kFieldFirstName] + ' ' + f[kFieldLastName];
      return true;
    case kFieldMrAndMrsLast:
      text = kMrAndMrs + f[kFieldLastName];
      return true;
    case kFieldSpouseFirstLast:
      text = f[kFieldSpouseFirstName] + ' ' + f[kFieldSpouseLastName];
      return true;
    case kFieldSpouseTitleFirstLast:
      text = WithBlank(f[kFieldSpouseTitle]) + f[kFieldSpouseFirstName] + ' ' + f[kFieldSpouseLastName];
      return true;
    case kFieldSpouseTitleLast:
      // The spouse's first name takes the place of a missing title, giving "Mrs. Lee" or else "Ann
      // Lee".
      text =
          (f.Has(kFieldSpouseTitle) ? f[kFieldSpouseTitle] : f[kFieldSpouseFirstName]) + ' ' + f[kFieldSpouseLastName];
      return true;
    case kFieldCityState:
      // Unlike CityState, this field writes the comma only when a state follows, and it takes no
      // account of blankAfterCity.
      text = f[kPrimary.city];
      if (f.Has(kPrimary.state)) text += ", " + f[kPrimary.state];
      return true;
    default:
      break;
  }
  // What is left is either a stored field, whose text is given unchanged, or an id with no text of
  // its own in the record.
  const FieldStore store = GetFieldPlace(fieldId).store;
  if (store != FieldStore::Main && store != FieldStore::Ext) return false;
  text.assign(GetFieldText(rec, fieldId));  // into the caller's buffer: no new string per field
  return true;
}

// Skipping empty lines closes up the address block, so a missing organization or second address
// line leaves no gap.
void AppendLine(std::string& text, const std::string& line) {
  if (!line.empty()) text += line + "\r\n";
}

}  // namespace

// ---- Field texts -----------------------------------------------------------------------------

bool CKelvorDocData::GetFieldTextFor(const AddrRec* rec, const CardMarksRec* marks, int fieldId, std::string& output,
                                     bool sortForm, bool printForm, bool blankAfterCity) {
  // Cleared before any test, so a caller that ignores the result gets an empty text and not the
  // one from its last call.
  output.clear();
  // The range test comes before any use of the id as an index or for a table lookup further on.
  if (!rec || fieldId < 0 || fieldId >= kFieldCount || HasNoText(fieldId)) return false;
  if (fieldId >= kFirstCardMarkField && fieldId <= kLastCardMarkField) {
    output = CardMarkText(marks, fieldId, printForm);
  } else if (fieldId >= kFirstCardListField && fieldId <= kLastCardListField) {
    // This call also selects the list whose marks the print form shows, so the order in which a
    // printout asks for its fields matters.
    output = CardListNameText(fieldId);
  } else if (const int column = PositionalColumn(fieldId)) {
    // The field shown in that list column; a column that itself shows a
    // positional field has no text (it would stand for itself).
    const int shown = column <= active_.set.lastIndex ? active_.set.fieldIds[column] : -1;
    // The test on the shown field keeps the call below to one level; without it a column showing
    // itself would recurse without end.
    if (shown >= 0 && !PositionalColumn(shown))
      GetFieldTextFor(rec, marks, shown, output, sortForm, printForm, blankAfterCity);
  } else {
    // The result is not looked at: a field that RecordText doesn't know simply has an empty text
    // here.
    RecordText(rec, fieldId, sortForm, printForm, blankAfterCity, options_.lastFirst, output);
  }
  // The one place where composed texts are cut to the length limit.
  if (output.size() > kFieldTextMax) output.resize(kFieldTextMax);
  // True means that the field id was accepted, not that there is any text.
  return true;
}

std::string CKelvorDocData::CardMarkText(const CardMarksRec* marks, int fieldId, bool printForm) const {
  // Each year has two fields, sent and then received. An offset of 5 is therefore the received
  // mark of year kFirstCardYear + 2, since 5 / 2 is 2 and 5 is odd.
  const int k = fieldId - kFirstCardMarkField;
  const bool sent = k % 2 == 0;
  // Printing uses the list last named through CardListNameText; otherwise the document's own
  // cardList_ applies.
  const int list = printForm ? printCardList_ : cardList_;
  const char mark = db_ ? db_->GetCardMark(list, kFirstCardYear + k / 2, marks) : CardMark::kNone;
  if (CardMark::Holds(mark, sent ? CardMark::kSent : CardMark::kReceived)) return "X";
  // An absent mark prints as one blank, whereas elsewhere it is an empty text.
  return printForm ? " " : "";
}

std::string CKelvorDocData::CardListNameText(int fieldId) {
  const int list = fieldId - kFirstCardListField;
  // Remembered for the print form of the card marks that follow. It is set before the table is
  // looked up, so the choice holds even when no name can be given.
  printCardList_ = list;
  const CardListTable* table = db_ ? db_->GetCardListTable() : nullptr;
  if (!table) return {};
  const char* name = table->lists[list].name;
  // The length is bounded by the slot, since a name that fills it may have no closing zero byte.
  // The range test in GetFieldTextFor keeps the list index within the card list fields.
  return std::string(name, strnlen(name, sizeof table->lists[list].name));
}

bool CKelvorDocData::GetFieldText(int fieldId, std::string& output, bool sortForm, bool printForm,
                                  bool blankAfterCity) {
  return GetFieldTextFor(RecordOrCurrent(nullptr), db_ ? db_->GetCardMarks() : nullptr, fieldId, output, sortForm,
                         printForm, blankAfterCity);
}

// A stored field's plain text is its stored text: RecordText changes stored
// texts only in their sort and print forms (the note, whose print form is
// its first line, has a store of its own).
std::string_view CKelvorDocData::PlainFieldText(const AddrRec* rec, const CardMarksRec* marks, int fieldId,
                                                std::string& buffer) {
  // The result may be a view of buffer, so buffer must outlive it, and another call with the same
  // buffer changes the text behind an earlier view.
  const FieldStore store = GetFieldPlace(fieldId).store;
  // Stored fields skip the copy into buffer but are cut to the same limit as in GetFieldTextFor. A
  // null record takes the other path, which leaves buffer empty.
  if (rec && (store == FieldStore::Main || store == FieldStore::Ext))
    return ::GetFieldText(rec, fieldId).substr(0, kFieldTextMax);
  GetFieldTextFor(rec, marks, fieldId, buffer, false, false, false);
  return buffer;
}

const std::string& CKelvorDocData::GetFieldTextStatic(int fieldId) {
  // Gives the sort form. The text lives in a member shared by all calls, so a caller that needs
  // two texts at once must copy the first.
  GetFieldText(fieldId, staticText_, true, false, false);
  return staticText_;
}

bool CKelvorDocData::GetColumnTextFor(const AddrRec* rec, const CardMarksRec* marks, int column, std::string& output,
                                      bool sortForm) {
  output.clear();
  // lastIndex is itself a valid column, hence the > and not >=.
  if (column < 0 || column > active_.set.lastIndex) return false;
  return GetFieldTextFor(rec, marks, active_.set.fieldIds[column], output, sortForm, false, false);
}

bool CKelvorDocData::GetColumnText(int column, std::string& output, bool sortForm) {
  return GetColumnTextFor(RecordOrCurrent(nullptr), db_ ? db_->GetCardMarks() : nullptr, column, output, sortForm);
}

bool CKelvorDocData::GetNoteText(std::string& output, size_t size) const {
  const AddrRec* rec = RecordOrCurrent(nullptr);
  if (!rec) return false;
  // The cut is made at the caller's size and not at kFieldTextMax, so this can give more of a long
  // note than GetFieldTextFor does.
  output = std::string(::GetFieldText(rec, kFieldNote)).substr(0, size);
  // Characters are replaced one for one, so the length stays within size; a "\r\n" pair becomes
  // two '\r'.
  for (char& c : output)
    if (c == '\n') c = '\r';
  return true;
}

bool CKelvorDocData::GetRecordText(int flag, std::string& output) const {
  const AddrRec* rec = RecordOrCurrent(nullptr);
  // Flag 0 gives the address block with telephone numbers, flag 1 without. Any other value is
  // refused and leaves output unchanged.
  if (!rec || (flag != 0 && flag != 1)) return false;
  const Fields f(rec);
  // The title is put down without a line end so that the name follows it on the same line.
  std::string text = "\r\n" + WithBlank(f[kFieldTitle]);
  AppendLine(text, NameText(rec, false, false));
  AppendLine(text, f[kFieldOrganization]);
  AppendLine(text, f[kFieldAddressLine1]);
  AppendLine(text, f[kFieldAddressLine2]);
  // State and zip are shown only along with a city; the country has a line of its own and doesn't
  // depend on it.
  if (f.Has(kPrimary.city)) {
    std::string line = f[kPrimary.city];
    if (f.Has(kPrimary.state)) line += ", " + f[kPrimary.state];
    if (f.Has(kPrimary.zip)) line += "  " + f[kPrimary.zip];
    AppendLine(text, line);
  }
  AppendLine(text, f[kPrimary.country]);
  // The separating empty line is written only if at least one of the two numbers follows it.
  if (flag == 0 && (f.Has(kFieldWorkPhone) || f.Has(kFieldHomePhone))) {
    text += "\r\n";
    AppendLine(text, f[kFieldWorkPhone]);
    AppendLine(text, f[kFieldHomePhone]);
  }
  output = text.substr(0, kRecordTextMax);
  return true;
}

// ---- Captions -------------------------------------------------------------------------------------

bool CKelvorDocData::GetFieldCaption(int fieldId, std::string& output, bool longForm) const {
  const FieldCaptionIds ids = GetFieldCaptionIds(fieldId, options_.lastFirst);
  // Some short captions are labels kept in the options. These never fall back to a resource text:
  // a label that isn't found gives an empty caption and still counts as success.
  if (!longForm && ids.labelOption) {
    const std::string* label = FindLabelOption(options_, ids.labelOption);
    output = label ? *label : std::string();
    return true;
  }
  const int id = longForm ? ids.longId : ids.shortId;
  // Only kNoCaption is a failure; kEmptyCaption is a valid caption for which there is nothing to
  // load.
  if (id == kNoCaption) return false;
  if (id != kEmptyCaption) theUtility.LoadText(id, output);
  return true;
}

bool CKelvorDocData::GetColumnTextByIndex(int column, std::string& output) const {
  // Despite the name, this gives the column's short caption; the record's text in a column comes
  // from GetColumnText.
  if (column < 0 || column > active_.set.lastIndex) return false;
  return GetFieldCaption(active_.set.fieldIds[column], output, false);
}

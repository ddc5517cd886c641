// Field texts, captions and the address block of CKelvorDocData.

#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

#include "core/store/ABDatabase.h"
#include "core/store/ABProgramSettings.h"
#include "core/services/ABUtility.h"
#include "core/record/FieldTable.h"
#include "core/store/KelvorDocData.h"
#include "core/record/TextCompare.h"

namespace {

// Stored fields the composed texts are made of.
constexpr int kFirstName = 0;
constexpr int kLastName = 1;
constexpr int kTitle = 2;
constexpr int kOrganization = 4;
constexpr int kAddressLine1 = 5;
constexpr int kAddressLine2 = 6;
constexpr int kWorkPhone = 11;
constexpr int kHomePhone = 13;
constexpr int kEvent1Title = 44;
constexpr int kEvent2Title = 45;
constexpr int kMiddleInitial = 92;
constexpr int kSpouseTitle = 94;
constexpr int kSpouseFirstName = 95;
constexpr int kSpouseLastName = 97;

// Composed fields of the card tracker.
constexpr int kFirstCardMarkField = 58;
constexpr int kLastCardMarkField = 77;
constexpr int kFirstCardListField = 78;
constexpr int kLastCardListField = 87;

const char kMrAndMrs[] = "Mr. & Mrs. ";

// A telephone number and its extension, shown as one text.
struct PhoneField {
  int id;
  int number;
  int extension;
};
constexpr PhoneField kPhoneFields[] = {{32, 11, 12}, {33, 13, 14}, {35, 25, 26},
                                       {38, 39, 40}, {41, 42, 43}, {113, 98, 99}};

// The parts of the primary or secondary address.
struct AddressFields {
  int city;
  int state;
  int zip;
  int country;
};
constexpr AddressFields kPrimary{7, 8, 9, 10};
constexpr AddressFields kSecondary{21, 22, 23, 24};

bool HasNoText(int fieldId) { return fieldId == 27 || fieldId == 88 || (fieldId >= 118 && fieldId <= 124); }

// Reads the stored fields of one record.
class Fields {
 public:
  explicit Fields(const AddrRec* rec) : rec_(rec) {}
  std::string operator[](int fieldId) const { return std::string(GetFieldText(rec_, fieldId)); }
  bool Has(int fieldId) const { return !GetFieldText(rec_, fieldId).empty(); }

 private:
  const AddrRec* rec_;
};

// The small joins the composed texts are made of: a text followed by a blank
// when it is not empty, and a part after two blanks when the text so far is
// not empty.
std::string WithBlank(const std::string& text) { return text.empty() ? text : text + ' '; }

void AppendAfterTwoBlanks(std::string& text, const std::string& part) {
  if (!text.empty()) text += "  ";
  text += part;
}

bool LastNamesDiffer(const Fields& f) {
  return f.Has(kSpouseLastName) && CompareNoCase1252(f[kLastName].c_str(), f[kSpouseLastName].c_str()) != 0;
}

// Every one-digit number that some further character follows gets a leading
// "0", so that date texts sort by their numbers.
std::string PadOneDigitNumbers(const std::string& text) {
  std::string padded;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    const bool startsRun = digit && (i == 0 || !std::isdigit(static_cast<unsigned char>(text[i - 1])));
    const bool oneDigit = startsRun && i + 1 < text.size() && !std::isdigit(static_cast<unsigned char>(text[i + 1]));
    if (oneDigit) padded += '0';
    padded += text[i];
  }
  return padded;
}

std::string EventDateText(const AddrRec* rec, int fieldId, bool sortForm) {
  const RecDate& date = fieldId == kFieldEvent1Date ? rec->event1Date : rec->event2Date;
  std::string text;
  if (!theUtility.FormatDate(text, date.day, date.month, date.year)) text.clear();
  return sortForm ? PadOneDigitNumbers(text) : text;
}

std::string EventText(const AddrRec* rec, int dateField, int titleField, bool sortForm) {
  const std::string date = EventDateText(rec, dateField, sortForm);
  const std::string title(GetFieldText(rec, titleField));
  if (sortForm || date.empty()) return date + title;
  return date + "   " + title;
}

std::string PhoneText(const Fields& f, const PhoneField& phone) {
  std::string text = f[phone.number];
  if (f.Has(phone.extension)) text = WithBlank(text) + "x" + f[phone.extension];
  return text;
}

std::string CityState(const Fields& f, const AddressFields& a, bool blankAfterCity) {
  std::string text = f[a.city];
  if (!text.empty()) text += blankAfterCity ? " " : ", ";
  return text + f[a.state];
}

std::string CityStateZip(const Fields& f, const AddressFields& a, bool blankAfterCity) {
  std::string text = CityState(f, a, blankAfterCity);
  AppendAfterTwoBlanks(text, f[a.zip]);
  return text;
}

std::string NameText(const AddrRec* rec, bool spouse, bool lastFirst) {
  char name[kFieldTextMax + 1];
  if (spouse)
    CABUtility::FormatSpouseName(rec, lastFirst, name, sizeof name);
  else
    CABUtility::FormatOwnName(rec, lastFirst, name, sizeof name);
  return name;
}

// 114: the name with the spouse's name.
std::string CoupleText(const Fields& f) {
  if (LastNamesDiffer(f))
    return f[kFirstName] + ' ' + f[kLastName] + " & " + f[kSpouseFirstName] + ' ' + f[kSpouseLastName];
  std::string text = f[kFirstName];
  if (f.Has(kSpouseFirstName)) text += " & " + f[kSpouseFirstName];
  return text + ' ' + f[kLastName];
}

// 139: the same with titles, or in the "Mr. & Mrs." form.
std::string CoupleWithTitlesText(const Fields& f) {
  if (LastNamesDiffer(f))
    return WithBlank(f[kTitle]) + f[kFirstName] + ' ' + f[kLastName] + " & " + WithBlank(f[kSpouseTitle]) +
           f[kSpouseFirstName] + ' ' + f[kSpouseLastName];
  return kMrAndMrs + f[kFirstName] + " & " + f[kSpouseFirstName] + ' ' + f[kLastName];
}

// The texts made of the record alone (no card marks, no column set); false
// for the fields composed otherwise.
bool RecordText(const AddrRec* rec, int fieldId, bool sortForm, bool printForm, bool blankAfterCity, bool lastFirst,
                std::string& text) {
  const Fields f(rec);
  for (const PhoneField& phone : kPhoneFields) {
    if (phone.id != fieldId) continue;
    text = PhoneText(f, phone);
    return true;
  }
  switch (fieldId) {
    case kFieldNote:
      text = f[kFieldNote];
      if (printForm) text = text.substr(0, text.find_first_of("\r\n"));
      return true;
    case 30:
      text = NameText(rec, false, lastFirst);
      if (text.empty()) text = f[kOrganization];
      return true;
    case 31:
      text = NameText(rec, false, lastFirst);
      return true;
    case 112:
      text = NameText(rec, true, lastFirst);
      return true;
    case 34:
      text = EventText(rec, kFieldEvent1Date, kEvent1Title, sortForm);
      return true;
    case 37:
      text = EventText(rec, kFieldEvent2Date, kEvent2Title, sortForm);
      return true;
    case 46:
      text = WithBlank(WithBlank(f[kTitle]) + f[kFirstName]) + f[kLastName];
      return true;
    case 47:
      text = WithBlank(f[kTitle]) + f[kLastName];
      return true;
    case 48:
    case 49:
      text = CityStateZip(f, fieldId == 48 ? kPrimary : kSecondary, blankAfterCity);
      return true;
    case 50:
    case 51: {
      const AddressFields& a = fieldId == 50 ? kPrimary : kSecondary;
      text = CityStateZip(f, a, blankAfterCity);
      AppendAfterTwoBlanks(text, f[a.country]);
      return true;
    }
    case 52:
    case 53: {
      const AddressFields& a = fieldId == 52 ? kPrimary : kSecondary;
      text = CityState(f, a, blankAfterCity);
      AppendAfterTwoBlanks(text, f[a.country]);
      return true;
    }
    case 54:
      text = WithBlank(f[kFirstName]) + f[kLastName];
      return true;
    case 55:
      text = f[kLastName];
      if (!text.empty()) text += ", ";
      text += f[kFirstName];
      return true;
    case kFieldEvent1Date:
    case kFieldEvent2Date:
      text = EventDateText(rec, fieldId, sortForm);
      return true;
    case 106:
    case 107:
    case 108:
      text = sortForm ? PadOneDigitNumbers(f[fieldId]) : f[fieldId];
      return true;
    case 114:
      text = CoupleText(f);
      return true;
    case 115:
      text = "Year(s)";
      return true;
    case 116:
      text = "Sent";
      return true;
    case 117:
      text = "Received";
      return true;
    case 137:
      text = f[kFirstName];
      if (f.Has(kMiddleInitial)) text += ' ' + f[kMiddleInitial];
      text += ' ' + f[kLastName];
      return true;
    case 138:
      text = f[kLastName] + ", " + f[kFirstName];
      if (f.Has(kMiddleInitial)) text += ' ' + f[kMiddleInitial];
      return true;
    case 139:
      text = CoupleWithTitlesText(f);
      return true;
    case 140:
      text = kMrAndMrs + f[kFirstName] + ' ' + f[kLastName];
      return true;
    case 141:
      text = kMrAndMrs + f[kLastName];
      return true;
    case 142:
      text = f[kSpouseFirstName] + ' ' + f[kSpouseLastName];
      return true;
    case 143:
      text = WithBlank(f[kSpouseTitle]) + f[kSpouseFirstName] + ' ' + f[kSpouseLastName];
      return true;
    case 144:
      text = (f.Has(kSpouseTitle) ? f[kSpouseTitle] : f[kSpouseFirstName]) + ' ' + f[kSpouseLastName];
      return true;
    case 145:
      text = f[kPrimary.city];
      if (f.Has(kPrimary.state)) text += ", " + f[kPrimary.state];
      return true;
    default:
      break;
  }
  const FieldStore store = GetFieldPlace(fieldId).store;
  if (store != FieldStore::Main && store != FieldStore::Ext) return false;
  text = f[fieldId];
  return true;
}

void AppendLine(std::string& text, const std::string& line) {
  if (!line.empty()) text += line + "\r\n";
}

}  // namespace

// ---- Field texts -----------------------------------------------------------------------------

bool CKelvorDocData::GetFieldTextFor(const AddrRec* rec, const CardMarksRec* marks, int fieldId, std::string& output,
                                     bool sortForm, bool printForm, bool blankAfterCity) {
  output.clear();
  if (!rec || fieldId < 0 || fieldId >= kFieldCount || HasNoText(fieldId)) return false;
  if (fieldId >= kFirstCardMarkField && fieldId <= kLastCardMarkField) {
    output = CardMarkText(marks, fieldId, printForm);
  } else if (fieldId >= kFirstCardListField && fieldId <= kLastCardListField) {
    output = CardListNameText(fieldId);
  } else if (const int column = PositionalColumn(fieldId)) {
    // The field shown in that list column; a column that itself shows a
    // positional field has no text (it would stand for itself).
    const int shown = column <= active_.set.lastIndex ? active_.set.fieldIds[column] : -1;
    if (shown >= 0 && !PositionalColumn(shown))
      GetFieldTextFor(rec, marks, shown, output, sortForm, printForm, blankAfterCity);
  } else {
    RecordText(rec, fieldId, sortForm, printForm, blankAfterCity, options_.lastFirst, output);
  }
  if (output.size() > kFieldTextMax) output.resize(kFieldTextMax);
  return true;
}

std::string CKelvorDocData::CardMarkText(const CardMarksRec* marks, int fieldId, bool printForm) const {
  const int k = fieldId - kFirstCardMarkField;
  const bool sent = k % 2 == 0;
  const int list = printForm ? printCardList_ : cardList_;
  const char mark = db_ ? db_->GetCardMark(list, kFirstCardYear + k / 2, marks) : '0';
  if (mark == '3' || mark == (sent ? '1' : '2')) return "X";
  return printForm ? " " : "";
}

std::string CKelvorDocData::CardListNameText(int fieldId) {
  const int list = fieldId - kFirstCardListField;
  printCardList_ = list;
  const CardListTable* table = db_ ? db_->GetCardListTable() : nullptr;
  if (!table) return {};
  const char* name = table->lists[list].name;
  return std::string(name, strnlen(name, sizeof table->lists[list].name));
}

bool CKelvorDocData::GetFieldText(int fieldId, std::string& output, bool sortForm, bool printForm,
                                  bool blankAfterCity) {
  return GetFieldTextFor(RecordOrCurrent(nullptr), db_ ? db_->GetCardMarks() : nullptr, fieldId, output, sortForm,
                         printForm, blankAfterCity);
}

const std::string& CKelvorDocData::GetFieldTextStatic(int fieldId) {
  GetFieldText(fieldId, staticText_, true, false, false);
  return staticText_;
}

bool CKelvorDocData::GetColumnTextFor(const AddrRec* rec, const CardMarksRec* marks, int column, std::string& output,
                                      bool sortForm) {
  output.clear();
  if (column < 0 || column > active_.set.lastIndex) return false;
  return GetFieldTextFor(rec, marks, active_.set.fieldIds[column], output, sortForm, false, false);
}

bool CKelvorDocData::GetColumnText(int column, std::string& output, bool sortForm) {
  return GetColumnTextFor(RecordOrCurrent(nullptr), db_ ? db_->GetCardMarks() : nullptr, column, output, sortForm);
}

bool CKelvorDocData::GetNoteText(std::string& output, size_t size) const {
  const AddrRec* rec = RecordOrCurrent(nullptr);
  if (!rec) return false;
  output = std::string(::GetFieldText(rec, kFieldNote)).substr(0, size);
  for (char& c : output)
    if (c == '\n') c = '\r';
  return true;
}

bool CKelvorDocData::GetRecordText(int flag, std::string& output) const {
  const AddrRec* rec = RecordOrCurrent(nullptr);
  if (!rec || (flag != 0 && flag != 1)) return false;
  const Fields f(rec);
  std::string text = "\r\n" + WithBlank(f[kTitle]);
  AppendLine(text, NameText(rec, false, false));
  AppendLine(text, f[kOrganization]);
  AppendLine(text, f[kAddressLine1]);
  AppendLine(text, f[kAddressLine2]);
  if (f.Has(kPrimary.city)) {
    std::string line = f[kPrimary.city];
    if (f.Has(kPrimary.state)) line += ", " + f[kPrimary.state];
    if (f.Has(kPrimary.zip)) line += "  " + f[kPrimary.zip];
    AppendLine(text, line);
  }
  AppendLine(text, f[kPrimary.country]);
  if (flag == 0 && (f.Has(kWorkPhone) || f.Has(kHomePhone))) {
    text += "\r\n";
    AppendLine(text, f[kWorkPhone]);
    AppendLine(text, f[kHomePhone]);
  }
  output = text.substr(0, kRecordTextMax);
  return true;
}

// ---- Captions -------------------------------------------------------------------------------------

bool CKelvorDocData::GetFieldCaption(int fieldId, std::string& output, bool longForm) const {
  const FieldCaptionIds ids = GetFieldCaptionIds(fieldId, options_.lastFirst);
  if (!longForm && ids.labelOption) {
    const std::string* label = FindLabelOption(options_, ids.labelOption);
    output = label ? *label : std::string();
    return true;
  }
  const int id = longForm ? ids.longId : ids.shortId;
  if (id == kNoCaption) return false;
  if (id != kEmptyCaption) theUtility.LoadText(id, output);
  return true;
}

bool CKelvorDocData::GetColumnTextByIndex(int column, std::string& output) const {
  if (column < 0 || column > active_.set.lastIndex) return false;
  return GetFieldCaption(active_.set.fieldIds[column], output, false);
}

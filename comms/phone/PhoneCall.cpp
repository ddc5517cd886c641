/*
 * Converts a logged call between its texts and the fields of an address record, saves it through
 * the database, and answers searches and ordering. FromRecord and ToRecord are counterparts and
 * must agree on separators and labels. Set derives moment_ from the date and time, and
 * BelongsAfter compares these moments, so texts_ must not get a new date or time by another way.
 * Save needs SetDatabase first and fails without it.
 */
#include "comms/phone/PhoneCall.h"

#include <cstring>

#include "comms/phone/RecordText.h"
#include "core/record/AddrRec.h"
#include "core/record/FieldTable.h"
#include "core/record/TextCompare.h"
#include "core/services/ABUtility.h"
#include "core/services/IntlTimeFormat.h"
#include "core/store/ABDatabase.h"

namespace {

constexpr char kStampSeparator = '_';
constexpr char kExtensionMark = 'x';
template <size_t N>
void StoreField(char (&field)[N], const std::string& text) {
  StoreFieldText(field, N, text.c_str());
}

std::string Trimmed(std::string text) {
  CABUtility::TrimString(text);
  return text;
}

// The text before the first separator and the text after it, each without
// blanks around it; false when the text holds no separator.
bool SplitAtSeparator(const std::string& text, char separator, std::string& before, std::string& rest) {
  const size_t at = text.find(separator);
  if (at == std::string::npos) return false;
  before = Trimmed(text.substr(0, at));
  rest = Trimmed(text.substr(at + 1));
  return true;
}

// Whether pattern occurs in text; with whole words both count as if blanks
// stood around them, and without match case in one letter case.
bool TextContains(std::string text, std::string pattern, bool wholeWords, bool matchCase) {
  if (pattern.empty()) return true;
  if (wholeWords) {
    // The added blanks let a word match at either end: "Ann" is found in "Ann Lee" but not in
    // "Anna Lee".
    text = ' ' + text + ' ';
    pattern = ' ' + pattern + ' ';
  }
  if (!matchCase)
    for (std::string* s : {&text, &pattern})
      for (char& c : *s) c = static_cast<char>(ToUpper1252(static_cast<unsigned char>(c)));
  return text.find(pattern) != std::string::npos;
}

}  // namespace

void CPhoneCall::Set(const CallLogRow& texts) {
  texts_ = texts;
  // Only the texts and the moment change here; the record id and the database stay, so an edited
  // call still saves to its own record.
  ReadMoment();
}

void CPhoneCall::SetNotes(const std::string& notes) { texts_.notes = notes; }

bool CPhoneCall::FromRecord(const AddrRec& rec) {
  if (rec.kind != kAddressRecordKind) {
    Clear();
    return false;
  }
  CallLogRow texts;
  texts.name = FieldString(rec.organization);
  texts.number = FieldString(rec.customPhone1);
  if (const std::string extension = FieldString(rec.customPhone1Ext); !extension.empty())
    texts.number += kExtensionText + extension;
  std::string rest;
  // "5/3/2024_10:15_0:02" splits at its first "_" into the date and "10:15_0:02", which splits
  // again into time and duration. Without a separator the outputs stay empty.
  if (SplitAtSeparator(FieldString(rec.custom1), kStampSeparator, texts.date, rest))
    SplitAtSeparator(rest, kStampSeparator, texts.time, texts.duration);
  texts.topic = FieldString(rec.custom2);
  texts.notes = FieldString(rec.note);
  Set(texts);
  recordId_ = rec.id;
  return true;
}

bool CPhoneCall::IsCallRecord(const AddrRec& rec) {
  return FieldString(rec.customPhone1Label) == kNumberLabel && FieldString(rec.custom1Label) == kStampLabel &&
         FieldString(rec.custom2Label) == kTopicLabel;
}

void CPhoneCall::ToRecord(AddrRec& rec) const {
  StoreField(rec.organization, Trimmed(texts_.name));
  std::string number = texts_.number, extension;
  // "555-1234 x12" is stored as "555-1234" and "12". The mark is a small x, and a number without
  // one is stored with its blanks.
  if (const size_t at = number.find(kExtensionMark); at != std::string::npos) {
    extension = Trimmed(number.substr(at + 1));
    number = Trimmed(number.substr(0, at));
  }
  StoreField(rec.customPhone1, number);
  StoreField(rec.customPhone1Ext, extension);
  StoreField(rec.customPhone1Label, kNumberLabel);
  StoreField(rec.custom1, texts_.date.substr(0, kLongestStampDate) + kStampSeparator + texts_.time +
                              kStampSeparator + texts_.duration);
  StoreField(rec.custom1Label, kStampLabel);
  StoreField(rec.custom2, texts_.topic);
  StoreField(rec.custom2Label, kTopicLabel);
  StoreField(rec.note, texts_.notes);
}

bool CPhoneCall::Save() {
  if (!db_) return false;
  if (recordId_ == kNoRecord) {
    if (!db_->BlankRecord()) return false;
    // ToRecord fills the current record, so BlankRecord must come before it and AddRecord after
    // it.
    ToRecord(*db_->GetCurrent());
    if (!db_->AddRecord()) return false;
    // The id is taken only after the add succeeded; after a failure the call still has no record,
    // and the next Save tries to add it again.
    recordId_ = db_->GetCurrent()->id;
    return true;
  }
  if (!db_->GotoRecord(recordId_)) return false;
  ToRecord(*db_->GetCurrent());
  return db_->UpdateRecord();
}

bool CPhoneCall::Matches(const std::string& first, const std::string& last, bool wholeWords, bool matchCase) const {
  // "Ann" and "Lee" are sought as "Ann Lee" and as "Lee, Ann". With both names empty the pattern
  // is empty, which every name contains.
  const std::string firstLast = last.empty() ? first : first + " " + last;
  const std::string lastFirst = first.empty() ? last : last + ", " + first;
  return TextContains(texts_.name, firstLast, wholeWords, matchCase) ||
         TextContains(texts_.name, lastFirst, wholeWords, matchCase);
}

bool CPhoneCall::BelongsAfter(const CPhoneCall& added) const {
  // An added call without a readable moment belongs before no other, so a search for its place
  // runs to the end of the list.
  if (!added.moment_.valid) return false;
  if (!moment_.valid) return true;
  if (moment_.parts != added.moment_.parts) return moment_.parts > added.moment_.parts;
  // An equal name counts as after, so the added call goes in front of its equals. Loading from the
  // last record backwards thus leaves equal calls in record order.
  return std::strcmp(texts_.name.c_str(), added.texts_.name.c_str()) >= 0;
}

void CPhoneCall::ReadMoment() {
  // Cleared first, so a date or time that cannot be read leaves the moment invalid rather than
  // keeping the previous one.
  moment_ = Moment{};
  uint8_t day = 0, month = 0;
  int16_t year = 0;
  int hours = 0, minutes = 0, seconds = 0;
  if (!theUtility.ParseDate(texts_.date.c_str(), day, month, year, false) ||
      !CIntlTimeFormat::ParseTimeText(texts_.time.c_str(), &hours, &minutes, &seconds))
    return;
  moment_.valid = true;
  // The largest unit comes first because the arrays are compared element by element: for 3 May
  // against 30 April of one year, month 5 over 4 decides before the days are looked at.
  moment_.parts = {year, month, day, hours, minutes, seconds};
}

#include "core/store/ABDatabase.h"

#include <cstring>

#include "core/services/ABUtility.h"
#include "core/record/FieldTable.h"

namespace {

// A date field takes the text as a date. A text that is no valid date clears
// it; one that is not a date text at all (letters, too long) leaves it as it is.
void StoreDateText(RecDate& date, const char* text) {
  uint8_t day = date.day;
  uint8_t month = date.month;
  int16_t year = date.year;
  theUtility.ParseDate(text, day, month, year, false);
  date.day = day;
  date.month = month;
  date.year = year;
}

}  // namespace

void CABDatabase::SetFieldIn(int fieldId, const char* text, AddrRec* rec) {
  if (fieldId == kFieldLastModified) return;  // stamped when an edited record is saved
  char* bytes = GetFieldBytes(rec, fieldId);
  if (!bytes) return;
  const FieldPlace& place = GetFieldPlace(fieldId);
  switch (place.store) {
    case FieldStore::Main:
    case FieldStore::Ext:
      StoreFieldText(bytes, place.width, text);
      break;
    case FieldStore::MainDate:
      StoreDateText(*reinterpret_cast<RecDate*>(bytes), text ? text : "");
      break;
    case FieldStore::None:
    case FieldStore::Note:  // callers write the note directly
      break;
  }
}

void CABDatabase::SetField(int fieldId, const char* text) { SetFieldIn(fieldId, text, m_pCurrent); }

void CABDatabase::CopyRecord(AddrRec* target, const AddrRec* source) { CABUtility::CopyRecordParts(target, source); }

void CABDatabase::CopyCardMarks(CardMarksRec* target, const CardMarksRec* source) {
  if (target && source && target != source) std::memcpy(target, source, sizeof(CardMarksRec));
}

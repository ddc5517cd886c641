#include "comms/verify/VerifyWriteBack.h"

#include <string>
#include <vector>

#include "comms/verify/VerifyEntries.h"
#include "core/record/AddrRec.h"
#include "core/record/FieldIds.h"
#include "core/services/ABUtility.h"
#include "core/store/ABDatabase.h"
#include "core/store/BookEdits.h"
#include "verify/ams/AmsFields.h"
#include "verify/engine/VerifyTexts.h"

namespace {

constexpr int kZipOnly = 1;
constexpr int32_t kSecondaryKind = 1;

void SetGiven(int32_t fieldId, const std::string& text, AddrRec& rec) {
  if (!text.empty()) CABDatabase::SetFieldIn(fieldId, text.c_str(), &rec);
}

}  // namespace

void CVerifyWriteBack::WriteBackRecord(AddrRec& rec, const VerifyRecord& entry, int option) {
  const bool secondary = entry.addressKind == kSecondaryKind;
  SetGiven(secondary ? kFieldSecondZip : kFieldZip, AmsFields::Read(entry.zip), rec);
  if (option == kZipOnly) return;
  SetGiven(secondary ? kFieldSecondAddressLine1 : kFieldAddressLine1, AmsFields::Read(entry.addressLine1), rec);
  // An empty line 2 was taken over by the answer's line 1 (or was empty):
  // it is written too, so that the unit is not printed twice.
  CABDatabase::SetFieldIn(secondary ? kFieldSecondAddressLine2 : kFieldAddressLine2,
                          AmsFields::Read(entry.addressLine2).c_str(), &rec);
  SetGiven(secondary ? kFieldSecondCity : kFieldCity, AmsFields::Read(entry.city), rec);
  SetGiven(secondary ? kFieldSecondState : kFieldState, AmsFields::Read(entry.state), rec);
}

// Written through the book's edits, which announce the changed addresses.
bool CVerifyWriteBack::WriteBackVerified(CABDatabase& db, const CVerifyEntries& entries, int option) {
  std::vector<const VerifyRecord*> matched;
  std::vector<int32_t> ids;
  for (size_t i = 0; i < entries.Size(); ++i) {
    const VerifyRecord* entry = entries.At(i);
    if (!entry) return false;
    if (AmsFields::Read(entry->message) != VerifyTexts::kMatched) continue;
    matched.push_back(entry);
    ids.push_back(int32_t{entry->recordId});
  }
  // The entries in their order: an address whose primary and secondary
  // addresses both matched is read again with the first written.
  size_t next = 0;
  const EditResult written = CBookEdits(db).UpdateEach(ids, [&](AddrRec& rec) {
    WriteBackRecord(rec, *matched[next++], option);
    CABUtility::StampToday(&rec);
    return true;
  });
  if (written != EditResult::kDone) return false;
  // The database's current record may be one that was written: it is read
  // again, so that nothing goes on from its old text.
  if (AddrRec* current = db.GetCurrent(); current && current->id > 0) db.LoadRecordInto(current->id, current);
  return true;
}

/*
 * Copies address texts from the current record into fixed-size entries and keeps them for the run.
 * Each entry lives in its own allocation, and a parallel list of plain pointers is what Array
 * hands out. Results are read from the same entries through At.
 */
#include "comms/verify/VerifyEntries.h"

#include <cstring>
#include <string>

#include "core/record/FieldIds.h"
#include "core/store/ABDatabase.h"
#include "core/store/KelvorDocData.h"
#include "verify/ams/AmsFields.h"

namespace {

constexpr size_t kPrimaryZipLength = 5;

// The fields an entry is filled from: the primary or the secondary address.
struct AddressFields {
  int32_t line1, line2, city, state, zip;
};
constexpr AddressFields kPrimary{kFieldAddressLine1, kFieldAddressLine2, kFieldCity, kFieldState, kFieldZip};
constexpr AddressFields kSecondary{kFieldSecondAddressLine1, kFieldSecondAddressLine2, kFieldSecondCity,
                                   kFieldSecondState, kFieldSecondZip};

std::string Field(CKelvorDocData& data, int32_t fieldId) {
  std::string text;
  data.GetFieldText(fieldId, text, false, false, false);
  return text;
}

}  // namespace

void CVerifyEntries::InitVerifyRecord(VerifyRecord& record) { std::memset(&record, 0, sizeof record); }

int CVerifyEntries::AddVerifyRecords(CKelvorDocData& data, bool second) {
  // A record without a first and last name goes under its organisation.
  std::string name = Field(data, kFieldFirstLast);
  if (name.empty()) name = Field(data, kFieldOrganization);
  // Needs a current record in the database; its id is used for both addresses.
  const int32_t id = data.GetDatabase()->GetCurrent()->id;
  for (int kind = 0; kind <= (second ? 1 : 0); ++kind) {
    const AddressFields& fields = kind == 0 ? kPrimary : kSecondary;
    auto record = std::make_unique<VerifyRecord>();
    InitVerifyRecord(*record);
    AmsFields::Write(record->name, name);
    AmsFields::Write(record->addressLine1, Field(data, fields.line1));
    AmsFields::Write(record->addressLine2, Field(data, fields.line2));
    AmsFields::Write(record->city, Field(data, fields.city));
    AmsFields::Write(record->state, Field(data, fields.state));
    std::string zip = Field(data, fields.zip);
    // "45402-1234" becomes "45402" for the primary address, while a secondary one keeps all ten
    // characters.
    if (kind == 0 && zip.size() > kPrimaryZipLength) zip.resize(kPrimaryZipLength);
    AmsFields::Write(record->zip, zip);
    // The write-back uses the kind to choose the primary or secondary fields, and the id to find
    // the record.
    record->addressKind = kind;
    record->recordId = id;
    // The plain pointer is taken before the move empties record; it stays good because growing the
    // vectors does not move the entry itself.
    pointers_.push_back(record.get());
    records_.push_back(std::move(record));
  }
  return 1;
}

VerifyRecordArray* CVerifyEntries::Array() {
  // Rebuilt at each call, because adding an entry can move the pointer list's storage.
  array_ = {pointers_.data(), static_cast<int32_t>(pointers_.size())};
  return &array_;
}

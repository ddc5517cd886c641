/*
 * Copies the ten texts between the working strings and the fixed-size fields of a VerifyRecord.
 * One table pairs each string member with the offset and size of its record field, and both
 * directions walk that same table, so they cannot disagree about a place.
 */
#include "verify/engine/AddressFields.h"

#include <cstddef>

#include "verify/ams/AmsFields.h"
#include "verify/engine/VerifyRecord.h"

namespace {

// Each text of the working copy with its field in the record.
struct FieldPlace {
  // A pointer to member: it names which string to use, and this->* applies it to the object at
  // hand.
  std::string CAddressFields::*text;
  size_t offset;
  size_t size;
};

#define KV_VERIFY_FIELD(member, field) \
  FieldPlace { &CAddressFields::member, offsetof(VerifyRecord, field), sizeof(VerifyRecord::field) }

// A text without a row here is neither read nor written.
const FieldPlace kPlaces[] = {
    KV_VERIFY_FIELD(name, name),
    KV_VERIFY_FIELD(organisation, organisation),
    KV_VERIFY_FIELD(addressLine1, addressLine1),
    KV_VERIFY_FIELD(addressLine2, addressLine2),
    KV_VERIFY_FIELD(city, city),
    KV_VERIFY_FIELD(state, state),
    KV_VERIFY_FIELD(zip, zip),
    KV_VERIFY_FIELD(carrierRoute, carrierRoute),
    KV_VERIFY_FIELD(deliveryPoint, deliveryPoint),
    KV_VERIFY_FIELD(message, message),
};

#undef KV_VERIFY_FIELD

}  // namespace

void CAddressFields::ReadFrom(const VerifyRecord& record) {
  const char* bytes = reinterpret_cast<const char*>(&record);
  for (const FieldPlace& place : kPlaces) this->*place.text = AmsFields::Read(bytes + place.offset, place.size);
}

void CAddressFields::WriteTo(VerifyRecord& record) const {
  char* bytes = reinterpret_cast<char*>(&record);
  for (const FieldPlace& place : kPlaces) AmsFields::Write(bytes + place.offset, place.size, this->*place.text);
}

#pragma once

// The address record that crosses from the main program into the
// verification library: 566 bytes, texts in Windows-1252, each ending in a
// zero byte inside its field (bytes after the zero mean nothing), integers
// little-endian.

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "the record's integers are little-endian");

#pragma pack(push, 1)

struct VerifyRecord {
  char name[79];           // 0: in: the name; replaced by the name the database returns
  char organisation[39];   // 79: in: the organisation; replaced by the returned organisation
  char addressLine1[39];   // 118: in: replaced by the returned delivery address line
  char addressLine2[39];   // 157: in: emptied when a matched inquiry's delivery line replaces line 1
  char city[39];           // 196: in: replaced by the returned city
  char state[39];          // 235: in: replaced by the returned state
  char zip[19];            // 274: in: replaced by the ZIP code found (ZIP+4 "12345-6789", or 5 digits)
  char carrierRoute[5];    // 293: out: the carrier route
  char deliveryPoint[5];   // 298: out: the delivery point and its check digit
  char message[255];       // 303: out: the result message; kept when no step of the inquiry sets one
  int32_t addressKind;     // 558: the caller's: 0 primary, 1 secondary address; never read or written by the library
  int32_t recordId;        // 562: the caller's: the address's record id; never read or written by the library
};

#pragma pack(pop)

static_assert(offsetof(VerifyRecord, name) == 0);
static_assert(offsetof(VerifyRecord, organisation) == 79);
static_assert(offsetof(VerifyRecord, addressLine1) == 118);
static_assert(offsetof(VerifyRecord, addressLine2) == 157);
static_assert(offsetof(VerifyRecord, city) == 196);
static_assert(offsetof(VerifyRecord, state) == 235);
static_assert(offsetof(VerifyRecord, zip) == 274);
static_assert(offsetof(VerifyRecord, carrierRoute) == 293);
static_assert(offsetof(VerifyRecord, deliveryPoint) == 298);
static_assert(offsetof(VerifyRecord, message) == 303);
static_assert(offsetof(VerifyRecord, addressKind) == 558);
static_assert(offsetof(VerifyRecord, recordId) == 562);
static_assert(sizeof(VerifyRecord) == 566);

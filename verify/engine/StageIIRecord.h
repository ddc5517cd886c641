#pragma once

// One record of a USPS CASS Stage II test file: 402 bytes of blank-padded
// text fields. The first record of a file is its header. Zero bytes in a
// record are read as blanks.

#include <cstddef>
#include <string>
#include <string_view>

#include "verify/ams/AmsFields.h"

#pragma pack(push, 1)

struct StageIIRecord {
  static constexpr size_t kSize = 402;

  char kept0[9];               // 0: kept as read
  char kept9[11];              // 9: kept as read
  char zip5[5];                // 20: answer: the 5-digit ZIP code
  char addon[4];               // 25: answer: the ZIP+4 add-on
  char deliveryPoint[2];       // 29: answer: the delivery point
  char checkDigit[1];          // 31: answer: the delivery point's check digit
  char carrierRoute[4];        // 32: answer: the carrier route
  char city[28];               // 36: answer: the city
  char state[2];               // 64: answer: the state
  char organisation[28];       // 66: answer: the organisation, only for the state "PR", else blanks
  char name[40];               // 94: answer: the name
  char deliveryLine[64];       // 134: answer: the delivery address line
  char givenName[40];          // 198: given: the name
  char givenOrganisation[28];  // 238: given: the organisation
  char givenAddress[64];       // 266: given: the address line
  char givenCity[42];          // 330: given: the city (with state and ZIP code)
  char notRead[1];             // 372: not read; kept as read
  char givenFlag[1];           // 373: a flag listed with the given data
  char keptFlag[1];            // 374: a flag kept as read
  char kept375[25];            // 375: kept as read
  char lineEnd[2];             // 400: CR LF

  // The record of the 402 bytes, zero bytes read as blanks.
  static StageIIRecord FromBytes(const char* bytes);
  // The 402 bytes, ending in CR LF.
  std::string Bytes() const;

  // A field's text without its padding blanks.
  template <size_t N>
  static std::string Trimmed(const char (&field)[N]) {
    return AmsFields::Trim(std::string_view(field, N));
  }
  // The text padded with blanks to the field's width, or cut to it.
  template <size_t N>
  static void Pad(char (&field)[N], std::string_view text) {
    PadText(field, N, text);
  }

 private:
  static void PadText(char* field, size_t width, std::string_view text);
};

#pragma pack(pop)

static_assert(offsetof(StageIIRecord, kept0) == 0);
static_assert(offsetof(StageIIRecord, kept9) == 9);
static_assert(offsetof(StageIIRecord, zip5) == 20);
static_assert(offsetof(StageIIRecord, addon) == 25);
static_assert(offsetof(StageIIRecord, deliveryPoint) == 29);
static_assert(offsetof(StageIIRecord, checkDigit) == 31);
static_assert(offsetof(StageIIRecord, carrierRoute) == 32);
static_assert(offsetof(StageIIRecord, city) == 36);
static_assert(offsetof(StageIIRecord, state) == 64);
static_assert(offsetof(StageIIRecord, organisation) == 66);
static_assert(offsetof(StageIIRecord, name) == 94);
static_assert(offsetof(StageIIRecord, deliveryLine) == 134);
static_assert(offsetof(StageIIRecord, givenName) == 198);
static_assert(offsetof(StageIIRecord, givenOrganisation) == 238);
static_assert(offsetof(StageIIRecord, givenAddress) == 266);
static_assert(offsetof(StageIIRecord, givenCity) == 330);
static_assert(offsetof(StageIIRecord, notRead) == 372);
static_assert(offsetof(StageIIRecord, givenFlag) == 373);
static_assert(offsetof(StageIIRecord, keptFlag) == 374);
static_assert(offsetof(StageIIRecord, kept375) == 375);
static_assert(offsetof(StageIIRecord, lineEnd) == 400);
static_assert(sizeof(StageIIRecord) == StageIIRecord::kSize);

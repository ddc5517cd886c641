#pragma once

// The parameter block of one inquiry to the postal address-matching library:
// 3,164 bytes, every byte zero before the caller fills its inputs. Texts are
// Windows-1252, each ending in a zero byte inside its room; a text that would
// not fit is cut at the room, so it never reaches the next field.

#include <cstddef>

#pragma pack(push, 1)

struct AmsParamBlock {
  char reserved0[4];          // 0: not used
  char addressLine[51];       // 4: in: the delivery address line (number, street, secondary unit)
  char name[51];              // 55: in: the addressee's name
  char city[51];              // 106: in: the city, or the whole last line (city, state and ZIP code)
  char state[3];              // 157: in: the two-letter state
  char zip[11];               // 160: in: the ZIP code, five digits or ZIP+4
  char organisation[51];      // 171: in: the firm
  char reservedIn[178];       // 222: not used
  char deliveryLine[51];      // 400: out: the standardised delivery address line
  char nameOut[102];          // 451: out: the name
  char organisationOut[61];   // 553: out: the firm
  char cityOut[43];           // 614: out: the city
  char stateOut[3];           // 657: out: the state
  char zip5[6];               // 660: out: the 5-digit ZIP code
  char addon[5];              // 666: out: the 4-digit ZIP+4 add-on
  char deliveryPoint[4];      // 671: out: the two delivery-point digits and the check digit
  char carrierRoute[11];      // 675: out: the carrier route
  signed char returnCode;     // 686: out: the inquiry's result (AmsReturnCode)
  char reservedOut[212];      // 687: not used
  char footnotes[26];         // 899: out: one flag per letter A-Z; a flag holds its letter when that footnote applies
  char reservedEnd[2239];     // 925: not used
};

#pragma pack(pop)

static_assert(offsetof(AmsParamBlock, reserved0) == 0);
static_assert(offsetof(AmsParamBlock, addressLine) == 4);
static_assert(offsetof(AmsParamBlock, name) == 55);
static_assert(offsetof(AmsParamBlock, city) == 106);
static_assert(offsetof(AmsParamBlock, state) == 157);
static_assert(offsetof(AmsParamBlock, zip) == 160);
static_assert(offsetof(AmsParamBlock, organisation) == 171);
static_assert(offsetof(AmsParamBlock, reservedIn) == 222);
static_assert(offsetof(AmsParamBlock, deliveryLine) == 400);
static_assert(offsetof(AmsParamBlock, nameOut) == 451);
static_assert(offsetof(AmsParamBlock, organisationOut) == 553);
static_assert(offsetof(AmsParamBlock, cityOut) == 614);
static_assert(offsetof(AmsParamBlock, stateOut) == 657);
static_assert(offsetof(AmsParamBlock, zip5) == 660);
static_assert(offsetof(AmsParamBlock, addon) == 666);
static_assert(offsetof(AmsParamBlock, deliveryPoint) == 671);
static_assert(offsetof(AmsParamBlock, carrierRoute) == 675);
static_assert(offsetof(AmsParamBlock, returnCode) == 686);
static_assert(offsetof(AmsParamBlock, reservedOut) == 687);
static_assert(offsetof(AmsParamBlock, footnotes) == 899);
static_assert(offsetof(AmsParamBlock, reservedEnd) == 925);
static_assert(sizeof(AmsParamBlock) == 3164);

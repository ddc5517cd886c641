#pragma once

// The postal address-matching library (libams): answers inquiries about
// United States addresses from a database of street address ranges (see
// AmsSchema.h; the ams-build tool makes one from a comma-delimited file).
// The library is shipped without a database: until a database is named with
// AmsSetDatabasePath, its status is "not resident".
//
// One inquiry goes: AmsGetStatus, AmsOpen, AmsGetDatabaseDate,
// AmsGetDaysToExpire, AmsInquire, AmsClose. Everything runs on the caller's
// thread; the library keeps the named database checked and open between
// calls while the file stays the same.

#include "verify/ams/AmsParamBlock.h"

#define AMS_API __attribute__((visibility("default")))

// The database status that AmsGetStatus and AmsOpen give.
enum AmsStatus : int {
  kAmsReady = 0,
  kAmsNotResident = 1,  // no database is named, or there is no file at its path
  kAmsNotReady = 2,     // the file cannot be read or is no address database
  kAmsExpired = 3,      // the database's expiry date has passed
};

// The return code of an inquiry (AmsParamBlock::returnCode).
enum AmsReturnCode : signed char {
  kAmsNotInquired = 0,           // no inquiry ran: the database was not open
  kAmsInvalidCityStateZip = 11,  // neither the ZIP code nor the city and state are known
  kAmsInvalidAddress = 12,       // the street is known, the number or secondary unit is not
  kAmsInsufficientData = 13,     // no house number or no street was given
  kAmsNotFound = 21,             // no such street in the city or ZIP code
  kAmsMultipleMatches = 22,      // more than one address fits
  kAmsExactMatch = 31,           // one address fits
  kAmsDefaultMatch = 32,         // the building's default record fits (its secondary unit is missing or unknown)
};

extern "C" {

// Names the database file; an empty path or a null pointer names none.
AMS_API void AmsSetDatabasePath(const char* path);

AMS_API int AmsGetStatus(void);
// Opens the database for inquiries; the same status as AmsGetStatus.
AMS_API int AmsOpen(void);
AMS_API int AmsClose(void);
// Ends an inquiry run that was cancelled; the database is closed.
AMS_API int AmsAbort(void);
// Answers the inquiry in block (its inputs are read only up to their rooms);
// 0, or -1 (and return code kAmsNotInquired) when the database is not open.
AMS_API int AmsInquire(AmsParamBlock* block);
// The database date as "YYMMDD" in the first six of the 8 bytes, zeros after
// it; all zeros when no database is ready.
AMS_API int AmsGetDatabaseDate(char* date);
// Days until the database expires (0 on its last day); -1 when it has
// expired or no database can be read.
AMS_API int AmsGetDaysToExpire(void);

}  // extern "C"

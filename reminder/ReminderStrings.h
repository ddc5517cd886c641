#pragma once

// The reminder program's own texts, by id.
namespace ReminderStrings {

enum Id {
  kOleInitFailed = 100,
  kEaster = 101,
  kMartinLutherKingDay = 102,
  kPresidentsDay = 103,
  kSecretariesDay = 104,
  kMothersDay = 105,
  kMemorialDay = 106,
  kFathersDay = 107,
  kLaborDay = 108,
  kColumbusDay = 109,
  kThanksgiving = 110,
  kChristmas = 111,
  kNewYears = 112,
  kStPatricksDay = 113,
  kJuly4th = 114,
  kHalloween = 115,
  kVeteransDay = 116,
  kValentinesDay = 117,
  kGrandparentsDay = 121,
  kBossesDay = 123,
  kKwanzaa = 125,
  kSweetestDay = 126,
  kNoEvents = 127,
  kNoEventsDue = 128,
  // Texts without an id in the original string table.
  kProgramName = 1000,
  kDialogCaption,
  kDialogExplanation,
  kStartFailed,
  kFileMovedAside,
  kNoSessionBus,
  kMonthsSetAside,
  kFileReadOnly,
  kFileNotMoved,
};

// The text of an id; "Unable to complete operation." for an unknown id.
const char* Text(Id id);

}  // namespace ReminderStrings

#pragma once

#include <cstddef>
#include <cstdint>

// The kinds of field that Search and Replace offers, in the order of its two
// kind lists. A kind's code is compared with the search kinds of the field
// dictionary to tell which fields it reaches.
struct FieldKind {
  const char* comboText;    // as listed in the dialog
  int32_t code;             // compared with the fields' search kinds
  const char* confirmName;  // as the confirmation dialog names it
};

class FieldKindTable {
 public:
  // Codes with a rule of their own.
  static constexpr int32_t kAreaCode = 0;
  static constexpr int32_t kPhonePrefix = 1;
  static constexpr int32_t kNameAndOrganization = 14;
  static constexpr int32_t kPhoneExtensions = 15;
  static constexpr int32_t kPhoneNumbers = 16;
  static constexpr int32_t kAll = 18;
  // Entries the dialog starts on, and the one whose texts are dates.
  static constexpr int kAreaCodeEntry = 1;
  static constexpr int kZipEntry = 0;
  static constexpr int kDateEntry = 8;

  static size_t Count();
  // The entry of an index; the first entry for an index outside the table.
  static const FieldKind& At(int index);
  // Whether a field of searchKind is reached by the kind code.
  static bool Reaches(int32_t code, int32_t searchKind);
  // Whether the field (0-146) is reached by the kind code.
  static bool ReachesField(int32_t code, int fieldId);
};

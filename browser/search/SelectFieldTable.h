#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CKelvorDocData;

// The fields Select offers, in the order of its field list. Two entries are
// shown under another field's caption: the full name under the name's and
// the spouse's full name under the spouse name's.
class SelectFieldTable {
 public:
  static size_t Count();
  // The field id of an entry; -1 outside the table.
  static int32_t FieldAt(size_t index);
  // The entry of a field id; 0 (the first) when the table lacks it.
  static size_t IndexOf(int32_t fieldId);
  // The caption an entry is listed under (the field's short caption).
  static std::string Caption(const CKelvorDocData& document, size_t index);
};

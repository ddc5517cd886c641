#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "printdefs/ABRecordLayout.h"

// Runs through a record's Transfer and notes the encoding of every field, so
// that a record class's code can be held against its layout table.
class LayoutRecorder {
 public:
  void Text(std::string&, size_t) { seen.push_back(RecordEncoding::Text); }
  void Int16(int32_t&) { seen.push_back(RecordEncoding::Int16); }
  void SignedInt16(int32_t&) { seen.push_back(RecordEncoding::Int16); }
  void FieldId16(int32_t&) { seen.push_back(RecordEncoding::Int16); }
  void Int32(int32_t&) { seen.push_back(RecordEncoding::Int32); }
  void Float32(float&) { seen.push_back(RecordEncoding::Float32); }
  void Check(bool) {}
  bool Ok() const { return true; }

  template <size_t N>
  static std::vector<RecordEncoding> Of(const RecordField (&fields)[N]) {
    std::vector<RecordEncoding> encodings;
    for (const RecordField& field : fields) encodings.push_back(field.encoding);
    return encodings;
  }

  std::vector<RecordEncoding> seen;
};

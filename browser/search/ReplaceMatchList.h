#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The replacements a search pass found, waiting for confirmation: one entry
// per record and field. An entry marked skipped is passed over when the
// matches are applied.
class CReplaceMatchList {
 public:
  static constexpr uint16_t kSkippedField = 0xFFFF;
  static constexpr int32_t kSkippedRecord = -1;

  void Clear();
  // The new entry's index.
  size_t Add(int32_t recordId, uint16_t fieldId);
  void Set(size_t index, int32_t recordId, uint16_t fieldId);
  void Skip(size_t index) { Set(index, kSkippedRecord, kSkippedField); }
  // False beyond the end.
  bool Get(size_t index, int32_t& recordId, uint16_t& fieldId) const;
  bool IsSkipped(size_t index) const { return index < fields_.size() && fields_[index] == kSkippedField; }
  size_t Count() const { return ids_.size(); }

 private:
  std::vector<int32_t> ids_;
  std::vector<uint16_t> fields_;
};

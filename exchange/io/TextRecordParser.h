#pragma once

// Cuts the text of an import file into records of values; each text format
// has its own rules (CDelimitedParser, CMailMergeParser).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct DelimitedValue {
  std::string text;
  bool quoted = false;
};

class CTextRecordParser {
 public:
  // text must outlive the parser.
  explicit CTextRecordParser(std::string_view text) : text_(text) {}
  virtual ~CTextRecordParser() = default;

  // The values of the next record that is not blank; false at the end.
  virtual bool NextRecord(std::vector<DelimitedValue>& values) = 0;
  // True when the record NextRecord gave last is not in the format.
  bool IsBroken() const { return broken_; }
  // How far the parser has read, in characters.
  size_t Position() const { return pos_; }
  size_t Size() const { return text_.size(); }

 protected:
  bool AtEnd() const { return pos_ >= text_.size(); }
  void SetBroken(bool broken) { broken_ = broken; }

  std::string_view text_;
  size_t pos_ = 0;

 private:
  bool broken_ = false;
};

#pragma once

// The warning a label or envelope job shows before it prints, once: the
// addresses that do not fit their label or envelope even in the smallest
// type, by name (at most a screenful), and how many labels print without a
// bar code because not even the five-digit code fits them.

#include <string>
#include <vector>

class CFitWarning {
 public:
  // The most names the warning lists; the rest are counted.
  static constexpr size_t kMostNames = 20;

  // An address (or return text) that does not fit, by its name.
  void AddMisfit(const std::string& name);
  // A label whose code does not fit it in any length.
  void AddWithoutCode() { ++withoutCode_; }
  const std::vector<std::string>& Misfits() const { return misfits_; }
  int WithoutCode() const { return withoutCode_; }

  // Shows what was gathered, each kind in one message: the text of
  // `overflowId` with the names under it, and the bar-code warning with the
  // number of labels without a code. Then starts over.
  void Show(int overflowId);

 private:
  std::vector<std::string> misfits_;
  int withoutCode_ = 0;
};

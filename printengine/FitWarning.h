#pragma once

// The warning a label or envelope job shows before it prints, once, naming
// exactly the addresses that lose something on paper and what each loses:
// lines (the address does not fit its label or envelope even in the
// smallest type), its bar code or the longest code (it prints every line,
// but only a shorter code or none fits beside them), or its code because
// its ZIP is typed so that it makes none; at most a screenful of names of
// each kind, the rest counted. A return label's picture that gave way to
// the text is told as well.

#include <string>
#include <vector>

class CFitWarning {
 public:
  // The most names the warning lists of each kind; the rest are counted.
  static constexpr size_t kMostNames = 20;

  // What a label loses of its bar code.
  enum class CodeLoss { Shorter, None };

  // An address (or return text) that does not fit, by its name; with the
  // text it leaves off, when that is known.
  void AddMisfit(const std::string& name, const std::string& leftOff = std::string());
  // An address that prints whole with a shorter code than its own, or none.
  void AddCodeLoss(const std::string& name, CodeLoss loss);
  // A United States address whose ZIP makes no code.
  void AddMalformedZip(const std::string& name);
  // The return labels print without their picture, which left the text no
  // room even in the smallest type; whether every line prints without it.
  void SetPictureLeftOut(bool everyLinePrints) {
    pictureLeftOut_ = true;
    everyLinePrints_ = everyLinePrints;
  }

  const std::vector<std::string>& Misfits() const { return misfits_; }
  int WithoutCode() const { return withoutCode_; }
  int WithShorterCode() const { return shorterCode_; }
  const std::vector<std::string>& MalformedZips() const { return malformed_; }

  // Shows what was gathered, each kind in one message: the text of
  // `overflowId` with the names under it; the bar-code warning with each
  // name and what it loses, and the number of labels without a code and
  // with a shorter one; the addresses whose ZIP makes no code; the picture
  // left out. Then starts over.
  void Show(int overflowId);

 private:
  std::vector<std::string> misfits_;
  std::vector<std::string> codeLosses_;  // "name: what it loses"
  std::vector<std::string> malformed_;
  int withoutCode_ = 0;
  int shorterCode_ = 0;
  bool pictureLeftOut_ = false;
  bool everyLinePrints_ = true;
};

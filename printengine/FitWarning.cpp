/*
 * Gathers what addresses lose on paper and tells the user in one message per kind of loss. The Add
 * methods turn each loss into a finished line of text, and Show puts the lines under their
 * headings through NameLines and WithNumber. Show ends by resetting the object, so a second call
 * shows nothing.
 */
#include "printengine/FitWarning.h"

#include <wx/defs.h>

#include "core/services/ABUtility.h"
#include "core/services/TableText.h"
#include "printengine/EnvelopeStringIds.h"

namespace {

// The table text with its "%d" replaced by the number.
std::string WithNumber(int stringId, int number) {
  // Replaces the first "%d" only; a text without one comes back unchanged.
  std::string text = TableText(stringId);
  const size_t at = text.find("%d");
  if (at != std::string::npos) text.replace(at, 2, std::to_string(number));
  return text;
}

// The lines of a list of names: at most kMostNames, the rest counted.
std::string NameLines(const std::vector<std::string>& names) {
  std::string text;
  for (size_t i = 0; i < names.size() && i < CFitWarning::kMostNames; ++i) text += "\n" + names[i];
  // 25 names give 20 lines and a last one that counts 5 more.
  if (names.size() > CFitWarning::kMostNames)
    text += "\n" + WithNumber(kStrMoreMisfits, static_cast<int>(names.size() - CFitWarning::kMostNames));
  return text;
}

}  // namespace

void CFitWarning::AddMisfit(const std::string& name, const std::string& leftOff) {
  misfits_.push_back(leftOff.empty() ? name : name + ": " + TableText(kStrLeftOff) + " \"" + leftOff + "\"");
}

void CFitWarning::AddCodeLoss(const std::string& name, CodeLoss loss) {
  const bool none = loss == CodeLoss::None;
  codeLosses_.push_back(name + ": " + TableText(none ? kStrNoBarCode : kStrShorterBarCode));
  // Counts each loss, so the totals in Show include addresses beyond the names it lists.
  ++(none ? withoutCode_ : shorterCode_);
}

void CFitWarning::AddMalformedZip(const std::string& name) { malformed_.push_back(name); }

void CFitWarning::Show(int overflowId) {
  if (!misfits_.empty())
    theUtility.MessageBoxText(TableText(overflowId) + "\n" + NameLines(misfits_), wxOK, overflowId);
  if (!codeLosses_.empty()) {
    std::string text = TableText(kMsgBarCodeOverflow) + "\n" + NameLines(codeLosses_) + "\n";
    if (withoutCode_ > 0) text += "\n" + WithNumber(kStrLabelsWithoutCode, withoutCode_);
    if (shorterCode_ > 0) text += "\n" + WithNumber(kStrLabelsWithShorterCode, shorterCode_);
    theUtility.MessageBoxText(text, wxOK, kMsgBarCodeOverflow);
  }
  if (!malformed_.empty())
    theUtility.MessageBoxText(WithNumber(kMsgZipMakesNoCode, static_cast<int>(malformed_.size())) + "\n" +
                                  NameLines(malformed_),
                              wxOK, kMsgZipMakesNoCode);
  if (pictureLeftOut_) {
    // The text chosen depends on whether the lines fit once the picture was gone.
    const int id = everyLinePrints_ ? kMsgPictureLeftOut : kMsgPictureLeftOutLinesLost;
    theUtility.MessageBoxText(TableText(id), wxOK, id);
  }
  *this = CFitWarning();
}

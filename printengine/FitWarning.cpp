#include "printengine/FitWarning.h"

#include <wx/defs.h>

#include "core/services/ABUtility.h"
#include "core/services/TableText.h"
#include "printengine/EnvelopeStringIds.h"

namespace {

// The table text with its "%d" replaced by the number.
std::string WithNumber(int stringId, int number) {
  std::string text = TableText(stringId);
  const size_t at = text.find("%d");
  if (at != std::string::npos) text.replace(at, 2, std::to_string(number));
  return text;
}

}  // namespace

void CFitWarning::AddMisfit(const std::string& name) { misfits_.push_back(name); }

void CFitWarning::Show(int overflowId) {
  if (!misfits_.empty()) {
    std::string text = TableText(overflowId) + "\n";
    for (size_t i = 0; i < misfits_.size() && i < kMostNames; ++i) text += "\n" + misfits_[i];
    if (misfits_.size() > kMostNames)
      text += "\n" + WithNumber(kStrMoreMisfits, static_cast<int>(misfits_.size() - kMostNames));
    theUtility.MessageBoxText(text, wxOK, overflowId);
  }
  if (withoutCode_ > 0)
    theUtility.MessageBoxText(TableText(kMsgBarCodeOverflow) + "\n\n" + WithNumber(kStrLabelsWithoutCode, withoutCode_),
                              wxOK, kMsgBarCodeOverflow);
  misfits_.clear();
  withoutCode_ = 0;
}

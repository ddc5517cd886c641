#pragma once

#include <wx/dialog.h>

#include "entry/sheet/CustomLabels.h"

// "Rename Field Names": new texts for the five custom labels, for this
// address only or for all listed addresses. The caller gives the current
// labels, runs the dialog and after OK reads the labels and the scope.
class CDlgRenameFields : public wxDialog {
 public:
  enum Scope { kScopeUnset = -1, kThisAddress = 0, kAllAddresses = 1 };
  static constexpr int kLabelLimit = 19;

  explicit CDlgRenameFields(wxWindow* parent);

  void SetLabels(const CustomLabels& labels);
  const CustomLabels& GetLabels() const { return labels_; }
  int GetScope() const { return scope_; }

  // The OK button's checks: the labels are taken without leading and
  // trailing blanks; the first empty one (custom phones first) shows its
  // message and takes the focus with its text selected, and the dialog
  // stays. True when the dialog may close with OK.
  bool Accept();

 private:
  CustomLabels labels_;
  int scope_ = kScopeUnset;
};

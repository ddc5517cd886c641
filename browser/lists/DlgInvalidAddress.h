#pragma once

#include <wx/dialog.h>

// The refusal shown when an edited row is to be stored without a first
// name, last name, organization or job title: "Correct" goes back to the
// row, "Delete" lets the caller delete it.
class CDlgInvalidAddress : public wxDialog {
 public:
  static constexpr int kId = 650;
  static constexpr const char* kText =
      "This is not a valid address record.  A valid record needs a first name, last name, organization, or job "
      "title.\n\nSolution: Delete this address or add the necessary information to make this a valid address.";

  explicit CDlgInvalidAddress(wxWindow* owner);

  // Shows the dialog modally; true when the user chose "Correct".
  static bool Ask(wxWindow* owner);
};

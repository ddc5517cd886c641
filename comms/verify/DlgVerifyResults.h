#pragma once

#include <wx/dialog.h>

#include <string>
#include <vector>

class CVerifyEntries;

// "Address Verification Results" (template 104): the addresses that were not
// verified, each with its reason, and how many addresses there were and how
// many will be updated. OK updates the addresses, Cancel does not.
class CDlgVerifyResults : public wxDialog {
 public:
  static constexpr int kId = 104;
  static constexpr int kTotal = 1010;
  static constexpr int kUpdated = 1011;
  static constexpr int kList = 1012;

  CDlgVerifyResults(wxWindow* parent, const CVerifyEntries& entries);

  // The list's lines (Windows-1252) and the number of addresses not verified.
  static std::vector<std::string> ListLines(const CVerifyEntries& entries, int& failures);
};

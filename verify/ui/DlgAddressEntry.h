#pragma once

#include <wx/dialog.h>

#include <string>

#include "verify/engine/AddressFields.h"
#include "verify/engine/VerifyJob.h"

class wxTextCtrl;
class CDlgProcessStatus;

// "Please Enter Address for Verification..." (template 407): the library's
// interactive verifier, a verification job with a window. OK verifies the
// typed address and shows the answer; "F&ile" runs a CASS Stage II test file
// through the verifier (the certification run), writing the answers of
// matched records into the file and reporting the others in "STAGE_II.TXT"
// in the current folder.
class CDlgAddressEntry : public wxDialog, public CVerifyJob {
 public:
  static constexpr int kId = 407;
  static constexpr int kFirst = 1357;
  static constexpr int kMiddleInitial = 1359;
  static constexpr int kLast = 1361;
  static constexpr int kOrganization = 1387;
  static constexpr int kAddressLine1 = 1403;
  static constexpr int kAddressLine2 = 1404;
  static constexpr int kCity = 1405;
  static constexpr int kState = 1406;
  static constexpr int kZip = 1407;
  static constexpr int kCountry = 1408;
  static constexpr int kOptions = 4;
  static constexpr int kFile = 10;

  explicit CDlgAddressEntry(wxWindow* parent);

  // The typed address: "First M Last" (the middle initial only when typed),
  // organisation, address lines, city and state; the typed ZIP code and
  // country are not used.
  CAddressFields GetEnteredAddress() const;

  void OnOK();
  // Closes the dialog as cancelled and tells that changes made stays made:
  // "No address changes were made." when changed is 0.
  void OnCancel(int changed = 0);
  void OnOptions();
  void OnFile();
  // The answer of an inquiry; false when it does not end with OK.
  bool ShowInquiryResult(const CAddressFields& fields);

 private:
  wxTextCtrl* AddEdit(wxWindow* parent, wxSizer* grid, const char* label, int id);
  std::string Text(int id) const;
  // Steps 2 to 4 of the run: the database's state; false when the run ends.
  bool OpenForRun();
  void EndStatus(CDlgProcessStatus*& status);
};

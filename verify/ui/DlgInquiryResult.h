#pragma once

#include <wx/dialog.h>

struct CAddressFields;

// "Address Verification Results" (template 107): the answer of a single
// inquiry. "&Print Form 3553" closes it like OK.
class CDlgInquiryResult : public wxDialog {
 public:
  static constexpr int kId = 107;
  static constexpr int kName = 1013;
  static constexpr int kOrganization = 1014;
  static constexpr int kAddressLine1 = 1015;
  static constexpr int kAddressLine2 = 1016;
  static constexpr int kCityStateZip = 1017;
  static constexpr int kMessage = 1020;
  static constexpr int kZip = 1021;
  static constexpr int kDeliveryPoint = 1022;
  static constexpr int kCarrierRoute = 1023;
  static constexpr int kPrintForm = 11;

  CDlgInquiryResult(wxWindow* parent, const CAddressFields& fields);
};

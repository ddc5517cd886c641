#pragma once

// The six kinds of print definition. They share the definition record and
// differ only in the key prefixes under which their records are kept.

#include "printdefs/ABBaseReportDef.h"

// A definition kind with its key prefix and default prefix; constructing one
// loads the kind's key lists.
template <const char* KeyPrefix, const char* DefaultPrefix>
class CABReportKind : public CABBaseReportDef {
 public:
  CABReportKind() { LoadKeyLists(); }
  ~CABReportKind() override = default;
  std::string GetKeyPrefix() const override { return KeyPrefix; }
  std::string GetDefaultKeyPrefix() const override { return DefaultPrefix; }
};

inline constexpr char kReportPrefix[] = "REP", kReportDefaultPrefix[] = "DRE";
inline constexpr char kEnvelopePrefix[] = "ENV", kEnvelopeDefaultPrefix[] = "DEN";
inline constexpr char kLabelPrefix[] = "LAB", kLabelDefaultPrefix[] = "DLA";
inline constexpr char kCLReportPrefix[] = "CLR", kCLReportDefaultPrefix[] = "DCL";
inline constexpr char kCardTrackerPrefix[] = "CAR", kCardTrackerDefaultPrefix[] = "DCA";
inline constexpr char kSpreadSheetPrefix[] = "SPS", kSpreadSheetDefaultPrefix[] = "DSP";

// Address reports.
class CABReportClass : public CABReportKind<kReportPrefix, kReportDefaultPrefix> {};
// Envelopes.
class CABEnvelopeClass : public CABReportKind<kEnvelopePrefix, kEnvelopeDefaultPrefix> {};
// Mailing labels and return-address labels.
class CABLabelClass : public CABReportKind<kLabelPrefix, kLabelDefaultPrefix> {};
// Call-log reports.
class CABCLReportClass : public CABReportKind<kCLReportPrefix, kCLReportDefaultPrefix> {};
// Card-tracker reports.
class CABCardTrackerClass : public CABReportKind<kCardTrackerPrefix, kCardTrackerDefaultPrefix> {};
// Spreadsheet (column grid) printouts.
class CABSpreadSheetClass : public CABReportKind<kSpreadSheetPrefix, kSpreadSheetDefaultPrefix> {};

/*
 * Keeps one constant table describing the printouts and answers lookups from it. Its rows refer to
 * the page chains above it, and outside requests are matched against its bits. LastWizardKind is
 * the one value here that can change, so it is range-checked before it is used as a kind.
 */
#include "printwizard/PrintWizardKind.h"

#include "printwizard/PrintWizardIds.h"

int LastWizardKind = kWizardReport;

namespace {

using P = PrintWizardPage;
// The rows of kKinds hold spans over these arrays, not copies, so the arrays must live as long as
// the table.
constexpr P kListChain[] = {P::Choices, P::ListOptions, P::Finish};
constexpr P kCallLogChain[] = {P::Choices, P::CallLogOptions, P::DateRange, P::Finish};
constexpr P kCardTrackerChain[] = {P::Choices, P::ListOptions, P::CardYears, P::Finish};
constexpr P kEnvelopeChain[] = {P::Choices, P::ReturnAddress, P::EnvelopeOptions, P::Finish};
constexpr P kLabelChain[] = {P::Choices, P::LabelOptions, P::Finish};
constexpr P kReturnLabelChain[] = {P::Choices, P::ReturnAddress, P::ReturnLabelOptions, P::Finish};
constexpr P kLettersChain[] = {P::Letters};

using R = LastSettingsRecord;
// Rows must stand in enum order, because KindInfo uses the kind as the index: kWizardLabel is 5
// and needs the sixth row. Labels and return labels share a print kind and a settings record; only
// their button, request and chain tell them apart.
const PrintWizardKindInfo kKinds[kWizardKindCount] = {
    {kWizardReport, kIdKindReport, "IDB_ADR", "Address Report", 'a', 0x01, kPrintKindReport, R::Report, kListChain},
    {kWizardSpreadsheet, kIdKindSpreadsheet, "IDB_SDS", "Spreadsheet", 's', 0x80, kPrintKindSpreadsheet, R::Spreadsheet,
     kListChain},
    {kWizardCallLog, kIdKindCallLog, "IDB_CALL", "Call Log Report", 'o', 0x20, kPrintKindCallLog, R::CallLog, kCallLogChain},
    {kWizardCardTracker, kIdKindCardTracker, "IDB_CARD", "Card Tracker Report", 'c', 0x02, kPrintKindCardTracker, R::CardTracker,
     kCardTrackerChain},
    {kWizardEnvelope, kIdKindEnvelope, "IDB_ENV", "Envelopes", 'e', 0x08, kPrintKindEnvelope, R::Envelope, kEnvelopeChain},
    {kWizardLabel, kIdKindLabel, "IDB_LAB", "Labels", 'd', 0x04, kPrintKindLabel, R::Label, kLabelChain},
    {kWizardReturnLabel, kIdKindReturnLabel, "IDB_RLAB", "Return Labels", 'r', 0x40, kPrintKindLabel, R::Label, kReturnLabelChain},
    {kWizardLetters, kIdKindLetters, "IDB_LET", "Letters", 'l', 0x10, kPrintKindLetters, R::None, kLettersChain},
};

bool IsKind(int kind) { return kind >= 0 && kind < kWizardKindCount; }

}  // namespace

const PrintWizardKindInfo& KindInfo(int kind) { return kKinds[IsKind(kind) ? kind : kWizardReport]; }

std::span<const PrintWizardKindInfo> AllKinds() { return kKinds; }

PrintWizardKind StartingWizardKind() {
  return IsKind(LastWizardKind) ? static_cast<PrintWizardKind>(LastWizardKind) : kWizardReport;
}

RequestedKinds KindsForRequest(uint16_t mask) {
  RequestedKinds result{};
  for (const PrintWizardKindInfo& info : kKinds) {
    const bool requested = (mask & info.requestBit) != 0;
    result.enabled[info.kind] = requested;
    // Table order, not bit order, decides the choice: mask 0x0C enables envelopes (0x08) and
    // labels (0x04) and chooses envelopes, whose row comes first.
    if (requested && !result.chosen) result.chosen = info.kind;
  }
  // A mask such as 0x100 matches no row, so the loop has just disabled every kind; this undoes it.
  if (!result.chosen)
    for (bool& enabled : result.enabled) enabled = true;
  return result;
}

bool HasPrintNow(PrintWizardPage page) { return page != PrintWizardPage::Finish && page != PrintWizardPage::Letters; }

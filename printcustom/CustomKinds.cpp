/*
 * Holds the constant tables that describe the customise sheet for each printout, and the lookups
 * into them. A row of kKinds refers to one of the tab arrays above it and carries the flags,
 * pictures and string ids of its kind. CustomKindOf picks the row, and MakeCustomDefinition goes
 * through it too, so both treat an unknown kind alike.
 */
#include "printcustom/CustomKinds.h"

#include "printdefs/ABBaseReportDef.h"
#include "printwizard/DefinitionChoices.h"
#include "resources/StringIds.h"

namespace {

// Shared by the report, the call log and the card tracker: a change here reaches all three. The
// rows hold spans into these arrays, not copies.
constexpr CustomTab kReportTabs[] = {{CustomPage::Paper, kIconPaper},
                                     {CustomPage::TitleFooter, kIconTitleFooter},
                                     {CustomPage::Layout, kIconLayout},
                                     {CustomPage::Records, kIconRecords}};
constexpr CustomTab kSpreadsheetTabs[] = {{CustomPage::Paper, kIconPaper},
                                          {CustomPage::TitleFooter, kIconTitleFooter},
                                          {CustomPage::ColumnOrder, kIconColumnOrder},
                                          {CustomPage::LineStyle, kIconLineStyle}};
constexpr CustomTab kEnvelopeTabs[] = {{CustomPage::Placement, kIconPlacement}, {CustomPage::Layout, kIconLayout}};
constexpr CustomTab kLabelTabs[] = {{CustomPage::Margins, kIconMargins},
                                    {CustomPage::Measurements, kIconMeasurements},
                                    {CustomPage::Layout, kIconLayout}};
// The label's pages without Layout. In the table below, the kinds with a Layout page are the ones
// that copy the template.
constexpr CustomTab kReturnLabelTabs[] = {{CustomPage::Margins, kIconMargins},
                                          {CustomPage::Measurements, kIconMeasurements}};

// Indexed by kind, so the rows must keep the order of CustomPrintKind. Kind 5, for example, is the
// label row: three tabs, template copied, preview 760 and margins picture 352. A missing row would
// still compile and leave zeros at the end.
constexpr CustomKindInfo kKinds[kCustomKindCount] = {
    {kCustomReport, kReportTabs, true, kSavedReportPreview, 0, false, kStrSaveReport, kStrSaveReportPrompt,
     kStrReportDescription},
    {kCustomSpreadsheet, kSpreadsheetTabs, false, kSavedReportPreview, 0, false, kStrSaveSpreadsheet,
     kStrSaveSpreadsheetPrompt, kStrPrintoutDescription},
    {kCustomCallLog, kReportTabs, true, kSavedReportPreview, 0, true, kStrSaveCallLog, kStrSaveCallLogPrompt,
     kStrReportDescription},
    {kCustomCardTracker, kReportTabs, true, kSavedReportPreview, 0, false, kStrSaveCardTracker,
     kStrSaveCardTrackerPrompt, kStrReportDescription},
    {kCustomEnvelope, kEnvelopeTabs, true, kSavedReportPreview, 0, false, kStrSaveEnvelope, kStrSaveEnvelopePrompt,
     kStrEnvelopeDescription},
    {kCustomLabel, kLabelTabs, true, kSavedLabelPreview, kLabelMarginsPicture, false, kStrSaveLabel,
     kStrSaveLabelPrompt, kStrLabelDescription},
    {kCustomReturnLabel, kReturnLabelTabs, false, kSavedLabelPreview, kLabelMarginsPicture, false,
     kStrSaveReturnLabel, kStrSaveReturnLabelPrompt, kStrLabelDescription},
};

}  // namespace

// The switch has no default, so compilers can warn about a page without a caption. The empty text
// is for values outside the enum.
const char* CustomPageCaption(CustomPage page) {
  switch (page) {
    case CustomPage::Paper: return "Paper";
    case CustomPage::TitleFooter: return "Title/Footer";
    case CustomPage::Layout: return "Layout";
    case CustomPage::Records: return "Records";
    case CustomPage::ColumnOrder: return "Column Order";
    case CustomPage::LineStyle: return "Line Style";
    case CustomPage::Placement: return "Placement";
    case CustomPage::Measurements: return "Measurements";
    case CustomPage::Margins: return "Margins";
  }
  return "";
}

const CustomKindInfo& CustomKindOf(int kind) {
  // Kind 6 reaches the last row; 7 and -1 both give row 0.
  return kind >= 0 && kind < kCustomKindCount ? kKinds[kind] : kKinds[kCustomReport];
}

std::unique_ptr<CABBaseReportDef> MakeCustomDefinition(CustomPrintKind kind) {
  // The cast relies on both enums numbering the printouts alike. Taking the kind from the row
  // turns an out-of-range value into the report first.
  return DefinitionChoices::MakeDefinition(static_cast<PrintWizardKind>(CustomKindOf(kind).kind));
}

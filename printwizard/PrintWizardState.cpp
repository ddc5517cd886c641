/*
 * Carries the wizard's choices from the last-used records into the print job and back to the
 * store. Pages change the records in memory through the state, FillPrintJob turns the current
 * kind's record and the chosen definition into thePrintJob, and the destructor saves the records.
 * The kind selects both the record and the way it is read, so it must be set before a definition
 * choice is stored or the job is filled. Page choices must also be in the records by then, because
 * the job is filled from them as they stand.
 */
#include "printwizard/PrintWizardState.h"

#include <algorithm>
#include <cstring>

#include "printdefs/ABPrintStoreBatch.h"
#include "printwizard/CallLogNames.h"

namespace {

template <size_t N>
void CopyText(char (&field)[N], const std::string& text) {
  // Clearing the whole field first guarantees the terminator, since strncpy stops after N - 1
  // characters and adds none to a longer text. With N = 4, "abcdef" becomes "abc".
  std::memset(field, 0, N);
  std::strncpy(field, text.c_str(), N - 1);
}

// A record that never had its copies set (0) still prints once: the user
// pressed Print.
int32_t Copies(int32_t stored) { return std::max<int32_t>(1, stored); }

// What reports, spreadsheets, call-log reports and card-tracker reports
// share: the list options.
template <class Fields>
void FillListJob(PrintJobSettings& job, const Fields& s) {
  job.copies = Copies(s.copies);
  job.addressRange = s.addressRange;
  job.letterBreaks = s.breakPages;
  job.blankLineBetween = s.blankLine;
  job.duplex = s.doubleSided;
  job.capitalize = s.capitalize;
  // The sense is reversed here: the record says whether empty lines print, the job whether empty
  // fields are skipped.
  job.skipEmptyFields = s.printEmptyLines ? 0 : 1;
  job.groupIndex = s.groupIndex;
  job.removePunctuation = s.removePunctuation;
  job.shadeAlternate = s.shadeAlternate;
}

void FillCardTrackerJob(PrintJobSettings& job, const CardTrackerSettingsFields& s) {
  FillListJob(job, s);
  job.rangeFrom = s.firstYear;
  // For a single year the record keeps 0 as the last year, and that 0 goes into the job unchanged.
  job.rangeTo = s.lastYear;
  job.cardList = s.cardListType;
}

void FillCallLogJob(PrintJobSettings& job, const CLReportSettingsFields& s) {
  FillListJob(job, s);
  job.rangeFrom = s.firstDate;
  job.rangeTo = s.lastDate;
}

void FillEnvelopeJob(PrintJobSettings& job, const EnvelopeSettingsFields& s) {
  job.copies = Copies(s.copies);
  job.addressRange = s.addressRange;
  job.feedPosition = s.feedPosition;
  job.barCode = s.printBarCode;
  // Without the flag the field keeps the zeros of the fresh job, so a return address still kept in
  // the record does not reach the print job.
  if (s.includeReturnAddress) CopyText(job.returnText, s.returnAddress);
  job.blankLineBetween = 1;
  if (s.includeGraphic) CopyText(job.picturePath, s.graphicPath);
  job.capitalize = s.capitalize;
  job.groupIndex = s.groupIndex;
  job.removePunctuation = s.removePunctuation;
}

// What mailing labels and return labels share.
void FillLabelSheetJob(PrintJobSettings& job, const LabelSettingsFields& s) {
  // The copy count is fixed for label sheets; the label record's own settings only decide how
  // often an address repeats and where the sheet starts.
  job.copies = 1;
  job.addressRange = s.addressRange;
  job.linesPerLabel = s.labelsPerAddress;
  job.startRow = s.startRow;
  job.startColumn = s.startColumn;
  job.blankLineBetween = 1;
  job.capitalize = s.capitalize;
  job.removePunctuation = s.removePunctuation;
}

void FillLabelJob(PrintJobSettings& job, const LabelSettingsFields& s) {
  FillLabelSheetJob(job, s);
  job.barCode = s.printBarCode;
  job.groupIndex = s.groupIndex;
}

// A return label with no text prints one blank, so that the engine still
// prints the labels (with their picture).
void FillReturnLabelJob(PrintJobSettings& job, const LabelSettingsFields& s) {
  FillLabelSheetJob(job, s);
  CopyText(job.returnText, s.returnText.empty() ? std::string(" ") : s.returnText);
  if (s.includeGraphic) CopyText(job.picturePath, s.graphicPath);
  job.returnLabelCount = s.numberToPrint;
}

}  // namespace

PrintWizardState::PrintWizardState(CKelvorDocData* book, bool preview)
    : book_(book), preview_(preview), records_(std::make_unique<LastRecords>()) {}

PrintWizardState::~PrintWizardState() {
  // The wizard's end is one write of the store, not one per record: a kill
  // leaves all six records or none, and the user waits for one sync.
  std::optional<CABPrintStoreBatch> batch;
  // The batch must be open before the records go, because their destructors do the writing.
  // Leaving the reset to the implicit member destruction would be too late: the local batch is
  // destroyed before the members are. When the store is not writable, the records are still
  // released, but without a batch.
  if (thePrintStore.IsWritable()) batch.emplace();
  records_.reset();
  if (batch) batch->Commit();
}

template <class Use>
void PrintWizardState::WithRecordFields(Use use) {
  // The switch goes by record, not by kind, so labels and return labels reach the same fields. The
  // callable is instantiated for each record type, so it has to be generic and use only members
  // they have in common.
  switch (KindInfo(kind_).record) {
    case LastSettingsRecord::Report: use(records_->report.Settings()); break;
    case LastSettingsRecord::Spreadsheet: use(records_->spreadsheet.Settings()); break;
    case LastSettingsRecord::CallLog: use(records_->callLog.Settings()); break;
    case LastSettingsRecord::CardTracker: use(records_->cardTracker.Settings()); break;
    case LastSettingsRecord::Envelope: use(records_->envelope.Settings()); break;
    case LastSettingsRecord::Label: use(records_->label.Settings()); break;
    case LastSettingsRecord::None: break;
  }
}

void PrintWizardState::StoreDefinitionChoice() {
  WithRecordFields([this](auto& fields) {
    fields.lastName = chosen_.name;
    fields.lastIndex = chosen_.index;
  });
}

ChosenDefinition PrintWizardState::LastDefinitionChoice() {
  // Only the name and index are filled in; description and stock keep their defaults, since the
  // record is not asked for them.
  ChosenDefinition last;
  WithRecordFields([&last](const auto& fields) {
    last.name = fields.lastName;
    last.index = fields.lastIndex;
  });
  return last;
}

void PrintWizardState::FillPrintJob() const {
  // The job is built in a zeroed local and assigned at the end, so no setting of an earlier
  // printout survives in thePrintJob.
  PrintJobSettings job{};
  const PrintWizardKindInfo& info = KindInfo(kind_);
  job.printKind = info.printKind;
  auto fill = [&](auto filler, const auto& fields) {
    job.definitionIndex = chosen_.index;
    job.sortCode = SortCodeFromName(fields.sortField.c_str());
    filler(job, fields);
  };
  // This switch goes by kind, because labels and return labels share a record but need different
  // fillers. Reports and spreadsheets share a filler but read different records.
  switch (kind_) {
    case kWizardReport: fill(FillListJob<ListSettingsFields>, records_->report.Settings()); break;
    case kWizardSpreadsheet: fill(FillListJob<ListSettingsFields>, records_->spreadsheet.Settings()); break;
    case kWizardCallLog:
      fill(FillCallLogJob, records_->callLog.Settings());
      // An empty list that was set is not the same as no list: the first is passed on as it is,
      // the second is replaced by OfInstalled.
      CallLogPrintList = callLogNames_ ? *callLogNames_ : CallLogNames::OfInstalled();
      break;
    case kWizardCardTracker: fill(FillCardTrackerJob, records_->cardTracker.Settings()); break;
    case kWizardEnvelope: fill(FillEnvelopeJob, records_->envelope.Settings()); break;
    case kWizardLabel: fill(FillLabelJob, records_->label.Settings()); break;
    case kWizardReturnLabel: fill(FillReturnLabelJob, records_->label.Settings()); break;
    // Letters have no record, so their job carries the print kind and nothing else.
    case kWizardLetters: break;
  }
  thePrintJob = job;
  LastWizardKind = kind_;
}

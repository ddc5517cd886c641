#pragma once

// What the print wizard's pages share, free of windows: the printout being
// set up, the six last-used settings records (each read from the print store
// when the state is made and written back when it goes, however the wizard
// ended), the chosen saved definition, the book and the preview flag. It
// stores the definition choice into the printout's record and fills the
// print job from that record.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "printdefs/ABLastSettings.h"
#include "printwizard/PrintWizardKind.h"

class CKelvorDocData;

// The saved definition the printing-choices page chose.
struct ChosenDefinition {
  int index = 0;  // position among the stored definitions of the kind
  std::string name;
  std::string description;
  bool stock = false;
};

class PrintWizardState {
 public:
  PrintWizardState(CKelvorDocData* book, bool preview);
  // Writes the six records back, in one transaction of the store.
  ~PrintWizardState();
  PrintWizardState(const PrintWizardState&) = delete;
  PrintWizardState& operator=(const PrintWizardState&) = delete;

  PrintWizardKind Kind() const { return kind_; }
  void SetKind(PrintWizardKind kind) { kind_ = kind; }
  ChosenDefinition& Chosen() { return chosen_; }
  const ChosenDefinition& Chosen() const { return chosen_; }
  CKelvorDocData* Book() const { return book_; }
  bool Preview() const { return preview_; }

  CABLastReportSettings& Report() { return records_->report; }
  CABLastSpreadSheetSettings& Spreadsheet() { return records_->spreadsheet; }
  CABLastCLReportSettings& CallLog() { return records_->callLog; }
  CABLastCardTrackerSettings& CardTracker() { return records_->cardTracker; }
  CABLastEnvelopeSettings& Envelope() { return records_->envelope; }
  CABLastLabelSettings& Label() { return records_->label; }

  // The calls a call-log report prints (the call-log page sets them once it
  // was shown; otherwise the report prints every call of the log).
  void SetCallLogNames(std::vector<std::string> names) { callLogNames_ = std::move(names); }

  // Keeps the chosen definition's name and position in the printout's
  // record (letters keep none).
  void StoreDefinitionChoice();
  // The definition name and position the printout's record keeps from the
  // last time (empty and 0 for letters).
  ChosenDefinition LastDefinitionChoice();
  // Clears thePrintJob and fills it for the printout from its record;
  // sets LastWizardKind.
  void FillPrintJob() const;

 private:
  // Calls use(fields) with the fields of the printout's record; nothing for
  // letters.
  template <class Use>
  void WithRecordFields(Use use);

  CKelvorDocData* book_;
  bool preview_;
  PrintWizardKind kind_ = kWizardReport;
  ChosenDefinition chosen_;
  std::optional<std::vector<std::string>> callLogNames_;
  // The six records, made in this order, each reading its record, and
  // each writing it back as it goes.
  struct LastRecords {
    CABLastReportSettings report;
    CABLastSpreadSheetSettings spreadsheet;
    CABLastCLReportSettings callLog;
    CABLastCardTrackerSettings cardTracker;
    CABLastEnvelopeSettings envelope;
    CABLastLabelSettings label;
  };
  std::unique_ptr<LastRecords> records_;
};

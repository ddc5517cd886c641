#pragma once

// The certification test run over a USPS CASS Stage II test file: every
// record after the header is verified; a matched record's answers are
// written back over it in the file, every other record is listed with its
// given and retrieved data in the report "STAGE_II.TXT". An address not
// found whose line holds a spelled-out direction (" NORTH ", " SOUTH ",
// " EAST ", " WEST ", the first of them found) is asked once more with that
// direction abbreviated.

#include <string>

#include "verify/engine/AddressFields.h"

class CVerifyJob;
struct StageIIRecord;

class CCertificationRun {
 public:
  // The status window the run keeps alive.
  class Status {
   public:
    virtual ~Status() = default;
    // Lets the windows run.
    virtual void Pump() = 0;
    virtual bool IsCancelled() = 0;
    // One more record: the record number shown goes up.
    virtual void Advance() = 0;
  };

  struct Counts {
    int read = 0;
    int rewritten = 0;  // matched records written back into the file
    int zip4 = 0;
    int deliveryPoint = 0;
    int zip5 = 0;
    int carrierRoute = 0;
    bool cancelled = false;
  };

  static constexpr const char* kReportName = "STAGE_II.TXT";

  CCertificationRun(CVerifyJob& job, Status& status) : job_(job), status_(status) {}

  // Runs the test file with the report at reportPath; a file that cannot be
  // opened leaves the counts at zero. A cancel calls the postal library's
  // abort and ends the run.
  Counts Run(const std::string& testFile, const std::string& reportPath, int daysToExpire);

  // The summary form's number of records, counts and percentages (whole
  // percents of the records read, truncated; "0%" when none was read).
  static void FillSummary(const Counts& counts, CVerifyJob& job);

 private:
  bool Stopped();
  CAddressFields VerifyStageIIAddress(StageIIRecord& record);
  static std::string FormatGivenData(const StageIIRecord& record);
  static std::string FormatRetrievedData(const CAddressFields& fields);

  CVerifyJob& job_;
  Status& status_;
};

#pragma once

// The verification engine: one inquiry of an address against the postal
// database (VerifyAddress), the batch loop over a caller's record array
// (ProcessRecords) with its cancel flag, and the data of the CASS summary
// form. The library's address-entry dialog is such a job; the batch export
// makes one without any window.
//
// An inquiry reports the database's state in the address's result message
// (and in a message box for a database that is not ready or has expired).
// Only a real match changes the address: a record that is not matched keeps
// every text it came with, its name too, and gets only its result message; a
// match never empties a text it has no answer for, and a match without a
// ZIP+4 add-on gives the 5-digit ZIP code.

#include <cstdint>
#include <functional>
#include <string>

#include "verify/engine/AmsCalls.h"
#include "verify/engine/PS3553Data.h"
#include "verify/engine/VerifyBatch.h"

struct AmsParamBlock;
struct CAddressFields;

class CVerifyJob {
 public:
  // Shows a notice (a message box in a program with windows).
  using Prompt = std::function<void(const std::string& text)>;

  explicit CVerifyJob(AmsCalls ams = AmsCalls::Library(), Prompt prompt = {});
  virtual ~CVerifyJob() = default;
  CVerifyJob(const CVerifyJob&) = delete;
  CVerifyJob& operator=(const CVerifyJob&) = delete;

  // Verifies every record of the array in place, reporting to progress (may
  // be null); 1 when it reached the end, 0 when it stopped on the cancel
  // flag (the records not reached stay as they were).
  int ProcessRecords(VerifyRecordArray* records, const VerifyProgress* progress);
  // One inquiry; updates the ten texts in place.
  void VerifyAddress(CAddressFields& fields);

  void SetCancel(int cancel) { cancel_ = cancel ? 1 : 0; }
  int IsCancelled() const { return cancel_; }
  CPS3553Data GetPS3553Data() const { return ps3553_; }
  CPS3553Data& PS3553() { return ps3553_; }

  // The result message of the last certification-run inquiry.
  const std::string& GetLastResult() const { return lastResult_; }
  void SetLastResult(const std::string& message) { lastResult_ = message; }

  const AmsCalls& Ams() const { return ams_; }
  void ShowMessage(const std::string& text) const;
  void SetPrompt(Prompt prompt) { prompt_ = std::move(prompt); }

  // Today's date as M/D/YY (month and day without leading zeros).
  static std::string FormatDateProcessed();

  // "MM/DD/YY" of the database date the postal library gives ("YYMMDD");
  // empty when it gives none.
  std::string DatabaseDate() const;

 private:
  static void Send(const VerifyProgress* progress, int32_t message);
  static void FillInquiry(const CAddressFields& fields, AmsParamBlock& block);
  static void TakeAnswer(const AmsParamBlock& block, CAddressFields& fields);

  AmsCalls ams_;
  Prompt prompt_;
  CPS3553Data ps3553_;
  int32_t cancel_ = 0;
  std::string lastResult_;
};

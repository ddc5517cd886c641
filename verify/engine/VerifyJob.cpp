/*
 * Runs addresses through the postal library one at a time. ProcessRecords copies each caller's
 * record into a CAddressFields, hands it to VerifyAddress and writes the result back, sending
 * progress messages around each inquiry. VerifyAddress checks the database, opens it, fills a
 * parameter block, inquires, takes the answer into the same fields and closes again, so no
 * database stays open between records. Its outcome travels only as the message text in the fields;
 * nothing is returned. The summary form and the cancel flag belong to the job and outlast a single
 * inquiry.
 */
#include "verify/engine/VerifyJob.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "verify/ams/Ams.h"
#include "verify/ams/AmsFields.h"
#include "verify/engine/AddressFields.h"
#include "verify/engine/VerifyTexts.h"

namespace {

// Six digits and a zero byte need seven bytes.
constexpr size_t kDateBufferSize = 8;

bool IsMatch(signed char code) { return code == kAmsExactMatch || code == kAmsDefaultMatch; }

// A matched answer's text replaces the address's only when there is one.
void TakeGiven(std::string& field, const std::string& answer) {
  if (!answer.empty()) field = answer;
}

}  // namespace

CVerifyJob::CVerifyJob(AmsCalls ams, Prompt prompt) : ams_(ams), prompt_(std::move(prompt)) {}

void CVerifyJob::ShowMessage(const std::string& text) const {
  if (prompt_) prompt_(text);
}

void CVerifyJob::Send(const VerifyProgress* progress, int32_t message) {
  if (progress && progress->send) progress->send(progress->context, message);
}

// A null array counts as finished and gives 1, after one pump message.
int CVerifyJob::ProcessRecords(VerifyRecordArray* records, const VerifyProgress* progress) {
  Send(progress, WM_VERIFY_PUMP);
  if (!records || !records->records) return 1;
  CAddressFields fields;
  // The count is read again each round: the caller owns the array.
  for (int32_t i = 0; i < records->count; ++i) {
    // The flag is read only between records: a cancel raised during an inquiry still lets that
    // record be written back, and one raised during the last record still gives 1.
    if (cancel_) return 0;
    VerifyRecord* record = records->records[i];
    if (!record) continue;
    fields.ReadFrom(*record);
    Send(progress, WM_VERIFY_PUMP);
    VerifyAddress(fields);
    fields.WriteTo(*record);
    // Steps fall between records, so three non-null records send two. A null entry sends neither a
    // step nor a pump.
    if (i < records->count - 1) Send(progress, WM_VERIFY_STEP);
    Send(progress, WM_VERIFY_PUMP);
  }
  return 1;
}

std::string CVerifyJob::FormatDateProcessed() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char year[8];
  // tm_year counts from 1900: 2024 is held as 124 and gives "24".
  std::snprintf(year, sizeof year, "%02d", local.tm_year % 100);
  return std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" + year;
}

std::string CVerifyJob::DatabaseDate() const {
  char buffer[kDateBufferSize] = {};
  ams_.getDatabaseDate(buffer);
  const std::string date = AmsFields::Read(buffer);
  // A shorter text has no full date, and substr throws when its start lies past the end. "240315"
  // becomes "03/15/24".
  if (date.size() < 6) return {};
  return date.substr(2, 2) + "/" + date.substr(4, 2) + "/" + date.substr(0, 2);
}

void CVerifyJob::VerifyAddress(CAddressFields& fields) {
  if (ams_.getStatus() != kAmsReady) {
    ShowMessage(VerifyTexts::kNotReady);
    fields.message = VerifyTexts::kNotReady;
    return;
  }
  if (const int status = ams_.open(); status != kAmsReady) {
    if (const char* text = VerifyTexts::OpenFailure(status)) fields.message = text;
    // The close is made after a failed open too; only the status check above returns without one,
    // as nothing was opened yet.
    ams_.close();
    return;
  }
  // The date can be asked for once the database is open. It is stored before the expiry check, so
  // the form carries it for an expired database as well.
  ps3553_.Set(CPS3553Data::kDatabaseDate, DatabaseDate());
  if (ams_.getDaysToExpire() == -1) {
    ShowMessage(VerifyTexts::kExpired);
    fields.message = VerifyTexts::kExpired;
    ams_.close();
    return;
  }
  AmsParamBlock block;
  // Inputs that FillInquiry leaves out, such as state and ZIP without a state, must reach the
  // library as zeros.
  std::memset(&block, 0, sizeof block);
  FillInquiry(fields, block);
  ams_.inquire(&block);
  TakeAnswer(block, fields);
  ams_.close();
}

// Each input is cut at its room in the block. A ZIP code goes only with a
// state.
void CVerifyJob::FillInquiry(const CAddressFields& fields, AmsParamBlock& block) {
  AmsFields::Write(block.name, AmsFields::Trim(fields.name));
  std::string line = AmsFields::Trim(fields.addressLine1);
  // The block has one address line: "12 Main St" and "Apt 4" go as "12 Main St Apt 4".
  if (!fields.addressLine2.empty()) line += " " + AmsFields::Trim(fields.addressLine2);
  AmsFields::Write(block.addressLine, line);
  AmsFields::Write(block.organisation, AmsFields::Trim(fields.organisation));
  AmsFields::Write(block.city, fields.city);
  if (!fields.state.empty()) {
    AmsFields::Write(block.state, fields.state);
    AmsFields::Write(block.zip, fields.zip);
  }
}

void CVerifyJob::TakeAnswer(const AmsParamBlock& block, CAddressFields& fields) {
  // Each letter has its own slot, 'C' at 2 and 'H' at 7, and is set when the slot holds the letter
  // itself. With both set, the later 'H' gives the message.
  for (const char* letter = VerifyTexts::kFootnoteLetters; *letter; ++letter)
    if (block.footnotes[*letter - 'A'] == *letter) fields.message = VerifyTexts::Footnote(*letter);
  // This outranks the footnotes, and a match below outranks both. If none applies, the message
  // stays as it came.
  if (block.returnCode == kAmsMultipleMatches) fields.message = VerifyTexts::kMultipleMatches;
  if (!IsMatch(block.returnCode)) return;
  fields.message = VerifyTexts::kMatched;
  TakeGiven(fields.name, AmsFields::Read(block.nameOut));
  TakeGiven(fields.organisation, AmsFields::Read(block.organisationOut));
  // The delivery line answers both address lines, which went as one: it
  // takes line 2 over with line 1. Without one, both lines stay.
  if (const std::string delivery = AmsFields::Read(block.deliveryLine); !delivery.empty()) {
    fields.addressLine1 = delivery;
    fields.addressLine2.clear();
  }
  TakeGiven(fields.city, AmsFields::Read(block.cityOut));
  TakeGiven(fields.state, AmsFields::Read(block.stateOut));
  // Unlike the texts above, these two are replaced even by an empty answer, so values from an
  // earlier inquiry cannot survive a match.
  fields.carrierRoute = AmsFields::Read(block.carrierRoute);
  fields.deliveryPoint = AmsFields::Read(block.deliveryPoint);
  const std::string zip5 = AmsFields::Read(block.zip5);
  const std::string addon = AmsFields::Read(block.addon);
  // "12345" and "6789" give "12345-6789". An add-on without a 5-digit code is dropped, and
  // TakeGiven then keeps the old ZIP.
  TakeGiven(fields.zip, addon.empty() || zip5.empty() ? zip5 : zip5 + "-" + addon);
}

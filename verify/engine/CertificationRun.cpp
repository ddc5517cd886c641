/*
 * Runs the records of a test file through the job's address verification and sorts them by the
 * resulting message. Run reads one record at a time, and VerifyStageIIAddress fills its answer
 * fields; a matched record goes back to its own place in the file, any other goes to the report as
 * text. The status window is pumped between these steps so that a cancel is noticed. FillSummary
 * then turns the finished counts into the form's texts.
 */
#include "verify/engine/CertificationRun.h"

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <utility>

#include "verify/ams/AmsFields.h"
#include "verify/engine/StageIIRecord.h"
#include "verify/engine/VerifyJob.h"
#include "verify/engine/VerifyTexts.h"

namespace {

constexpr const char* kOpenErrorPrefix = "Error opening USPS AMS - ";
constexpr const char* kNotFound = "Address Not Found";
constexpr const char* kPuertoRico = "PR";
// The length of a ZIP+4 code with its hyphen, such as 12345-6789.
constexpr size_t kZipPlus4Length = 10;
constexpr size_t kZip5Length = 5;
// Two digits of delivery point and one check digit.
constexpr size_t kDeliveryPointLength = 3;

// Each text trimmed and followed by a line feed, empty ones left out.
std::string Lines(std::initializer_list<std::string> texts) {
  std::string lines;
  for (const std::string& text : texts)
    if (const std::string line = AmsFields::Trim(text); !line.empty()) lines += line + "\n";
  return lines;
}

// Replaces every occurrence of find; true when at least one was replaced.
bool ReplaceAll(std::string& text, const std::string& find, const std::string& replacement) {
  bool replaced = false;
  // The search goes on behind the inserted text, so a replacement is not itself searched again.
  for (size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + replacement.size())) {
    text.replace(at, find.size(), replacement);
    replaced = true;
  }
  return replaced;
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// Every answer field is set, with blanks where there is no answer, so nothing from an earlier run
// stays in the record. A ZIP of 12345-6789 gives zip5 "12345" and addon "6789"; one of 5
// characters leaves the add-on blank, and another length leaves both blank. A delivery point of
// "123" splits into "12" and the check digit "3".
void FillAnswers(const CAddressFields& fields, StageIIRecord& record) {
  const bool plus4 = fields.zip.size() == kZipPlus4Length;
  const bool five = plus4 || fields.zip.size() == kZip5Length;
  StageIIRecord::Pad(record.zip5, five ? fields.zip.substr(0, kZip5Length) : std::string());
  StageIIRecord::Pad(record.addon, plus4 ? fields.zip.substr(kZipPlus4Length - 4) : std::string());
  const bool point = fields.deliveryPoint.size() == kDeliveryPointLength;
  StageIIRecord::Pad(record.deliveryPoint, point ? fields.deliveryPoint.substr(0, 2) : std::string());
  StageIIRecord::Pad(record.checkDigit, point ? fields.deliveryPoint.substr(2) : std::string());
  StageIIRecord::Pad(record.carrierRoute, fields.carrierRoute);
  StageIIRecord::Pad(record.city, fields.city);
  StageIIRecord::Pad(record.state, fields.state);
  StageIIRecord::Pad(record.organisation, fields.state == kPuertoRico ? fields.organisation : std::string());
  StageIIRecord::Pad(record.name, fields.name);
  StageIIRecord::Pad(record.deliveryLine, fields.addressLine1);
}

// Integer division drops the fraction: 2 of 3 gives 66%. The divisor must not be 0, which
// FillSummary checks first.
std::string Percent(int count, int of) { return std::to_string(count * 100 / of) + "%"; }

}  // namespace

// Pumping comes first, so that a cancel waiting in the window's messages is handled before the
// flag is read.
bool CCertificationRun::Stopped() {
  status_.Pump();
  return status_.IsCancelled();
}

CCertificationRun::Counts CCertificationRun::Run(const std::string& testFile, const std::string& reportPath,
                                                 int daysToExpire) {
  Counts counts;
  // Opened for reading and writing without truncation: the file must exist, and matched records
  // are replaced inside it. Binary mode keeps the byte offsets exact.
  std::fstream test(testFile, std::ios::in | std::ios::out | std::ios::binary);
  std::ofstream report(reportPath, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!test || !report) return counts;
  report << "*************** StageII Output File  " << CVerifyJob::FormatDateProcessed() << " ***************\n";
  char expiry[96];
  std::snprintf(expiry, sizeof expiry, "***************    USPS AMS will expire in %i days    ***************\n",
                daysToExpire);
  report << expiry;
  // Skips the header, which takes up one record's length.
  test.seekg(StageIIRecord::kSize);
  char bytes[StageIIRecord::kSize];
  while (true) {
    if (Stopped()) break;
    // A last piece shorter than 402 bytes fails the read and ends the run without being counted.
    if (!test.read(bytes, sizeof bytes)) break;
    ++counts.read;
    status_.Advance();
    // A cancel noticed here leaves a record that is counted as read but was not verified.
    if (Stopped()) break;
    StageIIRecord record = StageIIRecord::FromBytes(bytes);
    const std::string given = FormatGivenData(record);
    const CAddressFields fields = VerifyStageIIAddress(record);
    if (fields.message == VerifyTexts::kMatched) {
      // The read left the position behind the record, so step back by its length: the first record
      // after the header ends at 804 and is written again at 402.
      test.seekp(test.tellg() - static_cast<std::streamoff>(StageIIRecord::kSize));
      test << record.Bytes();
      // A file stream needs a seek between writing and the next read; this one stays at the same
      // place, the start of the next record.
      test.seekg(test.tellp());
      ++counts.rewritten;
      // Each test adds 1 when the answer is not blank. A matched record with a full ZIP+4 code
      // counts under both zip4 and zip5.
      counts.zip4 += !IsBlank(std::string(record.addon, sizeof record.addon));
      counts.deliveryPoint += !IsBlank(std::string(record.deliveryPoint, sizeof record.deliveryPoint));
      counts.zip5 += !IsBlank(std::string(record.zip5, sizeof record.zip5));
      counts.carrierRoute += !IsBlank(std::string(record.carrierRoute, sizeof record.carrierRoute));
    } else {
      report << "------------ Given Data ------------\n" << given << "---------- Data Retrieved ----------\n"
             << "!!! " << fields.message << " !!!\n" << FormatRetrievedData(fields)
             << "------------------------------------\n";
    }
    if (Stopped()) break;
  }
  counts.cancelled = status_.IsCancelled();
  if (counts.cancelled) job_.Ams().abort();
  return counts;
}

// The city field carries the whole last line as given, so state and zip start out empty. The
// answers are filled in whatever the message is; Run decides whether the record is written back.
CAddressFields CCertificationRun::VerifyStageIIAddress(StageIIRecord& record) {
  CAddressFields fields;
  fields.name = StageIIRecord::Trimmed(record.givenName);
  fields.organisation = StageIIRecord::Trimmed(record.givenOrganisation);
  fields.addressLine1 = StageIIRecord::Trimmed(record.givenAddress);
  fields.city = StageIIRecord::Trimmed(record.givenCity);
  job_.VerifyAddress(fields);
  if (fields.message == kNotFound) {
    // The blanks on both sides restrict the match to whole words inside the line: "12 NORTH MAIN
    // ST" becomes "12 N MAIN ST", while "NORTHERN" stays as it is.
    const std::pair<const char*, const char*> directions[] = {
        {" NORTH ", " N "}, {" SOUTH ", " S "}, {" EAST ", " E "}, {" WEST ", " W "}};
    for (const auto& [spelled, abbreviated] : directions) {
      if (!ReplaceAll(fields.addressLine1, spelled, abbreviated)) continue;
      job_.VerifyAddress(fields);
      // At most one second inquiry is made, even if the line holds another direction.
      break;
    }
  }
  // Set after the second inquiry, so the job keeps the final message.
  job_.SetLastResult(fields.message);
  FillAnswers(fields, record);
  return fields;
}

std::string CCertificationRun::FormatGivenData(const StageIIRecord& record) {
  return Lines({StageIIRecord::Trimmed(record.givenName), StageIIRecord::Trimmed(record.givenOrganisation),
                StageIIRecord::Trimmed(record.givenAddress), StageIIRecord::Trimmed(record.givenCity),
                StageIIRecord::Trimmed(record.givenFlag)});
}

std::string CCertificationRun::FormatRetrievedData(const CAddressFields& fields) {
  // rfind from position 0 tests only the start of the message. When the database could not be
  // opened there is no data to list, so the message stands alone.
  if (fields.message.rfind(kOpenErrorPrefix, 0) == 0) return "*** " + fields.message + " ***\n";
  std::string lastLine;
  // Without a ZIP code the city and state are left out too. A full line reads "CITY, ST
  // 12345-6789".
  if (!fields.zip.empty()) {
    lastLine = fields.city.empty() ? fields.state : fields.city + ", " + fields.state;
    lastLine += fields.zip.size() > 1 ? " " + fields.zip : fields.zip;
  }
  // Lines trims the joined address, so an empty second line leaves no trailing blank and two empty
  // ones leave no line.
  return Lines({fields.state == kPuertoRico ? fields.organisation : std::string(), fields.name,
                fields.addressLine1 + " " + fields.addressLine2, lastLine, fields.carrierRoute,
                fields.deliveryPoint});
}

void CCertificationRun::FillSummary(const Counts& counts, CVerifyJob& job) {
  CPS3553Data& form = job.PS3553();
  form.Set(CPS3553Data::kRecordsSubmitted, std::to_string(counts.read));
  // Each count is paired with the boxes for its number and its percentage; all four percentages
  // share the records read as their base.
  const std::pair<int, std::pair<CPS3553Data::Text, CPS3553Data::Text>> rows[] = {
      {counts.zip4, {CPS3553Data::kZip4Coded, CPS3553Data::kZip4Percent}},
      {counts.deliveryPoint, {CPS3553Data::kDeliveryPointCoded, CPS3553Data::kDeliveryPointPercent}},
      {counts.zip5, {CPS3553Data::kZip5Coded, CPS3553Data::kZip5Percent}},
      {counts.carrierRoute, {CPS3553Data::kCarrierRouteCoded, CPS3553Data::kCarrierRoutePercent}}};
  for (const auto& [count, texts] : rows) {
    form.Set(texts.first, std::to_string(count));
    form.Set(texts.second, counts.read > 0 ? Percent(count, counts.read) : "0%");
  }
}

/*
 * Runs a batch of records through the engine and the Ams library with the fixture database, and
 * compares what each record holds afterwards. The texts go into zeroed records by WriteTo,
 * ProcessRecords takes them through an array of pointers, and ReadFrom brings the answers back for
 * a comparison field by field.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "verify/ams/Ams.h"
#include "verify/engine/AddressFields.h"
#include "verify/engine/VerifyJob.h"
#include "verify/engine/VerifyTexts.h"

// The engine over the postal library and the fixture database: what a
// record holds after the batch.
TEST(VerifyJobLibraryTest, RecordsAreAnsweredFromTheDatabase) {
  struct Case {
    CAddressFields given;
    CAddressFields expected;
  };
  // Takes the texts in the order of the parameters; organisation stays empty and is not compared
  // below.
  const auto fields = [](std::string name, std::string line1, std::string line2, std::string city, std::string state,
                         std::string zip, std::string route, std::string point, std::string message) {
    CAddressFields f;
    f.name = std::move(name);
    f.addressLine1 = std::move(line1);
    f.addressLine2 = std::move(line2);
    f.city = std::move(city);
    f.state = std::move(state);
    f.zip = std::move(zip);
    f.carrierRoute = std::move(route);
    f.deliveryPoint = std::move(point);
    f.message = std::move(message);
    return f;
  };
  // A match joins ZIP code and add-on, 12345 and 1002 giving 12345-1002, and puts both address
  // lines into the first. Without a match only the message changes, so 12 Pine St keeps its small
  // letters and its second line.
  const Case cases[] = {
      // Matched: standardised, ZIP+4, route and delivery point.
      {fields("Ann Lee", "12 Main Street", "", "Anytown", "ny", "12345", "", "", ""),
       fields("Ann Lee", "12 MAIN ST", "", "ANYTOWN", "NY", "12345-1002", "C001", "129", VerifyTexts::kMatched)},
      // Matched with the second line in the first.
      {fields("Bo Kim", "500 Elm St", "Apt 12", "Anytown", "NY", "", "", "", ""),
       fields("Bo Kim", "500 ELM ST APT 12", "", "ANYTOWN", "NY", "12345-3012", "C004", "126", VerifyTexts::kMatched)},
      // The building's default record.
      {fields("Cy Dunn", "500 Elm St", "", "Anytown", "NY", "12345", "", "", ""),
       fields("Cy Dunn", "500 ELM ST", "", "ANYTOWN", "NY", "12345-3000", "C004", "994", VerifyTexts::kMatched)},
      // Not found, and more than one match: the record keeps its texts.
      {fields("Di Ross", "12 Pine St", "Apt 1", "Anytown", "NY", "12345", "", "", ""),
       fields("Di Ross", "12 Pine St", "Apt 1", "Anytown", "NY", "12345", "", "", "Address Not Found")},
      {fields("Ed Fay", "10 Oak", "", "Anytown", "NY", "12345", "", "", ""),
       fields("Ed Fay", "10 Oak", "", "Anytown", "NY", "12345", "", "", VerifyTexts::kMultipleMatches)},
  };
  AmsSetDatabasePath(KV_AMS_FIXTURE_DB);
  // Sized once and not grown later, so the pointers taken in the loop stay valid.
  std::vector<VerifyRecord> records(std::size(cases));
  std::vector<VerifyRecord*> pointers;
  for (size_t i = 0; i < records.size(); ++i) {
    // WriteTo leaves the record's two integers to the caller, so they get their value here.
    std::memset(&records[i], 0, sizeof records[i]);
    cases[i].given.WriteTo(records[i]);
    pointers.push_back(&records[i]);
  }
  VerifyRecordArray array{pointers.data(), static_cast<int32_t>(pointers.size())};
  CVerifyJob job;
  EXPECT_EQ(job.ProcessRecords(&array, nullptr), 1);
  for (size_t i = 0; i < records.size(); ++i) {
    CAddressFields got;
    got.ReadFrom(records[i]);
    const CAddressFields& expected = cases[i].expected;
    SCOPED_TRACE(expected.name);
    // Pointers to members let one loop compare the nine texts; the trace above tells which record
    // failed.
    for (auto member : {&CAddressFields::name, &CAddressFields::addressLine1, &CAddressFields::addressLine2,
                        &CAddressFields::city, &CAddressFields::state, &CAddressFields::zip,
                        &CAddressFields::carrierRoute, &CAddressFields::deliveryPoint, &CAddressFields::message})
      EXPECT_EQ(got.*member, expected.*member);
  }
  // There is no fixture to take the path back, so the test does it for those that follow in the
  // same process.
  AmsSetDatabasePath(nullptr);
}

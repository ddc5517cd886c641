/*
 * Tests the engine against a scripted library, so that each answer and each state of the database
 * can be chosen. ScriptedAms holds shared state: answer fills the block of an inquiry, asked keeps
 * the blocks that were sent, and status, openResult and days set what the database calls return.
 * The fixture resets it before each test and scripts a match as the default. Single addresses go
 * through VerifyAddress, whole arrays through ProcessRecords, with Progress recording the messages
 * it sends. The last tests fix the byte layout of the record and of the inquiry block.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/verify/ScriptedAms.h"
#include "verify/ams/AmsFields.h"
#include "verify/engine/AddressFields.h"
#include "verify/engine/VerifyJob.h"
#include "verify/engine/VerifyTexts.h"

namespace {

CAddressFields Given(const std::string& name, const std::string& line1, const std::string& line2,
                     const std::string& city, const std::string& state, const std::string& zip) {
  CAddressFields fields;
  fields.name = name;
  fields.addressLine1 = line1;
  fields.addressLine2 = line2;
  fields.city = city;
  fields.state = state;
  fields.zip = zip;
  return fields;
}

VerifyRecord MakeRecord(const CAddressFields& fields) {
  VerifyRecord record;
  // Needed because WriteTo does not set the two integers of the record.
  std::memset(&record, 0, sizeof record);
  fields.WriteTo(record);
  return record;
}

CAddressFields Read(const VerifyRecord& record) {
  CAddressFields fields;
  fields.ReadFrom(record);
  return fields;
}

// The progress messages a run sent, and what the receiver does on one.
struct Progress {
  std::vector<int32_t> messages;
  std::function<void(int32_t)> onMessage;
  // The lambda captures nothing, so it can serve as a plain function pointer; the object comes
  // back through context. That context is the address of this very Progress, so a copy would still
  // report to the original. The message is stored before onMessage runs, so the receiver finds it
  // already counted.
  VerifyProgress callback{[](void* context, int32_t message) {
                            auto* self = static_cast<Progress*>(context);
                            self->messages.push_back(message);
                            if (self->onMessage) self->onMessage(message);
                          },
                          this};
  int Count(int32_t message) const { return static_cast<int>(std::count(messages.begin(), messages.end(), message)); }
};

class VerifyJobTest : public testing::Test {
 protected:
  void SetUp() override {
    ScriptedAms::Reset();
    ScriptedAms::answer = [](AmsParamBlock& block) { ScriptedAms::Match(block, "12 MAIN ST", "12345", "1002"); };
  }
  // The second argument receives the texts the job shows and keeps them in shown_. That member is
  // built after job_, so the job must not call it from its constructor.
  CVerifyJob job_{ScriptedAms::Calls(), [this](const std::string& text) { shown_.push_back(text); }};
  std::vector<std::string> shown_;
};

}  // namespace

TEST_F(VerifyJobTest, AnEmptyArraySendsOnePumpAndEnds) {
  Progress progress;
  VerifyRecordArray array{nullptr, 0};
  EXPECT_EQ(job_.ProcessRecords(&array, &progress.callback), 1);
  EXPECT_EQ(progress.messages, std::vector<int32_t>{WM_VERIFY_PUMP});
}

TEST_F(VerifyJobTest, EachRecordSendsTwoPumpsAndAllButTheLastAStep) {
  for (int n : {1, 3}) {
    std::vector<VerifyRecord> records(n, MakeRecord(Given("Ann", "12 Main", "", "Anytown", "NY", "")));
    std::vector<VerifyRecord*> pointers;
    for (VerifyRecord& record : records) pointers.push_back(&record);
    VerifyRecordArray array{pointers.data(), n};
    Progress progress;
    EXPECT_EQ(job_.ProcessRecords(&array, &progress.callback), 1);
    // Two pumps for each record and one for the run: three records give 7 pumps and 2 steps, one
    // record gives 3 pumps and no step.
    EXPECT_EQ(progress.Count(WM_VERIFY_PUMP), 2 * n + 1);
    EXPECT_EQ(progress.Count(WM_VERIFY_STEP), n - 1);
    for (const VerifyRecord& record : records) EXPECT_EQ(Read(record).message, VerifyTexts::kMatched);
  }
}

TEST_F(VerifyJobTest, ANullElementIsPassedOverWithoutAMessage) {
  VerifyRecord record = MakeRecord(Given("Ann", "12 Main", "", "Anytown", "NY", ""));
  VerifyRecord* pointers[] = {&record, nullptr};
  VerifyRecordArray array{pointers, 2};
  Progress progress;
  EXPECT_EQ(job_.ProcessRecords(&array, &progress.callback), 1);
  // The null element sends nothing of its own. The record before it still sends a step, since it
  // is not the last element of the array, and the closing pump follows.
  EXPECT_EQ(progress.messages, (std::vector<int32_t>{WM_VERIFY_PUMP, WM_VERIFY_PUMP, WM_VERIFY_STEP, WM_VERIFY_PUMP}));
  EXPECT_EQ(ScriptedAms::asked.size(), 1u);
}

TEST_F(VerifyJobTest, WithoutProgressTheRecordsAreVerified) {
  VerifyRecord record = MakeRecord(Given("Ann", "12 Main", "", "Anytown", "NY", ""));
  VerifyRecord* pointers[] = {&record};
  VerifyRecordArray array{pointers, 1};
  EXPECT_EQ(job_.ProcessRecords(&array, nullptr), 1);
  EXPECT_EQ(Read(record).addressLine1, "12 MAIN ST");
}

// Cancel while the receiver handles a message of record 1: record 1 is
// finished and written back, record 2 is left as it was.
TEST_F(VerifyJobTest, ACancelStopsAfterTheRecordInHand) {
  std::vector<VerifyRecord> records(3, MakeRecord(Given("Ann", "12 Main", "", "Anytown", "NY", "")));
  VerifyRecord* pointers[] = {&records[0], &records[1], &records[2]};
  VerifyRecordArray array{pointers, 3};
  Progress progress;
  progress.onMessage = [&](int32_t) {
    // Two blocks have been sent once record 1 has been asked, so the cancel arrives while that
    // record is in hand. It is set from inside the callback, during ProcessRecords, which then
    // returns 0.
    if (ScriptedAms::asked.size() == 2) job_.SetCancel(1);
  };
  EXPECT_EQ(job_.ProcessRecords(&array, &progress.callback), 0);
  EXPECT_EQ(Read(records[1]).message, VerifyTexts::kMatched);
  EXPECT_EQ(Read(records[2]).addressLine1, "12 Main");
  EXPECT_EQ(Read(records[2]).message, "");
}

TEST_F(VerifyJobTest, AZipCodeIsSentOnlyWithAState) {
  // The blanks around the texts are there to be trimmed: the two address lines go out as one, with
  // a single blank between them.
  CAddressFields withState = Given(" Ann Lee ", " 12 Main ", "Apt 4 ", "Anytown", "NY", "12345");
  withState.organisation = " Lee & Co ";
  job_.VerifyAddress(withState);
  CAddressFields withoutState = Given("Ann", "12 Main", "", "Anytown", "", "12345");
  job_.VerifyAddress(withoutState);
  ASSERT_EQ(ScriptedAms::asked.size(), 2u);
  const AmsParamBlock& first = ScriptedAms::asked[0];
  EXPECT_EQ(AmsFields::Read(first.name), "Ann Lee");
  EXPECT_EQ(AmsFields::Read(first.addressLine), "12 Main Apt 4");
  EXPECT_EQ(AmsFields::Read(first.organisation), "Lee & Co");
  EXPECT_EQ(AmsFields::Read(first.state), "NY");
  EXPECT_EQ(AmsFields::Read(first.zip), "12345");
  EXPECT_EQ(AmsFields::Read(ScriptedAms::asked[1].state), "");
  EXPECT_EQ(AmsFields::Read(ScriptedAms::asked[1].zip), "");
}

// The return code decides: only a match (31 or 32) is a success; a code the
// engine does not know is none (it counted as one before).
TEST_F(VerifyJobTest, TheMessageFollowsFootnotesAndReturnCode) {
  // Without a match the footnotes can pick the text: CF gives the one for F, FHW does not, and
  // code 0 with D still gets a text. Multiple matches carry no footnote and get theirs from the
  // code. With 31 or 32 the footnotes D and H do not count.
  const struct {
    int code;
    const char* footnotes;
    const char* message;
  } cases[] = {
      {kAmsMultipleMatches, "", VerifyTexts::kMultipleMatches},
      {kAmsInvalidAddress, "CF", "Address Not Found"},
      {kAmsNotFound, "FHW", "Invalid Delivery Address"},
      {0, "D", "No ZIP+4 code Assigned"},
      {99, "", ""},
      {kAmsExactMatch, "D", VerifyTexts::kMatched},
      {kAmsDefaultMatch, "H", VerifyTexts::kMatched},
  };
  for (const auto& c : cases) {
    ScriptedAms::answer = [&](AmsParamBlock& block) {
      if (c.code == kAmsExactMatch || c.code == kAmsDefaultMatch) ScriptedAms::Match(block, "12 MAIN ST", "12345", "");
      // The code and footnotes of the case are written after Match has filled the block, so that
      // they stand.
      block.returnCode = static_cast<signed char>(c.code);
      ScriptedAms::Footnotes(block, c.footnotes);
    };
    CAddressFields fields = Given("Ann", "12 Main", "", "Anytown", "NY", "");
    job_.VerifyAddress(fields);
    EXPECT_EQ(fields.message, c.message) << c.code << c.footnotes;
  }
}

// A record that is not matched keeps every text, its name too; only its
// message changes (before, it took the block's empty answers).
TEST_F(VerifyJobTest, ARecordNotMatchedKeepsItsTexts) {
  // Match is not called, so the answer fields stay empty and would wipe the record's texts if they
  // were copied.
  ScriptedAms::answer = [](AmsParamBlock& block) {
    block.returnCode = kAmsNotFound;
    ScriptedAms::Footnotes(block, "F");
  };
  CAddressFields fields = Given("Ann Lee", "12 Pine St", "Apt 4", "Anytown", "NY", "12345-1234");
  fields.organisation = "Lee & Co";
  CAddressFields expected = fields;
  job_.VerifyAddress(fields);
  expected.message = "Address Not Found";
  for (auto member : {&CAddressFields::name, &CAddressFields::organisation, &CAddressFields::addressLine1,
                      &CAddressFields::addressLine2, &CAddressFields::city, &CAddressFields::state,
                      &CAddressFields::zip, &CAddressFields::message})
    EXPECT_EQ(fields.*member, expected.*member);
}

// A match without an add-on gives the 5-digit ZIP code (before, it emptied
// the ZIP code); a match that leaves a text empty keeps the address's.
TEST_F(VerifyJobTest, AMatchWithoutAddOnGivesTheFiveDigitZip) {
  ScriptedAms::answer = [](AmsParamBlock& block) {
    ScriptedAms::Match(block, "5 RURAL RD", "12345", "");
    // Empties the city that Match has filled. The given city must then survive, while the ZIP code
    // shrinks from 12345-9999 to 12345.
    block.cityOut[0] = 0;
  };
  CAddressFields fields = Given("Ann", "5 Rural Road", "Box 3", "Anytown", "NY", "12345-9999");
  job_.VerifyAddress(fields);
  EXPECT_EQ(fields.message, VerifyTexts::kMatched);
  EXPECT_EQ(fields.zip, "12345");
  EXPECT_EQ(fields.addressLine1, "5 RURAL RD");
  EXPECT_EQ(fields.addressLine2, "");
  EXPECT_EQ(fields.city, "Anytown");
  EXPECT_EQ(fields.deliveryPoint, "");
  // The same fields are asked again, now with an add-on, so the ZIP code grows from 12345 to
  // 12345-1002.
  ScriptedAms::answer = [](AmsParamBlock& block) { ScriptedAms::Match(block, "12 MAIN ST", "12345", "1002"); };
  job_.VerifyAddress(fields);
  EXPECT_EQ(fields.zip, "12345-1002");
  EXPECT_EQ(fields.deliveryPoint, "129");
  EXPECT_EQ(fields.carrierRoute, "C001");
}

// The delivery line answers both address lines (they went as one line):
// with one, line 2 is taken over and emptied; without one, both lines stay.
TEST_F(VerifyJobTest, TheDeliveryLineTakesOverTheSecondLine) {
  for (const char* delivery : {"500 ELM ST APT 12", ""}) {
    ScriptedAms::answer = [delivery](AmsParamBlock& block) { ScriptedAms::Match(block, delivery, "12345", "3012"); };
    CAddressFields fields = Given("Di", "500 Elm St", "Apt 12", "Anytown", "NY", "");
    job_.VerifyAddress(fields);
    EXPECT_EQ(AmsFields::Read(ScriptedAms::asked.back().addressLine), "500 Elm St Apt 12");
    EXPECT_EQ(fields.message, VerifyTexts::kMatched) << delivery;
    EXPECT_EQ(fields.addressLine1, *delivery ? delivery : "500 Elm St");
    EXPECT_EQ(fields.addressLine2, *delivery ? "" : "Apt 12");
  }
}

TEST_F(VerifyJobTest, TheDatabaseStateChangesOnlyTheMessage) {
  const CAddressFields given = Given("Ann", "12 Main", "", "Anytown", "NY", "12345");
  // The checks run in order: status, open, days left. A bad status ends the work before the open,
  // so there is no close; from the open on there is one close, even when the open failed. The
  // texts for status and expiry are also shown, those for a failed open go only into the message,
  // and an open code without a text, such as 7, leaves the earlier message.
  const struct {
    int status, open, days;
    const char* message;
    bool shown;
    int closes;
  } cases[] = {
      {kAmsNotReady, kAmsReady, 100, VerifyTexts::kNotReady, true, 0},
      {kAmsReady, kAmsNotResident, 100, VerifyTexts::kOpenNotResident, false, 1},
      {kAmsReady, kAmsNotReady, 100, VerifyTexts::kOpenNotReady, false, 1},
      {kAmsReady, kAmsExpired, 100, VerifyTexts::kOpenExpired, false, 1},
      {kAmsReady, 7, 100, "earlier message", false, 1},
      {kAmsReady, kAmsReady, -1, VerifyTexts::kExpired, true, 1},
  };
  for (const auto& c : cases) {
    // Reset puts the counters of the last case back; shown_ belongs to the fixture and has to be
    // cleared separately.
    ScriptedAms::Reset();
    shown_.clear();
    ScriptedAms::status = c.status;
    ScriptedAms::openResult = c.open;
    ScriptedAms::days = c.days;
    CAddressFields fields = given;
    fields.message = "earlier message";
    job_.VerifyAddress(fields);
    EXPECT_EQ(fields.message, c.message);
    EXPECT_EQ(shown_, c.shown ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    EXPECT_EQ(ScriptedAms::closes, c.closes);
    EXPECT_TRUE(ScriptedAms::asked.empty());
    EXPECT_EQ(fields.addressLine1, given.addressLine1);
    EXPECT_EQ(fields.zip, given.zip);
  }
}

TEST_F(VerifyJobTest, TheDatabaseDateGoesToTheSummaryForm) {
  CAddressFields fields = Given("Ann", "12 Main", "", "Anytown", "NY", "");
  job_.VerifyAddress(fields);
  // This is the day that YYMMDD writes as 251101, with the month put first.
  EXPECT_EQ(job_.GetPS3553Data().Get(CPS3553Data::kDatabaseDate), "11/01/25");
  EXPECT_EQ(ScriptedAms::opens, 1);
  EXPECT_EQ(ScriptedAms::closes, 1);
}

// Texts longer than their room are cut at it, in the block and in the record.
TEST_F(VerifyJobTest, LongTextsAreCutAtTheirRoom) {
  // 78 letters fill the record's name field of 79 bytes up to its closing zero, but the block's
  // name has room for only 50.
  const std::string longName(78, 'N');
  const std::string longLine(60, '7');
  ScriptedAms::answer = [&](AmsParamBlock& block) { ScriptedAms::Match(block, longLine.c_str(), "12345", "1002"); };
  VerifyRecord record = MakeRecord(Given(longName, longLine.substr(0, 38), longLine.substr(0, 38), "Anytown", "NY", ""));
  VerifyRecord* pointers[] = {&record};
  VerifyRecordArray array{pointers, 1};
  job_.ProcessRecords(&array, nullptr);
  const AmsParamBlock& block = ScriptedAms::asked.at(0);
  EXPECT_EQ(AmsFields::Read(block.name), longName.substr(0, 50));
  EXPECT_EQ(block.name[50], 0);
  // The joined line would be 38 + 1 + 38 = 77 characters. The 50 that remain are the first line,
  // the blank and 11 characters of the second.
  EXPECT_EQ(AmsFields::Read(block.addressLine), (longLine.substr(0, 38) + " " + longLine.substr(0, 38)).substr(0, 50));
  EXPECT_EQ(AmsFields::Read(block.city), "Anytown");
  EXPECT_EQ(AmsFields::Read(record.addressLine1), longLine.substr(0, 38));
  EXPECT_EQ(record.addressLine1[38], 0);
}

// The record's layout, byte for byte: each text at its offset, zeros to the
// end of its field; the two integers are the caller's.
TEST_F(VerifyJobTest, TheRecordLayoutIsByteForByte) {
  VerifyRecord record;
  // With 0xAA in each byte, zeros behind a text can only come from WriteTo itself.
  std::memset(&record, 0xAA, sizeof record);
  record.addressKind = 1;
  record.recordId = 0x01020304;
  CAddressFields fields = Given("N", "L1", "L2", "C", "S", "Z");
  fields.organisation = "O";
  fields.carrierRoute = "R";
  fields.deliveryPoint = "D";
  fields.message = "M";
  fields.WriteTo(record);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
  // The fields follow one another without gaps, each offset being the one before plus its width:
  // 274 + 19 = 293. The last ends at 303 + 255 = 558, where the integers begin. 558 is no multiple
  // of four, so the struct must stay packed.
  const struct {
    size_t offset, width;
    const char* text;
  } layout[] = {{0, 79, "N"},   {79, 39, "O"},  {118, 39, "L1"}, {157, 39, "L2"}, {196, 39, "C"},
                {235, 39, "S"}, {274, 19, "Z"}, {293, 5, "R"},   {298, 5, "D"},   {303, 255, "M"}};
  for (const auto& field : layout) {
    const size_t length = std::strlen(field.text);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + field.offset), length), field.text);
    for (size_t i = field.offset + length; i < field.offset + field.width; ++i) ASSERT_EQ(bytes[i], 0) << i;
  }
  // Low byte first: 1 is stored as 1, 0, 0, 0 and 0x01020304 as 4, 3, 2, 1.
  const unsigned char integers[] = {1, 0, 0, 0, 4, 3, 2, 1};
  EXPECT_EQ(std::memcmp(bytes + 558, integers, sizeof integers), 0);
  EXPECT_EQ(Read(record).message, "M");
}

// The block's layout, byte for byte: the inputs at their offsets, every other
// byte zero.
TEST_F(VerifyJobTest, TheInquiryBlockLayoutIsByteForByte) {
  CAddressFields fields = Given("N", "L", "", "C", "S", "Z");
  fields.organisation = "O";
  // With no answer scripted, no output gets into the block, and the bytes outside the inputs can
  // be checked for zero.
  ScriptedAms::answer = nullptr;
  job_.VerifyAddress(fields);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&ScriptedAms::asked.at(0));
  // The empty second line must add no blank after L, or the byte at offset 5 would not be zero.
  // The state at 157 is needed too, as the ZIP code at 160 is not sent without one.
  const std::pair<size_t, char> inputs[] = {{4, 'L'}, {55, 'N'}, {106, 'C'}, {157, 'S'}, {160, 'Z'}, {171, 'O'}};
  for (size_t i = 0; i < sizeof(AmsParamBlock); ++i) {
    char expected = 0;
    for (const auto& [offset, letter] : inputs)
      if (offset == i) expected = letter;
    ASSERT_EQ(static_cast<char>(bytes[i]), expected) << i;
  }
}

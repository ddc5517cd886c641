/*
 * Tests the parts that prepare dates, people and card data for other programs, and the search for
 * the card program itself. The date tests pin the clock, because the present moment is not an
 * argument of the resolver. The exchange file is compared byte for byte in memory and then on
 * disk. The finder tests start from a fixture that builds a complete program folder and names it
 * in the profile, and then spoil it. Recipient texts are built and read back through the same
 * class.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "comms/reminders/CardEventDate.h"
#include "comms/reminders/CardExchangeFile.h"
#include "comms/reminders/CardProgramFinder.h"
#include "comms/reminders/RecipientText.h"
#include "core/services/Clock.h"
#include "platform/Profile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LocalMoment.h"
#include "tests/support/TempHome.h"

namespace {

// A yearly date counts as gone once its midnight has passed: 10 June 2026 moves to 2027 at 10:00
// but stays in 2026 at 0:00. Day and month must come back unchanged, so 29 February 2024 skips
// 2027, which has no such day, and lands in 2028.
TEST(CardEventDateTest, YearlyEventsMoveToTheirNextOccurrence) {
  const struct {
    const char* what;
    int day, month, year;
    bool yearly;
    int hour;  // of 10 June 2026, the time of the test
    int wantYear;
  } cases[] = {
      {"today, yearly, the day has begun", 10, 6, 2026, true, 10, 2027},
      {"today, yearly, at midnight", 10, 6, 2026, true, 0, 2026},
      {"typed in the past, this year's day to come", 1, 7, 1990, true, 10, 2026},
      {"typed in the past, this year's day gone", 5, 3, 1990, true, 10, 2027},
      {"a day still to come keeps its year", 1, 8, 2030, true, 10, 2030},
      {"not yearly keeps the day typed", 5, 3, 1990, false, 10, 1990},
      {"a leap day goes to the next leap year", 29, 2, 2024, true, 10, 2028},
  };
  for (const auto& c : cases) {
    Clock::Fixed now(LocalMoment(2026, 6, 10, c.hour));
    ReminderDate::LocalTime date;
    ASSERT_TRUE(CCardEventDate::Resolve(c.day, c.month, c.year, c.yearly, date)) << c.what;
    EXPECT_EQ(date.year, c.wantYear) << c.what;
    EXPECT_EQ(date.month, c.month) << c.what;
    EXPECT_EQ(date.day, c.day) << c.what;
  }
}

// A year of two digits, a day its month lacks and a month past 12 are all refused, the last one
// even for a yearly event.
TEST(CardEventDateTest, DatesTheReminderProgramCannotHoldAreNotSent) {
  Clock::Fixed now(LocalMoment(2026, 6, 10, 10));
  ReminderDate::LocalTime date;
  EXPECT_FALSE(CCardEventDate::Resolve(1, 1, 99, false, date));
  EXPECT_FALSE(CCardEventDate::Resolve(30, 2, 2030, false, date));
  EXPECT_FALSE(CCardEventDate::Resolve(1, 13, 2030, true, date));
}

// A card is the command as four bytes, low byte first, then three texts, each led by its length in
// the same form and without a closing zero. "@FIRST_NAME@@LAST_NAME@" has 23 characters, hence
// 0x17. An empty text still writes its zero length, so an empty card takes 4 + 3 * 4 = 16 bytes.
// The calendar command stands alone, even when the card is filled in.
TEST(CardExchangeFileTest, BytesOfEachCommand) {
  using namespace std::string_literals;
  const struct {
    const char* what;
    CCardExchangeFile::Command command;
    CCardExchangeFile::Card card;
    // The expected bytes need the s suffix: a plain literal would end at its first zero byte.
    std::string bytes;
  } cases[] = {
      {"calendar", CCardExchangeFile::kShowCalendar, {"Ann Lee", "/m/events.mmf", "Birthday"}, "\x01\0\0\0"s},
      {"one person",
       CCardExchangeFile::kMakeCard,
       {"Ann Lee", "", "Birthday"},
       "\0\0\0\0"s "\x07\0\0\0"s "Ann Lee"s "\0\0\0\0"s "\x08\0\0\0"s "Birthday"s},
      {"several people",
       CCardExchangeFile::kMakeCard,
       {"@FIRST_NAME@@LAST_NAME@", "/d/events.mmf", ""},
       "\0\0\0\0"s "\x17\0\0\0"s "@FIRST_NAME@@LAST_NAME@"s "\x0D\0\0\0"s "/d/events.mmf"s "\0\0\0\0"s},
      {"nothing", CCardExchangeFile::kMakeCard, {}, std::string(16, '\0')},
  };
  for (const auto& c : cases) EXPECT_EQ(CCardExchangeFile::Bytes(c.command, c.card), c.bytes) << c.what;
}

TEST(CardExchangeFileTest, ReplacesTheFileAndFailsQuietlyWhereItCannotWrite) {
  TempHome home;
  const std::string path = home.Path(CCardExchangeFile::kFileName);
  // The old content is longer than the new four bytes, so a write that did not cut the file would
  // leave a tail behind.
  WriteFileBytes(path, "an older and longer exchange file", 0644);
  ASSERT_TRUE(CCardExchangeFile::Write(path, CCardExchangeFile::kShowCalendar, {}));
  EXPECT_EQ(ReadFileBytes(path), std::string("\x01\0\0\0", 4));
  EXPECT_FALSE(CCardExchangeFile::Write(home.Path("missing/fsvw.dat"), CCardExchangeFile::kShowCalendar, {}));
}

// A folder with the card program and its parts, named in the profile.
class CardProgramFinderTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = home_.Path("festoria/");
    std::filesystem::create_directories(folder_ + "system");
    WriteFileBytes(folder_ + CCardProgramFinder::kProgramFile, "#!/bin/sh\n", 0755);
    WriteFileBytes(folder_ + "system/TVFWR32.DLL", "", 0644);
    Profile::Get().WriteString(CCardProgramFinder::kSection, CCardProgramFinder::kFolderKey, folder_);
  }
  TempHome home_;
  // Ends in '/', so file names are appended to it directly.
  std::string folder_;
};

TEST_F(CardProgramFinderTest, FindsACompleteProgram) {
  std::string path;
  ASSERT_TRUE(CCardProgramFinder::FindCardProgram(path));
  EXPECT_EQ(path, folder_ + CCardProgramFinder::kProgramFile);
  EXPECT_EQ(CCardProgramFinder::FolderOf(path), folder_);
  // The folder as kept without its final '/'.
  Profile::Get().WriteString(CCardProgramFinder::kSection, CCardProgramFinder::kFolderKey, home_.Path("festoria"));
  EXPECT_TRUE(CCardProgramFinder::FindCardProgram(path));
}

TEST_F(CardProgramFinderTest, AnIncompleteProgramIsNotFound) {
  const struct {
    const char* what;
    // The changes add up, since nothing is restored between cases. The second case relies on the
    // first having removed TVFWR32.DLL before it puts other.dll in the folder.
    std::function<void()> spoil;
  } cases[] = {
      {"no parts", [&] { std::filesystem::remove(folder_ + "system/TVFWR32.DLL"); }},
      {"a part of another name", [&] { WriteFileBytes(folder_ + "system/other.dll", "", 0644); }},
      {"program not runnable", [&] { chmod((folder_ + CCardProgramFinder::kProgramFile).c_str(), 0644); }},
      {"no program file", [&] { std::filesystem::remove(folder_ + CCardProgramFinder::kProgramFile); }},
      {"a relative folder",
       [&] { Profile::Get().WriteString(CCardProgramFinder::kSection, CCardProgramFinder::kFolderKey, "festoria"); }},
      {"no folder kept",
       [&] { Profile::Get().DeleteEntry(CCardProgramFinder::kSection, CCardProgramFinder::kFolderKey); }},
  };
  for (const auto& c : cases) {
    c.spoil();
    // Filled beforehand to show that a failed search empties the path.
    std::string path = "left over";
    EXPECT_FALSE(CCardProgramFinder::FindCardProgram(path)) << c.what;
    EXPECT_EQ(path, "") << c.what;
  }
}

// Each person adds the name, a carriage return, the id and another carriage return. A text without
// id lines, such as "All", yields no ids.
TEST(RecipientTextTest, BuildsCountsAndReadsBackTheIds) {
  std::string text;
  ASSERT_TRUE(CRecipientText::Build({{"Ann Lee", 42}, {"Bo Ray", 7}}, text));
  EXPECT_EQ(text, "Ann Lee\r42\rBo Ray\r7\r");
  EXPECT_EQ(CRecipientText::Count(text), 2);
  EXPECT_EQ(CRecipientText::Ids(text), (std::vector<std::int32_t>{42, 7}));
  EXPECT_EQ(CRecipientText::FirstLine(text), "Ann Lee");
  EXPECT_EQ(CRecipientText::FirstLine("Friends\r"), "Friends");
  EXPECT_TRUE(CRecipientText::Ids("All").empty());
  // The text still holds two people here, so an empty list must clear it and still count as
  // success.
  EXPECT_TRUE(CRecipientText::Build({}, text));
  EXPECT_EQ(text, "");
}

TEST(RecipientTextTest, SaysWhenThePeopleDoNotFitAndKeepsThoseBefore) {
  const std::string name(990, 'x');
  std::string text;
  // 995 characters each: a third name of eleven characters would pass 2,000.
  EXPECT_FALSE(CRecipientText::Build({{name, 100}, {name, 200}, {"Ann Lee-Ray", 300}, {"Bo", 400}}, text));
  // Building stops at the first person who does not fit. "Bo" would need only 7 characters after
  // the 1,990 in use, yet is left out because "Ann Lee-Ray" before it failed.
  EXPECT_EQ(CRecipientText::Ids(text), (std::vector<std::int32_t>{100, 200}));
  EXPECT_TRUE(CRecipientText::Build({{name, 100}, {name, 200}}, text));
}

}  // namespace

/*
 * Checks what the user is shown and what the caller gets back when a message box goes up. Each
 * call runs inside ANSWER_PROMPT, which answers the box and leaves its text and help id in a
 * ShownMessage for the checks that follow. The last test reaches the same boxes through the date
 * parser, after setting a day-first date format.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/ABUtility.h"
#include "core/services/IntlTimeFormat.h"
#include "platform/Profile.h"
#include "resources/StringIds.h"
#include "tests/support/NoSuchString.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/TempHome.h"

namespace {

TEST(MessageBoxId, ShowsTheStringWithTheHelpIdWhileUp) {
  ShownMessage shown;
  int answer = 0;
  // The box is closed with the button id wxID_NO, but the caller gets the style constant wxNO, so
  // results must be compared with wxYES or wxNO.
  ANSWER_PROMPT(answer = theUtility.MessageBoxId(kMsgDateYearRange, wxYES_NO, 0x20000 + 125),
                AnswerPrompt(shown, wxID_NO));
  EXPECT_EQ(shown.message, "Please enter a date with the year between 1900 and 2999.");
  EXPECT_EQ(shown.helpId, 0x20000 + 125);
  EXPECT_EQ(answer, wxNO);
  // The help id belongs to the box only while it is up; afterwards it is back at -1.
  EXPECT_EQ(theUtility.GetHelpId(), -1);
}

TEST(MessageBoxId, AMissingStringShowsTheFailureText) {
  ShownMessage shown;
  int answer = 0;
  ANSWER_PROMPT(answer = theUtility.MessageBoxId(kNoSuchString, wxOK, 7), AnswerPrompt(shown));
  EXPECT_EQ(shown.message, "Unable to complete operation.");
  EXPECT_EQ(answer, wxOK);

  ANSWER_PROMPT(theUtility.MessageBoxFailed(), AnswerPrompt(shown));
  EXPECT_EQ(shown.message, "Unable to complete operation.");
  EXPECT_EQ(shown.helpId, -1);
}

TEST(MessageBoxText, ShowsWindows1252TextAndClosesTheSplashFirst) {
  std::vector<std::string> events;
  theUtility.SetSplashCloser([&] { events.push_back("splash closed"); });
  ShownMessage shown;
  ANSWER_PROMPT(theUtility.MessageBoxText("Caf\xe9 \x80 5", wxOK, -1), AnswerPrompt(shown));
  // The closer holds a reference to the local events, so it must be removed before this test
  // returns.
  theUtility.SetSplashCloser(nullptr);
  EXPECT_EQ(shown.message, wxString::FromUTF8("Caf\xc3\xa9 \xe2\x82\xac 5"));
  EXPECT_EQ(events, std::vector<std::string>{"splash closed"});
}

TEST(ParseDate, ShowsTheDateMessageWhenAsked) {
  TempHome home;
  Profile::Get().WriteString("intl", "sShortDate", "d/M/yy");
  theIntlTimeFormat.Reload();
  uint8_t day = 0, month = 0;
  int16_t year = 0;
  ShownMessage shown;
  // February has no 31st, so the format message appears; 1/1/1850 below is a real date outside the
  // year range and gets the other message.
  ANSWER_PROMPT(EXPECT_FALSE(theUtility.ParseDate("31/2/98", day, month, year, true)), AnswerPrompt(shown));
  EXPECT_EQ(shown.message,
            "Invalid date in field. Please enter a date in the format DD/MM or DD/MM/YYYY or DD/MM/YY.");
  ANSWER_PROMPT(EXPECT_FALSE(theUtility.ParseDate("1/1/1850", day, month, year, true)), AnswerPrompt(shown));
  EXPECT_EQ(shown.message, "Please enter a date with the year between 1900 and 2999.");
}

}  // namespace

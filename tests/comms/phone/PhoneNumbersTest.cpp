// The number rules as tables: filtering, the canonical form, the status
// window's title, the translation for a location and the preparation for
// the Dial dialog.

#include <gtest/gtest.h>

#include <string>

#include "comms/phone/AddressTranslator.h"
#include "comms/phone/DialLocation.h"
#include "comms/phone/PhoneDialer.h"
#include "tests/comms/phone/QuietDialerWindow.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/TempHome.h"

namespace {

// Runs rows of input and expected result through the number rules, and no test places a call.
// FilterDialable and Translate are static and work from their arguments, while MakeCanonical,
// SetDialingTitle and PrepareNumber leave state on the dialer that the tests read back.
// PrepareNumber and the toll-list methods take no location: they work with the saved one, so a
// test that depends on it calls Save first. PrepareNumber's rows show the canonical form and the
// translation working together.
class PhoneNumbersTest : public testing::Test {
 protected:
  // A finder that names a device makes the dialer believe it has a line, whatever the machine
  // holds; the test of the missing line replaces it with one that returns an empty path.
  PhoneNumbersTest() { dialer_.SetLineFinder([] { return std::string("/dev/modem"); }); }

  static DialLocation Location(const char* country, const char* area, const char* outside, const char* longDistance,
                               const char* tolls) {
    DialLocation location;
    location.countryCode = country;
    location.areaCode = area;
    location.outsideLine = outside;
    location.longDistance = longDistance;
    location.SetTollListText(tolls);
    return location;
  }

  // Members are built in this order and destroyed in reverse, so window_ must stay above the
  // dialer that is constructed with it.
  TempHome home_;
  QuietDialerWindow window_;
  CPhoneDialer dialer_{window_};
};

TEST_F(PhoneNumbersTest, FilterDialableKeepsTheDialableCharacters) {
  struct Case {
    std::string number;
    size_t size;
    std::string out;
    bool formatted;
  };
  // Ten digits take the formatted form only if the size allows it: 20 is enough, 19 gives the bare
  // digits. The size counts the terminator, so 4 leaves three characters, "555". Of the letters in
  // FLOWERS only W is dialable. A text of 60 characters comes back as it was, dashes included.
  const Case cases[] = {
      {"(612) 555-0123", 100, "+1 (612) 555-0123", true},
      {"612.555.0123", 20, "+1 (612) 555-0123", true},
      {"(612) 555-0123", 19, "6125550123", false},
      {"555-0123", 100, "5550123", false},
      {"9,555-0123 #12*", 100, "9,5550123#12*", false},
      {"1-800-FLOWERS", 100, "1800W", false},
      {"W P T @ $ ! A*B#0", 100, "WPT@$!A*B#0", false},
      {"555-0123", 4, "555", false},
      {std::string(59, '5'), 100, std::string(59, '5'), false},
      {std::string(60, '-'), 100, std::string(60, '-'), false},
      {"", 100, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    // The old content shows that the output is replaced, even when the number is empty.
    std::string out = "old";
    EXPECT_EQ(CPhoneDialer::FilterDialable(out, c.number, c.size), c.formatted);
    EXPECT_EQ(out, c.out);
  }
}

TEST_F(PhoneNumbersTest, MakeCanonicalFormsNumbersOfSevenOrTenDigits) {
  struct Case {
    std::string number, country, area;
    size_t size;
    std::string out;
    bool asTyped;
  };
  // Seven digits take both the country and the area code, ten take only the country, and an empty
  // country counts as 1. Eight digits, or a number that starts with "+", stay as typed. A leading
  // "=" is removed and sets DialAsTyped; the row after it shows that the next call resets the
  // flag. Size 10 cuts the result to nine characters, "+1 (612) ".
  const Case cases[] = {
      {"555-0123", "1", "612", 80, "+1 (612) 555-0123", false},
      {"(212) 555-0123", "1", "612", 80, "+1 (212) 555-0123", false},
      {"5550123", "", "612", 80, "+1 (612) 555-0123", false},
      {"555-0123", "44", "20", 80, "+44 (20) 555-0123", false},
      {"555-01234", "1", "612", 80, "555-01234", false},
      {"+1 (612) 555-0123", "44", "20", 80, "+1 (612) 555-0123", false},
      {"+44 (20) 7946 0018", "1", "612", 80, "+44 (20) 7946 0018", false},
      {"=9,555-0123", "1", "612", 80, "9,555-0123", true},
      {"555-0123", "1", "612", 10, "+1 (612) ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    std::string number = c.number;
    dialer_.MakeCanonical(number, c.size, c.country, c.area);
    EXPECT_EQ(number, c.out);
    EXPECT_EQ(dialer_.DialAsTyped(), c.asTyped);
  }
}

TEST_F(PhoneNumbersTest, SetDialingTitleLeavesOutTheNorthAmericanCountryCode) {
  struct Case {
    std::string number, shown, title;
  };
  // Only the title loses "+1 "; the shown number keeps it. A number of 45 digits is cut to 40 in
  // both.
  const Case cases[] = {
      {"+1 (612) 555-0123", "+1 (612) 555-0123", "Dialing (612) 555-0123"},
      {"+44 (20) 7946 0018", "+44 (20) 7946 0018", "Dialing +44 (20) 7946 0018"},
      {"5550123", "5550123", "Dialing 5550123"},
      {std::string(45, '9'), std::string(40, '9'), "Dialing " + std::string(40, '9')},
  };
  for (const Case& c : cases) {
    dialer_.SetDialingTitle(c.number);
    EXPECT_EQ(dialer_.GetShownNumber(), c.shown);
    EXPECT_EQ(dialer_.GetTitle(), c.title);
  }
}

TEST_F(PhoneNumbersTest, TranslateGivesTheLocationsResults) {
  // With this location 555 is a toll prefix inside area 612, so +1 (612) 555-0123 becomes "9," +
  // "1" + "6125550123", while prefix 444 is dialled as "9,4440123".
  const DialLocation home = Location("1", "612", "9,", "1", "555");
  // No outside line here, and "0" leads a long-distance number: +44 (161) 496 0000 becomes "0" +
  // "1614960000". A call to another country starts with "00" from here, but with "011" from
  // country 1.
  const DialLocation london = Location("44", "20", "", "0", "");
  struct Case {
    const DialLocation* location;
    std::string number;
    bool canonical, longDistance, inToll, notInToll;
    std::string dialable;
  };
  // The long-distance flag means another area of the same country, so it stays false for a toll
  // prefix and for another country. A canonical number without an area code takes the location's
  // own. A number that is not canonical comes back unchanged, without even the outside-line
  // prefix.
  const Case cases[] = {
      {&home, "+1 (612) 555-0123", true, false, true, false, "9,16125550123"},
      {&home, "+1 (612) 444-0123", true, false, false, true, "9,4440123"},
      {&home, "+1 (212) 555-0123", true, true, false, false, "9,12125550123"},
      {&home, "+1 555-0123", true, false, true, false, "9,16125550123"},
      {&home, "+44 (20) 7946 0018", true, false, false, false, "9,011442079460018"},
      {&home, "555-01234", false, false, false, false, "555-01234"},
      {&london, "+44 (20) 7946 0018", true, false, false, false, "79460018"},
      {&london, "+44 (161) 496 0000", true, true, false, false, "01614960000"},
      {&london, "+1 (612) 555-0123", true, false, false, false, "0016125550123"},
      {&home, "+ (612) 555-0123", false, false, false, false, "+ (612) 555-0123"},
      {&home, "+1 (6x2) 555-0123", false, false, false, false, "+1 (6x2) 555-0123"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location->countryCode + " " + c.number);
    const AddressTranslation t = AddressTranslator::Translate(c.number, *c.location);
    EXPECT_EQ(t.canonical, c.canonical);
    EXPECT_EQ(t.longDistance, c.longDistance);
    EXPECT_EQ(t.inTollList, c.inToll);
    EXPECT_EQ(t.notInTollList, c.notInToll);
    EXPECT_EQ(t.dialable, c.dialable);
    EXPECT_EQ(t.displayable, c.dialable);
  }
}

TEST_F(PhoneNumbersTest, PrepareNumberChoosesTheCallTypesForEachLocation) {
  // The first flag is the call type chosen for the user; the other two say which types can be
  // chosen at all.
  struct Case {
    DialLocation location;
    std::string number;
    std::string display, dial;
    bool longDistance, longDistanceEnabled, localEnabled;
  };
  const DialLocation home = Location("1", "612", "", "1", "555");
  const DialLocation london = Location("44", "20", "9,", "0", "");
  // A toll-list number starts as long distance yet leaves local open, so the user can change it.
  // For London, "794-6001" has seven digits, becomes canonical and gets "9,"; "7946 0018" has
  // eight, stays as typed and gets no prefix.
  const Case cases[] = {
      // Local, on the toll list and off it; long distance; another country.
      {home, "555-0123", "16125550123", "16125550123", true, true, true},
      {home, "444-0123", "4440123", "4440123", false, true, true},
      {home, "(212) 555-0123", "12125550123", "12125550123", true, true, false},
      {home, "+44 (20) 7946 0018", "011442079460018", "011442079460018", false, true, false},
      // Not canonical, dialled as typed, none at all.
      {home, "555-01234", "555-01234", "555-01234", false, false, true},
      {home, "=9,555", "9,555", "9,555", false, false, false},
      {home, "", "", "", false, false, true},
      // A country code other than 1: no toll list, one call type.
      {london, "794-6001", "9,7946001", "9,7946001", false, false, true},
      {london, "7946 0018", "7946 0018", "7946 0018", false, false, true},
      {london, "+44 (161) 496 0000", "9,01614960000", "9,01614960000", true, true, false},
      {london, "+1 (612) 555-0123", "9,0016125550123", "9,0016125550123", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location.countryCode + " " + c.number);
    // PrepareNumber reads the saved location, so each row must store its own before the call.
    ASSERT_TRUE(c.location.Save());
    NumberPreparation out;
    dialer_.PrepareNumber(c.number, out);
    EXPECT_EQ(out.display, c.display);
    EXPECT_EQ(out.dial, c.dial);
    EXPECT_EQ(out.longDistance, c.longDistance);
    EXPECT_EQ(out.longDistanceEnabled, c.longDistanceEnabled);
    EXPECT_EQ(out.localEnabled, c.localEnabled);
    EXPECT_FALSE(dialer_.NoLine());
  }
}

TEST_F(PhoneNumbersTest, PrepareNumberWithoutALineTellsTheUser) {
  dialer_.SetLineFinder([] { return std::string(); });
  NumberPreparation out;
  ShownMessage shown;
  // The message box is modal, so the call has to run inside the macro that answers it.
  ANSWER_PROMPT(dialer_.PrepareNumber("555-0123", out), AnswerPrompt(shown));
  EXPECT_TRUE(shown.message.StartsWith("Address Book can't initialize your modem or phone line."));
  EXPECT_TRUE(dialer_.NoLine());
  // Without a line the number is shown as typed, not translated.
  EXPECT_EQ(out.display, "555-0123");
}

TEST_F(PhoneNumbersTest, LongDistanceAndLocalEditTheTollList) {
  ASSERT_TRUE(Location("1", "612", "", "1", "").Save());
  EXPECT_TRUE(dialer_.AddToTollList("555-0123"));
  EXPECT_TRUE(dialer_.AddToTollList("(612) 444-0199"));
  // The list holds prefixes, not whole numbers, in the order they were added: (612) 444-0199
  // leaves just "444".
  EXPECT_EQ(DialLocation::Load().TollListText(), "555,444");
  EXPECT_FALSE(dialer_.AddToTollList("(212) 333-0123"));  // not local
  EXPECT_FALSE(dialer_.AddToTollList(""));
  // Any number with the prefix removes it, so 555-0000 takes out what 555-0123 added.
  EXPECT_TRUE(dialer_.RemoveFromTollList("+1 (612) 555-0000"));
  EXPECT_EQ(DialLocation::Load().TollListText(), "444");
}

TEST_F(PhoneNumbersTest, TheLocationIsCleanedAsItIsRead) {
  // Only distinct entries of three digits survive in the toll list: the second 555, 12, abc and
  // 4444 go. In the outside line the semicolon and the H are dropped, but A and T stay because
  // they are dialable.
  DialLocation location = Location("+44", " 2-0", "9;ATH,", "0\r", "555, 12,555,abc,4444,666");
  location.Clean();
  EXPECT_EQ(location.countryCode, "44");
  EXPECT_EQ(location.areaCode, "20");
  EXPECT_EQ(location.outsideLine, "9AT,");
  EXPECT_EQ(location.longDistance, "0");
  EXPECT_EQ(location.TollListText(), "555,666");
  // An empty country code falls back to 1, as it does in MakeCanonical.
  location.countryCode.clear();
  location.Clean();
  EXPECT_EQ(location.countryCode, "1");
}

}  // namespace

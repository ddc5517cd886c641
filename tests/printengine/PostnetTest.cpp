// The POSTNET bar code: its text from a ZIP code and street line, its bars
// by the standard's weights, and the bars drawn on a canvas.

#include "printengine/Postnet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "printengine/RecordingCanvas.h"

namespace {

// The bars of each digit by the weights 7, 4, 2, 1, 0, as the standard
// draws them.
const std::vector<std::string> kDigit = {"||...", "...||", "..|.|", "..||.", ".|..|",
                                         ".|.|.", ".||..", "|...|", "|..|.", "|.|.."};

// The bars of a code written out from the standard's table.
std::string Bars(const std::string& code) {
  std::string bars;
  for (char c : code) bars += c == '!' ? std::string("|") : kDigit[static_cast<size_t>(c - '0')];
  return bars;
}

TEST(PostnetTest, EachDigitHasTwoFullBarsWhoseWeightsAddUpToIt) {
  const int weights[] = {7, 4, 2, 1, 0};
  for (char d = '0'; d <= '9'; ++d) {
    const std::string bars = CPostnet::Pattern(std::string(1, d));
    ASSERT_EQ(bars.size(), 5u) << d;
    EXPECT_EQ(std::count(bars.begin(), bars.end(), '|'), 2) << d;
    int sum = 0;
    for (size_t i = 0; i < 5; ++i) sum += bars[i] == '|' ? weights[i] : 0;
    EXPECT_EQ(sum == 11 ? 0 : sum, d - '0') << d;
  }
}

TEST(PostnetTest, CodeOfZipAndStreet) {
  struct Case {
    const char* zip;
    const char* street;
    const char* code;  // empty: no bar code
  };
  const Case cases[] = {
      {"12345", "1234 Main St", "!123455!"},             // sum 15: check digit 5; no delivery point
      {"12345-6789", "1234 Main St", "!123456789348!"},  // delivery point 34, sum 52, check digit 8
      {"12345 6789", "1234 Main St", "!123456789348!"},
      {"123456789", "1234 Main St", "!123456789348!"},
      {" 12345-6789 ", "77 Elm", "!123456789771!"},      // blanks around the ZIP are ignored
      {"12345-6789", "5 Main St", "!1234567895!"},       // one digit: no delivery point
      {"12345-6789", "PO Box 7", "!1234567895!"},
      {"12345-6789", " 1234 Main St", "!1234567895!"},   // a leading blank
      {"12345-6789", "1234", "!1234567895!"},            // no blank after the number
      {"00000", "", "!000000!"},
      // No bar code rather than a wrong one.
      {"1234", "1234 Main St", ""},
      {"12345-67", "1234 Main St", ""},
      {"", "1234 Main St", ""},
      {"K1A 0B1", "", ""},
      {"1234567890123", "", ""},
      {"12345-67890", "", ""},
      {"1234a", "", ""},
      {"12345/6789", "", ""},
  };
  for (const Case& c : cases) {
    const std::string code = CPostnet::Compose(c.zip, c.street);
    EXPECT_EQ(code, c.code) << '"' << c.zip << "\", \"" << c.street << '"';
    EXPECT_EQ(CPostnet::Pattern(code), code.empty() ? std::string() : Bars(code)) << c.zip;
  }
}

TEST(PostnetTest, CodesOfFiveNineAndElevenDigitsHave32_52And62Bars) {
  EXPECT_EQ(CPostnet::Pattern(CPostnet::Compose("12345", "")).size(), 32u);
  EXPECT_EQ(CPostnet::Pattern(CPostnet::Compose("12345-6789", "PO Box 7")).size(), 52u);
  EXPECT_EQ(CPostnet::Pattern(CPostnet::Compose("12345-6789", "1234 Main St")).size(), 62u);
}

TEST(PostnetTest, TheWidthKeptForACodeFollowsTheZipTextsLength) {
  EXPECT_DOUBLE_EQ(CPostnet::Width(1), 2.0);
  EXPECT_NEAR(CPostnet::Width(32), 31 * 100.0 / 22 + 2, 1e-9);
  EXPECT_DOUBLE_EQ(CPostnet::SampleWidth("12345"), CPostnet::Width(32));
  EXPECT_DOUBLE_EQ(CPostnet::SampleWidth("1234"), CPostnet::Width(32));
  EXPECT_DOUBLE_EQ(CPostnet::SampleWidth("12345-6789"), CPostnet::Width(62));
  EXPECT_DOUBLE_EQ(CPostnet::Width(0), 0.0);
}

TEST(PostnetTest, BarsStandOnOneLineAtTheirPitch) {
  CRecordingCanvas canvas;
  const std::string code = "!123455!";
  CPostnet::Draw(canvas, 100, -300, code);
  const std::vector<PrintRectF> bars = canvas.Bars();
  const std::string pattern = CPostnet::Pattern(code);
  ASSERT_EQ(bars.size(), pattern.size());
  for (size_t i = 0; i < bars.size(); ++i) {
    const PrintRectF& bar = bars[i];
    EXPECT_NEAR(bar.left, 100 + i * 100.0 / 22, 1e-9) << i;
    EXPECT_NEAR(bar.right - bar.left, 2.0, 1e-9) << i;
    EXPECT_NEAR(bar.bottom, -312.5, 1e-9) << i;
    EXPECT_NEAR(bar.top - bar.bottom, pattern[i] == '|' ? 12.5 : 5.0, 1e-9) << i;
  }
  // The full bars reach the line's top.
  EXPECT_NEAR(bars.front().top, -300, 1e-9);
}

TEST(PostnetTest, AnEmptyCodeDrawsNothing) {
  CRecordingCanvas canvas;
  CPostnet::Draw(canvas, 0, 0, "");
  EXPECT_TRUE(canvas.Draws().empty());
}

}  // namespace

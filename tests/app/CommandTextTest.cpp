/*
 * Pins down how command text is split into words, parsed into a Request, built from separate
 * arguments and given an absolute book path. Small builders make the expected Requests, and some
 * tests check the round trip from arguments to text and back.
 */
#include "app/CommandText.h"

#include <gtest/gtest.h>

namespace {

using Request = CommandText::Request;

struct ParseCase {
  const char* text;
  Request expected;
};

// The print fields keep their defaults, so the parser is expected to leave them alone in these
// cases.
Request Select(std::string path, std::string key, bool byOrganisation = false) {
  Request r;
  r.path = std::move(path);
  r.select = true;
  r.key = std::move(key);
  r.byOrganisation = byOrganisation;
  return r;
}

Request Print(std::string path, uint16_t mask, std::string text) {
  Request r;
  r.path = std::move(path);
  r.printMask = mask;
  r.printText = std::move(text);
  return r;
}

Request Path(std::string path) {
  Request r;
  r.path = std::move(path);
  return r;
}

TEST(CommandText, ParsesTheSwitches) {
  // An unquoted key may hold blanks, as in Acme Corp, and ends where the next switch begins. The
  // letter a gives 0x01 and ae gives 0x09, so e adds 0x08; the eight letters acdelors fill 0xFF.
  // An unclosed quote after -s swallows the -wa behind it, while an unquoted -s text is dropped
  // and its -wa still counts.
  const ParseCase cases[] = {
      {"", {}},
      {"-f/home/u/book.AB2 -r Smi", Select("/home/u/book.AB2", "Smi")},
      {"-f /home/u/book.AB2 -r Smi", Select("/home/u/book.AB2", "Smi")},
      {"-r Smi -f /b.AB2", Select("/b.AB2", "Smi")},
      {"-f/b.AB2 -roAcme Corp", Select("/b.AB2", "Acme Corp", true)},
      {"-f/b.AB2 -ro Acme", Select("/b.AB2", "Acme", true)},
      // A path at the end of the text is opened too.
      {"-f/b.AB2", Path("/b.AB2")},
      // Switch letters inside a path are not switches.
      {"-f/home/u/my-records/x-ro.AB2", Path("/home/u/my-records/x-ro.AB2")},
      // A quoted path keeps its blanks.
      {"-f\"/home/u/My Books/a b.AB2\" -r \"van der Berg\"", Select("/home/u/My Books/a b.AB2", "van der Berg")},
      {"-f /b.AB2 -s\"Smith list\" -wae", Print("/b.AB2", CommandText::kReport | CommandText::kEnvelopes, "Smith list")},
      {"-f /b.AB2 -s \"Smith\" -wacdelors", Print("/b.AB2", 0xFF, "Smith")},
      // -w without a quoted -s text, and -s without its closing quote.
      {"-f /b.AB2 -wae", Print("/b.AB2", 0x09, "")},
      {"-f /b.AB2 -s\"open -wa", Path("/b.AB2")},
      {"-f /b.AB2 -sSmith -wa", Print("/b.AB2", 0x01, "")},
      // Letters that name no printout count for nothing.
      {"-f /b.AB2 -s\"x\" -wxyz", Print("/b.AB2", 0, "x")},
  };
  for (const ParseCase& c : cases) EXPECT_EQ(CommandText::Parse(c.text), c.expected) << c.text;
}

TEST(CommandText, SplitsAtBlanksHonouringQuotes) {
  using W = CommandText::Word;
  // A closing quote does not end a word, so d joins the quoted part as b cd. The flag is true
  // there but false for e, whose quote never closes.
  EXPECT_EQ(CommandText::Split("  a  \"b c\"d \"e"),
            (std::vector<W>{{"a", false}, {"b cd", true}, {"e", false}}));
  EXPECT_TRUE(CommandText::Split(" \t ").empty());
}

TEST(CommandText, BuildsTheTextOfArgumentsAndFindsTheFile) {
  // The argument with a blank gains quotes, which lets Parse read it back as one path; Smi stays
  // bare.
  EXPECT_EQ(CommandText::FromArguments({"-f", "/a b/c.AB2", "-r", "Smi"}), "-f \"/a b/c.AB2\" -r Smi");
  EXPECT_EQ(CommandText::Parse(CommandText::FromArguments({"-f", "/a b/c.AB2", "-r", "Smi"})),
            Select("/a b/c.AB2", "Smi"));
  // Skips -x and takes the first argument without a leading dash, ignoring the later one.
  EXPECT_EQ(CommandText::FileArgument({"-x", "book.AB2", "other"}), "book.AB2");
  EXPECT_EQ(CommandText::FileArgument({"-w"}), "");
}

TEST(CommandText, AnyPathSurvivesTheHandOver) {
  const std::vector<std::string> paths = {
      "/home/u/my \"best\" book.AB2", "/home/u/back\\slash.AB2", "/a\\\"b/c\\", "/home/u/\"", "/x/ends in blank ",
      "plain.AB2",  "/t\tab/x.AB2", "\"\"",
  };
  for (const std::string& path : paths) {
    EXPECT_EQ(CommandText::Parse(CommandText::FromArguments({"-f", path, "-r", "Smi"})), Select(path, "Smi")) << path;
    // With / as the folder, plain.AB2 must come back as /plain.AB2, while a path that starts with
    // a slash is unchanged.
    EXPECT_EQ(CommandText::Parse(CommandText::WithAbsolutePath(CommandText::FromArguments({"-f", path}), "/")).path,
              path[0] == '/' ? path : "/" + path)
        << path;
  }
}

TEST(CommandText, MakesARelativeBookPathAbsolute) {
  EXPECT_EQ(CommandText::WithAbsolutePath("-f b.AB2 -r Smi", "/home/u/"), "-f /home/u/b.AB2 -r Smi");
  // The switch stays joined to its path, as it was written.
  EXPECT_EQ(CommandText::WithAbsolutePath("-fb.AB2", "/home/u/"), "-f/home/u/b.AB2");
  EXPECT_EQ(CommandText::WithAbsolutePath("-f /x/b.AB2 -s\"a b\" -wa", "/home/u/"), "-f /x/b.AB2 -s\"a b\" -wa");
}

}  // namespace

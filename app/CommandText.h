#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The program's own command text: the words after the program's name, which
// other programs also hand over to a running program. Switches:
//   -f<path> or -f <path>   open that book
//   -r <key>                select the first address whose last name begins
//                           with the key (in the book of -f)
//   -ro<key> or -ro <key>   the same by organisation
//   -s"<text>"              an outside print request's text
//   -w<letters>             the printouts the request allows, one letter each
// The text is split into words first, honouring double quotes, so that a
// switch is only found at the start of a word (a path such as
// "/home/x/my-records.AB2" holds none) and a quoted path may hold blanks.
class CommandText {
 public:
  // One word of the text; quoted when any part of it stood in closed quotes.
  struct Word {
    std::string text;
    bool quoted = false;
    bool operator==(const Word&) const = default;
  };

  // What the text asks for.
  struct Request {
    std::string path;            // the book of -f; empty without one
    bool select = false;         // -r or -ro was given
    bool byOrganisation = false; // -ro
    std::string key;             // the selection key
    uint16_t printMask = 0;      // the printouts -w allows
    std::string printText;       // the text of -s
    bool operator==(const Request&) const = default;
  };

  // Printouts of -w: the letter and its bit.
  static constexpr uint16_t kReport = 0x01, kCardTracker = 0x02, kLabels = 0x04, kEnvelopes = 0x08,
                            kLetters = 0x10, kCallLog = 0x20, kReturnLabels = 0x40, kSpreadsheet = 0x80;

  // Splits the text at blanks; double quotes group blanks into a word and are
  // dropped. Inside quotes \" is a quote and \\ a backslash, so that any
  // path survives Join and Split. A quote left open runs to the end of the
  // text (the word then does not count as quoted).
  static std::vector<Word> Split(const std::string& text);

  static Request Parse(const std::string& text);

  // The command text of the program's arguments (without its own name):
  // the words joined by blanks, a word holding a blank, a quote, a
  // backslash or nothing put in quotes.
  static std::string FromArguments(const std::vector<std::string>& arguments);

  // The file named by the arguments as the framework reads them: the first
  // word that is not a switch; empty when there is none.
  static std::string FileArgument(const std::vector<std::string>& arguments);

  // True when another program starts this one to serve it: an argument is
  // "-Embedding" or "-Automation" (letter case ignored).
  static bool IsServerStart(const std::vector<std::string>& arguments);

  // The text with a relative -f path made absolute against folder (which
  // ends with '/'), for handing the text over to another process.
  static std::string WithAbsolutePath(const std::string& text, const std::string& folder);

 private:
  static std::string Join(const std::vector<Word>& words);
};

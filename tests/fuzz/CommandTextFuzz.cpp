// The program's command text, as other programs hand it over: any text is
// parsed without fault, and any words survive being joined into a command
// text and split again.

#include <cstdlib>
#include <string>

#include "app/CommandText.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CommandText::Parse(text);
  CommandText::WithAbsolutePath(text, "/home/u/");

  // The input's zero-separated parts as program arguments.
  std::vector<std::string> arguments;
  size_t start = 0;
  for (size_t end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
    arguments.push_back(text.substr(start, end - start));
  arguments.push_back(text.substr(start));
  const std::vector<CommandText::Word> words = CommandText::Split(CommandText::FromArguments(arguments));
  if (words.size() != arguments.size()) std::abort();
  for (size_t i = 0; i < words.size(); ++i)
    if (words[i].text != arguments[i]) std::abort();
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  static const char kArguments[] = "-f\0/home/u/my \"best\" book.AB2\0-r\0O'Brien";
  return {"-f /home/u/Friends.AB2 -r Smi", "-f\"/a b/c.AB2\" -ro Acme Corp -s\"print me\" -wacd",
          std::string(kArguments, sizeof kArguments - 1), "\"open", "a\\\"b \\\\ \"c\\\"d\""};
}

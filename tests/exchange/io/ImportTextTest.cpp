#include "exchange/io/ImportText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/CaseName.h"

namespace {

struct TextCase {
  const char* name;
  std::string bytes;
  std::string text;  // Windows-1252
  int replaced;
};

// Plain ASCII of every length around a word, and texts whose first byte
// above 0x7F stands at every place of a word, in each encoding the reader
// knows.
const TextCase kTexts[] = {
    {"empty", "", "", 0},
    {"ascii, 7 bytes", "Ada Lee", "Ada Lee", 0},
    {"ascii, 8 bytes", "Ada Lee,", "Ada Lee,", 0},
    {"ascii, 17 bytes", "\"Ada\",\"Lee\"\r\n\tx y", "\"Ada\",\"Lee\"\r\n\tx y", 0},
    {"utf-8 at byte 0", "\xC3\xA9tienne", "\xE9tienne", 0},
    {"utf-8 at byte 7", "Rene Du\xC3\xA9", "Rene Du\xE9", 0},
    {"utf-8 at byte 8", "Rene Dup\xC3\xA9", "Rene Dup\xE9", 0},
    {"utf-8 at byte 9", "Rene Dupr\xC3\xA9 and more", "Rene Dupr\xE9 and more", 0},
    {"utf-8 euro sign", "cost \xE2\x82\xAC 5", "cost \x80 5", 0},
    {"utf-8 beyond 1252", "x \xE4\xB8\xAD y", "x ? y", 1},
    {"utf-8 with mark", "\xEF\xBB\xBF" "Ada", "Ada", 0},
    {"utf-16 little-endian", std::string("\xFF\xFE" "A\0\xE9\0", 6), "A\xE9", 0},
    {"utf-16 big-endian", std::string("\xFE\xFF\0A\0\xE9", 6), "A\xE9", 0},
    {"windows-1252 already", "Ren\xE9 M\xFCller", "Ren\xE9 M\xFCller", 0},
    {"windows-1252 at byte 8", "Rene Dup\xE9", "Rene Dup\xE9", 0},
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class ImportTextTest : public ::testing::TestWithParam<TextCase> {};

// Taking the file's bytes gives the text that decoding a view of them gives.
TEST_P(ImportTextTest, TakenBytesDecodeAsViewedBytes) {
  const TextCase& c = GetParam();
  const DecodedText viewed = CImportText::Decode(c.bytes);
  EXPECT_EQ(viewed.text, c.text);
  EXPECT_EQ(viewed.replaced, c.replaced);
  const DecodedText taken = CImportText::DecodeTaking(c.bytes);
  EXPECT_EQ(taken.text, c.text);
  EXPECT_EQ(taken.replaced, c.replaced);
}

INSTANTIATE_TEST_SUITE_P(EveryEncoding, ImportTextTest, ::testing::ValuesIn(kTexts),
                         ByCaseName());

}  // namespace

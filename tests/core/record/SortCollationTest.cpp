// The order of Windows-1252 texts under the program's one comparison: the
// same through CompareNoCase1252 and through sort keys made once per text.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/record/Cp1252.h"
#include "core/record/TextCompare.h"
#include "tests/core/record/CompareSign.h"

namespace {

using Texts = std::vector<std::string>;

Texts From(std::initializer_list<const char*> utf8) {
  Texts texts;
  for (const char* text : utf8) texts.push_back(Cp1252::FromUtf8(text));
  return texts;
}

Texts SortedByCompare(Texts texts) {
  std::stable_sort(texts.begin(), texts.end(),
                   [](const std::string& a, const std::string& b) { return CompareNoCase1252(a.c_str(), b.c_str()) < 0; });
  return texts;
}

std::string Key(const std::string& text) {
  std::string key;
  AppendSortKey1252(key, text.c_str());
  return key;
}

Texts SortedByKeys(Texts texts) {
  std::stable_sort(texts.begin(), texts.end(), [](const std::string& a, const std::string& b) { return Key(a) < Key(b); });
  return texts;
}

// Accented names stand beside their base letters, letter case ignored; a
// plain letter comes before its accented forms where the names are otherwise
// alike (then by the code page's order of the accented letters: Ä before Å);
// Æ, Œ, ß and Þ count as ae, oe, ss and th.
TEST(SortCollation, AccentedNamesStandBesideTheirBaseLetters) {
  const Texts expected = From({"Aaron",     "Aberg",    "ÄBERG",   "Åberg",    "Ábrahám", "Adams",        "Ægir",
                               "Aetna",     "Bäcker",   "Backus",  "Çelik",    "Cole",    "Eckert",       "Éclair",
                               "Ekström",   "Esser",    "Eßer",    "Estes",    "Ìsola",   "Jürgens",      "Kiss",
                               "Müller",    "Mulligan", "Muñoz",   "Munro",    "Nuñez",   "Nunn",         "Ødegaard",
                               "Oelschläger", "Œuvre",  "Ortiz",   "Öster",    "Šimek",   "Smith",        "Straße",
                               "Strasser",  "Thompson", "Þórr",    "Tiller",   "Ürge",    "Ýr",           "Zimmer",
                               "Žižek"});
  Texts shuffled = expected;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(19));
  const Texts byCompare = SortedByCompare(shuffled);
  Texts shown;
  for (const std::string& text : byCompare) shown.push_back(Cp1252::ToUtf8(text));
  EXPECT_EQ(byCompare, expected) << ::testing::PrintToString(shown);
  EXPECT_EQ(SortedByKeys(shuffled), expected);
}

// Texts of ASCII letters, digits, blanks and punctuation keep the order of
// their bytes with letters in lower case.
TEST(SortCollation, AsciiTextsKeepTheirByteOrder) {
  std::mt19937 random(7);
  auto text = [&random] {
    std::string made(random() % 6, ' ');
    for (char& c : made) c = static_cast<char>(' ' + random() % 95);
    return made;
  };
  auto folded = [](std::string s) {
    for (char& c : s) c = static_cast<char>(FoldCase1252(static_cast<unsigned char>(c)));
    return s;
  };
  for (int i = 0; i < 20000; ++i) {
    const std::string a = text();
    const std::string b = text();
    EXPECT_EQ(Sign(CompareNoCase1252(a.c_str(), b.c_str())), Sign(folded(a).compare(folded(b)))) << a << " / " << b;
  }
}

// Over any bytes of the code page: the keys order as the comparison does
// (also over the first n characters), and two texts are equal exactly when
// they differ in letter case only.
TEST(SortCollation, KeysOrderAsTheComparisonAndEqualMeansSameLetters) {
  std::mt19937 random(11);
  const std::string alphabet = Cp1252::FromUtf8("aAbeEsSzZ ,.-1åÅäÄéÉßæÆœŒþÞøØ×÷ÿŸ€¹ª’–");
  auto text = [&] {
    std::string made(random() % 5, ' ');
    for (char& c : made) c = alphabet[random() % alphabet.size()];
    return made;
  };
  for (int i = 0; i < 20000; ++i) {
    const std::string a = text();
    const std::string b = text();
    const size_t n = random() % 6;
    std::string keyA, keyB;
    AppendSortKey1252(keyA, a.c_str(), n);
    AppendSortKey1252(keyB, b.c_str(), n);
    const int order = Sign(CompareNoCase1252(a.c_str(), b.c_str(), n));
    EXPECT_EQ(order, Sign(keyA.compare(keyB))) << a << " / " << b << " / " << n;
    bool sameLetters = true;
    for (size_t c = 0; c < std::min(n, std::max(a.size(), b.size())); ++c)
      sameLetters = sameLetters && c < a.size() && c < b.size() &&
                    FoldCase1252(static_cast<unsigned char>(a[c])) == FoldCase1252(static_cast<unsigned char>(b[c]));
    EXPECT_EQ(order == 0, sameLetters) << a << " / " << b << " / " << n;
  }
}

}  // namespace

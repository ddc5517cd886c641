// The paper names of report-style printouts: orientation, paper code, page
// format and the booklet test.

#include <gtest/gtest.h>

#include <string>

#include "printengine/PaperNames.h"

namespace {

// Each row pairs a paper name with what the lookups must answer for it. The -1 in portrait marks
// names that leave orientation open, so IsPortrait has to hand back the definition's own setting.
struct PaperCase {
  const char* name;
  int portrait;  // 1 portrait, 0 landscape, -1 the definition's
  int code;
  PageFormatKind format;
};

// A name outside the known set is no error: "A4 210 x 297 mm" and the empty name both get code 1,
// the Plain format and the definition's orientation.
TEST(PaperNamesTest, EachPaperNameDecidesOrientationCodeAndFormat) {
  const PaperCase cases[] = {
      {"Avery 41206 (3.75 x 6.75 in. Tall)", 1, 1, PageFormatKind::Pocket},
      {"Day-Timer 29000 (3.75 x 6.75 in. Tall)", 1, 1, PageFormatKind::Pocket2Up},
      {"Day-Timer 29010 (5.5 x 8.5 in. Wide)", 0, 1, PageFormatKind::Half2Up},
      {"Avery 41256 (3.75 x 6.75 in. Wide)", 0, 1, PageFormatKind::Pocket3Up},
      {"Avery 41307 (5.5 x 8.5 in. Tall)", 1, 1, PageFormatKind::Half},
      {"Avery 41357 (5.5 x 8.5 in. Wide)", 0, 1, PageFormatKind::Half2Up},
      {"Booklet 8 1/2 x 11 in", 0, 1, PageFormatKind::Booklet},
      {"Letter 8 1/2 x 11 in", -1, 1, PageFormatKind::Plain},
      {"Tabloid 11 x 17 in", -1, 3, PageFormatKind::Plain},
      {"Ledger 17 x 11 in", -1, 4, PageFormatKind::Plain},
      {"Legal 8 1/2 x 14 in", -1, 5, PageFormatKind::Plain},
      {"A4 210 x 297 mm", -1, 1, PageFormatKind::Plain},
      {"booklet 8 1/2 x 11 in", -1, 1, PageFormatKind::Plain},  // names compare exactly
      {"", -1, 1, PageFormatKind::Plain},
  };
  for (const PaperCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PaperChoice choice = CPaperNames::Find(c.name);
    EXPECT_EQ(choice.paperCode, c.code);
    EXPECT_EQ(choice.format, c.format);
    // Trying both settings shows that a row with 1 or 0 overrides the definition and a row with -1
    // follows it. With one setting alone, a fixed answer could pass.
    for (bool definitionPortrait : {true, false})
      EXPECT_EQ(CPaperNames::IsPortrait(c.name, definitionPortrait), c.portrait < 0 ? definitionPortrait : c.portrait == 1);
    EXPECT_EQ(CPaperNames::IsBooklet(c.name), std::string(c.name) == "Booklet 8 1/2 x 11 in");
  }
}

}  // namespace

// The text a customise page shows for a font.

#include <gtest/gtest.h>

#include "printcustom/FontLabel.h"
#include "printdefs/ABBaseReportDef.h"

// Runs FontLabelText over a table of fonts: the style words follow the face, Bold before Italic,
// the size comes last, and an empty face gives None whatever the size and styles are.
TEST(FontLabel, NamesFaceStyleAndSize) {
  const struct {
    DefFont font;
    const char* text;
  } cases[] = {
      {{10, "Arial", 0, 0}, "Arial; font size = 10"},
      {{12, "Arial", 1, 0}, "Arial, Bold; font size = 12"},
      {{9, "Times New Roman", 0, 1}, "Times New Roman, Italic; font size = 9"},
      {{14, "Courier", 1, 1}, "Courier, Bold, Italic; font size = 14"},
      {{12, "", 1, 1}, "None"},
  };
  for (const auto& c : cases) EXPECT_EQ(FontLabelText(c.font), c.text) << c.text;
}

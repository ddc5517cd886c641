#pragma once

// Letter pages of PDF files for the printers' tests: the page's size and the
// device a canvas over it reports, and whether two words read back lie over
// each other (and a test's check that none do).

#include <gtest/gtest.h>

#include <vector>

#include "printengine/PrintCanvas.h"
#include "tests/support/print/PdfPages.h"
#include "tests/support/print/PdfText.h"

constexpr double kLetterShort = 612, kLetterLong = 792;  // points

// A letter page turned as given, at dpi dots per inch, as the printer's
// device reports it.
inline PrintDeviceCaps LetterCaps(bool landscape, int dpi = PdfPages::kPointsPerInch) {
  const double width = landscape ? kLetterLong : kLetterShort, height = landscape ? kLetterShort : kLetterLong;
  PrintDeviceCaps caps;
  caps.ppiX = caps.ppiY = dpi;
  caps.pageWidth = caps.physicalWidth = static_cast<int>(width) * dpi / PdfPages::kPointsPerInch;
  caps.pageHeight = caps.physicalHeight = static_cast<int>(height) * dpi / PdfPages::kPointsPerInch;
  return caps;
}

inline bool Overlap(const PdfText::Word& a, const PdfText::Word& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

// Fails for every two of the words that lie over each other.
inline void ExpectNoWordOverAnother(const std::vector<PdfText::Word>& words) {
  for (size_t i = 0; i < words.size(); ++i)
    for (size_t j = i + 1; j < words.size(); ++j)
      EXPECT_FALSE(Overlap(words[i], words[j])) << "\"" << words[i].text << "\" over \"" << words[j].text << "\"";
}

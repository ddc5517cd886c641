#pragma once

// The papers a report-style printout can go onto, by the name its print
// definition keeps: the orientation the paper forces, the printer's paper
// code and how the report's pages are placed on the sheets.

#include <string>

#include "printengine/PageFormat.h"

// The device paper codes of the ordinary sheets.
constexpr int kPaperLetter = 1;
constexpr int kPaperTabloid = 3;
constexpr int kPaperLedger = 4;
constexpr int kPaperLegal = 5;

struct PaperChoice {
  enum class Orientation { Definition, Portrait, Landscape };
  Orientation orientation = Orientation::Definition; // Definition: the definition's own choice
  int paperCode = kPaperLetter;
  PageFormatKind format = PageFormatKind::Plain;
};

class CPaperNames {
 public:
  // The paper of a name, compared exactly; any other name is letter paper
  // in the definition's orientation with plain pages.
  static PaperChoice Find(const std::string& paperName);
  // TRUE exactly for the folded booklet's paper.
  static bool IsBooklet(const std::string& paperName);
  // Portrait for the paper, or the definition's own orientation
  // (definitionPortrait) where the paper leaves it free.
  static bool IsPortrait(const std::string& paperName, bool definitionPortrait);
};

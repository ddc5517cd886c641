/*
 * Looks up a paper by the exact name a print definition keeps and answers from one constant table.
 * Find scans that table from the top and copies out the matching entry's choice. IsPortrait goes
 * through Find, so an unknown name leaves the orientation to the definition, while IsBooklet
 * compares the name directly.
 */
#include "printengine/PaperNames.h"

#include <iterator>

namespace {

struct NamedPaper {
  const char* name;
  PaperChoice choice;
};

using Orientation = PaperChoice::Orientation;

// Shared by the table entry and IsBooklet, so both recognise the same spelling.
const char kBookletPaper[] = "Booklet 8 1/2 x 11 in";

const NamedPaper kPapers[] = {
    {"Avery 41206 (3.75 x 6.75 in. Tall)", {Orientation::Portrait, kPaperLetter, PageFormatKind::Pocket}},
    {"Day-Timer 29000 (3.75 x 6.75 in. Tall)", {Orientation::Portrait, kPaperLetter, PageFormatKind::Pocket2Up}},
    {"Day-Timer 29010 (5.5 x 8.5 in. Wide)", {Orientation::Landscape, kPaperLetter, PageFormatKind::Half2Up}},
    {"Avery 41256 (3.75 x 6.75 in. Wide)", {Orientation::Landscape, kPaperLetter, PageFormatKind::Pocket3Up}},
    {"Avery 41307 (5.5 x 8.5 in. Tall)", {Orientation::Portrait, kPaperLetter, PageFormatKind::Half}},
    {"Avery 41357 (5.5 x 8.5 in. Wide)", {Orientation::Landscape, kPaperLetter, PageFormatKind::Half2Up}},
    {kBookletPaper, {Orientation::Landscape, kPaperLetter, PageFormatKind::Booklet}},
    {"Letter 8 1/2 x 11 in", {Orientation::Definition, kPaperLetter, PageFormatKind::Plain}},
    {"Tabloid 11 x 17 in", {Orientation::Definition, kPaperTabloid, PageFormatKind::Plain}},
    {"Ledger 17 x 11 in", {Orientation::Definition, kPaperLedger, PageFormatKind::Plain}},
    {"Legal 8 1/2 x 14 in", {Orientation::Definition, kPaperLegal, PageFormatKind::Plain}},
};

}  // namespace

PaperChoice CPaperNames::Find(const std::string& paperName) {
  for (const NamedPaper& paper : kPapers)
    if (paperName == paper.name) return paper.choice;
  // PaperChoice's member defaults supply the answer for an unknown name.
  return {};
}

bool CPaperNames::IsBooklet(const std::string& paperName) { return paperName == kBookletPaper; }

// Avery 41307 gives true whatever definitionPortrait says; Tabloid leaves the orientation free, so
// it returns definitionPortrait.
bool CPaperNames::IsPortrait(const std::string& paperName, bool definitionPortrait) {
  switch (Find(paperName).orientation) {
    case Orientation::Portrait:
      return true;
    case Orientation::Landscape:
      return false;
    case Orientation::Definition:
      break;
  }
  return definitionPortrait;
}

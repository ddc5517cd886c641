#pragma once

// Text measured the same whatever context draws it: laid out by the text
// system at a font's true size, in points, without the hinting a screen
// applies. A width is the widest of the exact one and those with every
// character placed on a whole point (as a PDF file's context places them)
// and on a whole dot of a 300-dot printer (as the print system does), so
// that no text comes out on paper wider than measured. The
// print canvas takes every width and line height from here, so that the preview's
// bitmap, a PDF file and the print system's context break lines at the same
// characters and put the same records on a page; measured on each context
// itself, the same text came out a little wider on one than on another.

#include <wx/font.h>
#include <wx/string.h>

class CReferenceTextMeasure {
 public:
  struct Extent {
    double width = 0;    // the advance of the whole text, points (see above)
    double height = 0;   // the line's height, points
    double descent = 0;  // below the baseline, points
  };

  // The text in the font (its point size the true size) on one line.
  static Extent Measure(const wxFont& font, const wxString& text);
};

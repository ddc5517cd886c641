/*
 * Builds the one-line description of a font, such as "Sans, Bold; font size = 10".
 */
#include "printcustom/FontLabel.h"

#include "printdefs/ABBaseReportDef.h"

std::string FontLabelText(const DefFont& font) {
  if (font.face.empty()) return "None";
  std::string text = font.face;
  if (font.bold) text += ", Bold";
  if (font.italic) text += ", Italic";
  return text + "; font size = " + std::to_string(font.size);
}

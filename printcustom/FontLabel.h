#pragma once

#include <string>

struct DefFont;

// The text a customise page shows for a font: the face, ", Bold" when bold,
// ", Italic" when italic, "; font size = " and the point size; "None" when
// the face is empty.
std::string FontLabelText(const DefFont& font);

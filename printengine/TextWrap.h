#pragma once

// Word-wrapped text on a print canvas in its current font: lines break at
// blanks and at line breaks (CR, LF or CR LF); a word wider than the width
// is broken between characters.

#include <string>
#include <vector>

#include "printengine/PrintCanvas.h"

std::vector<std::string> WrapText(CPrintCanvas& canvas, const std::string& text, int width);

// The longest beginning of one line of text, in whole characters, that is
// at most width wide (empty when not even its first character is).
std::string FitText(CPrintCanvas& canvas, const std::string& text, int width);

// The height of the wrapped text at one text height per line.
int WrappedTextHeight(CPrintCanvas& canvas, const std::string& text, int width);

// Draws the wrapped lines from the rectangle's top, lineHeight apart, as many
// whole lines as fit above its bottom; the number of lines drawn.
int DrawWrappedText(CPrintCanvas& canvas, const std::string& text, const PrintRect& rect, int lineHeight);

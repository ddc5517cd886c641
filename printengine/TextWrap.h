#pragma once

// Word-wrapped text on a print canvas in its current font: lines break at
// blanks and at line breaks (CR, LF or CR LF); a word wider than the width
// is broken between characters.

#include <functional>
#include <string>
#include <vector>

#include "printengine/PrintCanvas.h"

std::vector<std::string> WrapText(CPrintCanvas& canvas, const std::string& text, int width);

// The longest beginning of one line of text, in whole characters, that is
// at most width wide (empty when not even its first character is).
std::string FitText(CPrintCanvas& canvas, const std::string& text, int width);
// The same, marked as cut: the longest beginning that, followed by an
// ellipsis ("\x85"), is at most width wide, with the ellipsis (empty when
// not even the ellipsis is).
std::string FitTextMarked(CPrintCanvas& canvas, const std::string& text, int width);

// The height of the wrapped text at one text height per line.
int WrappedTextHeight(CPrintCanvas& canvas, const std::string& text, int width);

// Hands each wrapped line with its top to place, from the rectangle's top,
// lineHeight apart, as many whole lines as fit above its bottom (empty lines
// take their place without being handed); the number of lines placed.
int PlaceWrappedText(CPrintCanvas& canvas, const std::string& text, const PrintRect& rect, int lineHeight,
                     const std::function<void(const std::string& line, int top)>& place);

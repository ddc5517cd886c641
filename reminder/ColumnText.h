#pragma once

#include <functional>
#include <string>

// Shortens a UTF-8 text to a column's width: drops the last character and
// appends "...", then drops one more character before the "..." while it is
// still too wide; "..." alone when nothing else fits. A character is dropped
// whole, never cut between its bytes. measure gives a text's width.
std::string FitColumnText(const std::string& text, int width, const std::function<int(const std::string&)>& measure);

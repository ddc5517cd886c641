#pragma once

// The load and store rules of the Paper and Records pages that need no
// window.

#include <cstdint>
#include <string>
#include <vector>

// The paper names the Paper page offers, each cut to 80 characters, in the
// page's sorted order (letter case ignored).
std::vector<std::string> CustomPaperNames();
// The position among names of the first that begins with stored, letter
// case ignored; -1 when none does.
int FindPaperName(const std::vector<std::string>& names, const std::string& stored);

// Rows of 0 or less print as many records as fit on a page.
inline bool RowsAsManyAsFit(int32_t rows) { return rows <= 0; }
// The rows a definition keeps: 0 for as many as fit, else the typed number.
inline int32_t StoredRows(bool asManyAsFit, int32_t typed) { return asManyAsFit ? 0 : typed; }

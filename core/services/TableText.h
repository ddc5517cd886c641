#pragma once

#include <string>

// The string table's text with the id, as the table holds it (Windows-1252);
// empty when the table has none. The windows show it through WindowText.
std::string TableText(int stringId);

#pragma once

// The rewritings of a typed field text by its kind, free of windows: the
// telephone form, the program's date form, ZIP+4 and a two-letter code. Each
// returns the text as it is when it does not fit the kind.

#include <string>

namespace FieldTextFormat {

// The first 99 characters rewritten in the utilities' telephone form; any
// further characters follow unchanged.
std::string Phone(const std::string& text);
// A date in the user's short-date order, in the program's date form.
std::string Date(const std::string& text);
// Nine digits as ZIP+4 (first 99 characters, as Phone).
std::string Zip(const std::string& text);
// A two-letter text in upper case.
std::string Code(const std::string& text);

}  // namespace FieldTextFormat

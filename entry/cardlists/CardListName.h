#pragma once

#include <cstddef>
#include <string>

// Card-list names as the program compares them. The Options Wizard offers
// the occasions with the typographic apostrophe (Windows-1252 0x92, as in
// "Boss’s Day"), Change Card Lists and the names Show Card List knows with
// the plain one, and a book keeps whichever was chosen: a name is the same
// with either apostrophe.
namespace CardListName {

// The name with every typographic apostrophe made plain.
std::string Plain(std::string name);

// Whether the names are the same, letter case ignored.
bool SameNoCase(const std::string& a, const std::string& b);
// Whether the names are the same, letter case counting.
bool Same(const std::string& a, const std::string& b);
// Whether text begins with prefix, letter case ignored.
bool BeginsNoCase(const std::string& text, const std::string& prefix);

}  // namespace CardListName

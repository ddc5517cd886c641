#pragma once

#include <string>

// The short form of a book's file name that the reminder events show as
// their address database: the name part without blanks, at most eight
// characters, or six and "~1" when it was longer or held a blank, then the
// extension ("My Book.AB2" gives "MyBook~1.AB2", "Family.AB2" stays).
std::string ShortFileName(const std::string& path);

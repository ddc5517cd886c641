#pragma once

#include <cstddef>
#include <string>

// The one comparison of texts that the whole program shares (completing
// lists, address lists, the engine's name index, every sort key): Windows-1252
// bytes compared without regard to letter case, accented letters beside their
// base letters.
//
// Two levels, as a desktop user expects:
//  1. Each character has a primary weight: a plain ASCII character weighs its
//     own byte with letters in lower case, so texts of ASCII letters, digits,
//     blanks and punctuation keep their byte order; an accented letter weighs
//     its base letter (À-Å, à-å, ª as a; Ç as c; É as e; Ñ as n; Ø and º as o;
//     Š as s; Ý and Ÿ as y; Ž as z ...); Æ, Œ, ß and Þ weigh as ae, oe, ss and
//     th; the typographic quotes, dashes and the no-break space weigh as their
//     ASCII forms; every other byte (currency and other signs) weighs its own
//     value, after all of ASCII.
//  2. Texts of equal weights are ordered by their letters folded to lower
//     case, compared byte by byte: a plain letter before its accented forms
//     (Aberg, Åberg), ss before ß.
// Two texts are therefore equal exactly when they differ in letter case only,
// and an empty text sorts before every other text.

// The lower-case form of a Windows-1252 byte (À-Þ to à-þ except ×, and Š, Œ,
// Ž, Ÿ to š, œ, ž, ÿ).
unsigned char FoldCase1252(unsigned char c);

// The upper-case form of a Windows-1252 byte: the reverse of FoldCase1252.
// Lower-case letters without an upper-case byte (ß, µ) stay as they are.
unsigned char ToUpper1252(unsigned char c);

// Negative, zero or positive as a sorts before, with or after b.
int CompareNoCase1252(const char* a, const char* b);

// The same over at most the first n characters of each text.
int CompareNoCase1252(const char* a, const char* b, size_t n);

// Appends the sort key of text (its first n characters, up to its first zero
// byte) to key: keys made once per text and compared as byte strings
// (std::string's own order) give exactly the order of CompareNoCase1252.
void AppendSortKey1252(std::string& key, const char* text, size_t n = static_cast<size_t>(-1));

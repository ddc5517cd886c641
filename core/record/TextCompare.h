#pragma once

#include <cstddef>

// The one comparison of texts that the completing lists and the address lists
// share: Windows-1252 bytes compared without regard to letter case. Letters
// are folded to lower case first, the accented ones included (À-Þ to à-þ
// except ×, and Š, Œ, Ž, Ÿ to š, œ, ž, ÿ); other bytes compare by their value,
// so an empty text sorts before every other text.

// The lower-case form of a Windows-1252 byte.
unsigned char FoldCase1252(unsigned char c);

// The upper-case form of a Windows-1252 byte: the reverse of FoldCase1252.
// Lower-case letters without an upper-case byte (ß, µ) stay as they are.
unsigned char ToUpper1252(unsigned char c);

// Negative, zero or positive as a sorts before, with or after b.
int CompareNoCase1252(const char* a, const char* b);

// The same over at most the first n characters of each text.
int CompareNoCase1252(const char* a, const char* b, size_t n);

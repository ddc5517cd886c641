#pragma once

// Small file, text and profile routines that many parts share.

#include <cstddef>
#include <string>

// Whether a file exists, without any message to the user. False for an empty
// path. With openTest, whether the path names an existing file; otherwise
// whether the path is accessible in the access mode (0 existence, 2 write,
// 4 read, 6 read and write).
bool FileExistsQuiet(const std::string& path, int mode, bool openTest);

// False for an empty text; true when the text already ends with c; otherwise
// appends c and returns true when append is set, else returns false.
bool EnsureTrailingChar(std::string& text, char c, bool append);

// Pads a NUL-terminated text shorter than length with fill up to length
// characters and terminates it there; the buffer must hold length + 1
// characters. A text of length or more characters stays as it is.
void FillAfterTerminator(char* text, size_t length, char fill);

// The profile's string of that section and entry (empty when absent), copied
// into the buffer of size bytes and cut to fit; true when it is not empty.
bool GetProfileText(const char* section, const char* entry, char* buffer, size_t size);
// Writes the profile string; false when it could not be saved.
bool WriteProfileText(const char* section, const char* entry, const char* value);

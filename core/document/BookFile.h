#pragma once

#include <string>

// File questions the document asks about a book's file.
namespace BookFile {

// The absolute, normalised form of path (symbolic links in the folders
// resolved where they exist).
std::string FullPath(const std::string& path);

// True when the file exists and cannot be written: no write permission bit
// is set, or this process may not write it.
bool IsReadOnly(const std::string& path);

// True when both paths name the same existing file (same device and inode),
// however the paths are written.
bool IsSameFile(const std::string& a, const std::string& b);

}  // namespace BookFile

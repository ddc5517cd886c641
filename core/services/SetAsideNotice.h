#pragma once

#include <string>

// Moves a file that cannot be read out of the way, keeping it for the user
// under a dated name beside it (CDurableFile::SetAside), and tells the user
// with the message of stringId, whose two %s take the file's path and the
// name it is kept under. False, and nothing shown, when it could not be moved.
bool SetAsideAndTell(const std::string& path, int stringId);

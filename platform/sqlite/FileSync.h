#pragma once

// Flushes to disk what the operating system may still hold in memory.

#include <string>

// The file's contents. False when the file cannot be opened or flushed.
bool SyncFile(const std::string& path);

// The folder holding `path`, so that a file just created, renamed or removed
// there keeps its name after a crash. False when the folder cannot be flushed.
bool SyncFolderOf(const std::string& path);

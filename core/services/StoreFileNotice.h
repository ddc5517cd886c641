#pragma once

// Tells the user about one of the program's own files (the settings, the
// printouts, the call log) that could not be used as it was: which file, the
// cause (StoreFindings::Cause) and what became of it. A file that cannot be
// read is set aside under a dated name (CDurableFile::SetAside) for a fresh
// one; a file that cannot be written is used as it is, and the user is told
// so once a run. Each store names its own two texts of the string table.

#include <initializer_list>
#include <string>

#include "platform/durable/StoreOpener.h"

struct StoreFileTexts {
  int setAside;  // "... %s %s.  It was kept as\n%s\n...": the path, the cause, where it was kept
  int readOnly;  // "... %s %s.  ...": the path, the cause
};

namespace StoreFileNotice {

// Tells the user what the opener found of the store's file at path and did
// with it; nothing for a sound or missing file.
void Tell(const std::string& path, const CStoreOpener::Outcome& outcome, const StoreFileTexts& texts);

// Moves the file at path aside and tells the user where it was kept, with
// the cause; false when it could not be moved (the user is told that too).
bool SetAside(const std::string& path, StoreFinding trouble, const StoreFileTexts& texts);
// Moves a file of the program's own that cannot be read aside and tells the
// user with the text of textId, whose two "%s" take the path and the name it
// is kept under; false when it could not be moved (the user is told that the
// file is left as it is, with the cause).
bool SetAsideAndTell(const std::string& path, int textId);
// Tells the user that the file is used read only, the first time in this
// run that it is found so.
void TellReadOnly(const std::string& path, StoreFinding trouble, const StoreFileTexts& texts);
// Tells it again, when the user asks for a change that cannot be kept.
void TellReadOnlyAgain(const std::string& path, StoreFinding trouble, const StoreFileTexts& texts);
// The text of id with its "%s" marks replaced by the values in turn
// (Windows-1252; the values are file names in the system's encoding).
std::string Filled(int textId, std::initializer_list<std::string> values);

}  // namespace StoreFileNotice

#pragma once

// Why a store's file cannot be used as it is, so that the user can be told
// the cause. The file system answers most of it before the file is opened
// (Diagnose); damage inside a file that can be read is found by the store's
// own reader, which then names it kDamaged.
//
// A file that cannot be read at all (damaged, empty, a folder in its place,
// not readable) is set aside for the user (CDurableFile::SetAside) and a
// fresh one takes its place. A sound file that cannot be written (read-only,
// or in a folder that cannot be written) is used as it is, read only.

#include <string>
#include <vector>

enum class FileTrouble {
  kNone,            // a plain file that can be read and written, or no file at all
  kFolder,          // a folder, or something else that is no plain file, has the name
  kUnreadable,      // the file may not be read
  kEmpty,           // the file holds no byte
  kDamaged,         // the store's reader refused the bytes
  kReadOnlyFile,    // the file can be read but not written
  kReadOnlyFolder,  // the folder holding the file cannot be written
};

namespace FileTroubles {

// What the file system says of the file at path, for this process's own
// rights (its effective ids and capabilities). A missing file is kNone.
FileTrouble Diagnose(const std::string& path);
// Whether the file must be set aside for a fresh one (it cannot be read);
// otherwise it is used as it is.
bool NeedsSettingAside(FileTrouble trouble);
// Whether the file can be read but not written.
bool IsReadOnly(FileTrouble trouble);
// The cause as the user is told it, a phrase that follows the file's name
// ("could not be read: it is a folder, not a file"); empty for kNone.
const char* Cause(FileTrouble trouble);
// A message about a file: the text with its "%s" marks replaced by the
// values in turn (the file's path, the cause, where it was kept).
std::string Filled(std::string text, const std::vector<std::string>& values);

}  // namespace FileTroubles

#pragma once

// Whether bytes found in the settings profile's place are a profile: UTF-8
// text without zero bytes, each line empty, a comment (";" or "#"), a
// section ("[name]", a comment may follow) or a value ("key=value"). Bytes
// that are not are damage, kept for the user, never read in part.

#include <string_view>

namespace ProfileText {

bool IsWellFormed(std::string_view bytes);

}  // namespace ProfileText

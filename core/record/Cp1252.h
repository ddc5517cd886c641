#pragma once

#include <string>
#include <string_view>

// Record texts, the string table and labels are Windows-1252 bytes; the
// profile and the windows speak UTF-8. These convert at that boundary.
namespace Cp1252 {

// The UTF-8 form of a Windows-1252 text.
std::string ToUtf8(const std::string& text);
// Appends the UTF-8 form of a Windows-1252 text to out (for writers that
// convert line after line into one buffer).
void AppendUtf8(std::string& out, std::string_view text);

// The Windows-1252 form of a UTF-8 text; characters that Windows-1252 cannot
// hold are dropped.
std::string FromUtf8(const std::string& text);

}  // namespace Cp1252

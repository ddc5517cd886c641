#pragma once

#include <string>

// Text crossing the bus is UTF-8; the reminder file holds Windows-1252.
namespace WindowsText {

// Characters that Windows-1252 cannot hold become '?'.
std::string FromUtf8(const std::string& utf8);
std::string ToUtf8(const std::string& windows1252);

}  // namespace WindowsText

#pragma once

#include <algorithm>
#include <cctype>
#include <string>

// The first word in a text that sends the user to another system's tools:
// Windows, a Control Panel, a registry, ".exe" or ".dll" files, a CD-ROM;
// empty when there is none. Names the user does not act on are passed
// over: the USPS postal database "AMS CD-ROM" and the "windows-1252"
// character set.
inline std::string ForeignPlatformWord(const std::string& text) {
  std::string seen = text;
  for (const std::string name : {"AMS CD-ROM", "windows-1252"})
    for (size_t at = seen.find(name); at != std::string::npos; at = seen.find(name)) seen.erase(at, name.size());
  if (seen.find("Windows") != std::string::npos) return "Windows";
  std::transform(seen.begin(), seen.end(), seen.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* word : {"control panel", "registry", ".exe", ".dll", "cd-rom", "cdrom"})
    if (seen.find(word) != std::string::npos) return word;
  return std::string();
}

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A small compound-file reader written from the format's description, used
// to check the reminder file independently of the library that writes it.
// Reads the streams of the root storage; returns false on anything it does
// not understand.
bool ReadCompoundFileStreams(const std::string& path, std::map<std::string, std::vector<std::uint8_t>>& streams);

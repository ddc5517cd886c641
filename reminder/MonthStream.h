#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "reminder/KelvorEventReminder.h"

// A month stream of the reminder file: the events of one calendar month, in
// day order, under the name "<month><year>" ("32025" for March 2025).
namespace MonthStream {

std::string Name(int month, int year);

// A long with the number of events, the count, then the events.
std::vector<std::uint8_t> Encode(const std::vector<CKelvorEventReminder>& events);

// Reads a stream; false (events unchanged) on any damage. The leading long is
// not used: the count governs.
bool Decode(const std::vector<std::uint8_t>& bytes, std::vector<CKelvorEventReminder>& events);

}  // namespace MonthStream

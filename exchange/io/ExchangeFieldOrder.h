#pragma once

// The fixed order of the fields that import and export exchange: 68 field
// ids, then -1 to fill the 100 places. Readers' column maps and writers'
// include flags are indexed by the place in this order, never by field id.

#include <array>
#include <cstdint>
#include <string>

constexpr int kExchangeOrderSize = 100;
constexpr int kExchangeFieldCount = 68;

using ExchangeOrder = std::array<int16_t, kExchangeOrderSize>;

// The standard order, read by every reader.
extern const ExchangeOrder ImportFieldOrder;

// The column heading of a field id of the standard order ("First_Name", ...);
// false for a field outside the order.
bool ExchangeHeading(int fieldId, std::string& heading);

// The width of the record field a value is stored into (a text keeps one
// character less); 0 for a field that has no text place of its own.
int ExchangeFieldWidth(int fieldId);

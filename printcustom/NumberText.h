#pragma once

// The plain numbers of the customise pages as text: how they are shown and
// the data exchange's reading of them back, with the messages it shows for a
// text that holds no number.

#include <string>

inline constexpr char kEnterNumberMessage[] = "Please enter a number.";
inline constexpr char kEnterIntegerMessage[] = "Please enter an integer.";

// The value with up to six significant digits ("0.5", "12", "1.33333").
std::string FormatPlainNumber(double value);
// The whole text, blanks around it allowed, as a number; false, with value
// unchanged, when it is not one.
bool ParsePlainNumber(const std::string& text, double& value);
bool ParsePlainInteger(const std::string& text, int& value);

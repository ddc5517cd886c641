/*
 * Converts between inches and the number an edit shows, and reads, limits and prints that number.
 * The constructor moves limits and step into the shown unit once, so Clamp works on shown numbers,
 * such as those FromInches and Parse return. ToInches leads back to inches.
 */
#include "entry/controls/MeasureFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

MeasureFormat::MeasureFormat(Unit unit, double minimumInches, double maximumInches, double stepInches)
    : unit_(unit), minimum_(minimumInches), maximum_(maximumInches), step_(stepInches) {
  if (unit_ != Unit::kMillimetres) return;
  // Limits round inward: 0.5 to 8.5 inches is 12.7 to 215.9 mm and becomes 13 to 215. The 1e-6
  // keeps a product a hair off a whole number from losing a millimetre.
  minimum_ = std::ceil(minimumInches * kMillimetresPerInch - 1e-6);
  maximum_ = std::floor(maximumInches * kMillimetresPerInch + 1e-6);
  // A step of 0.1 inch is 2.54 mm and becomes 3; 0.01 inch would round to 0, so it is raised to 1.
  step_ = std::max(1.0, std::round(stepInches * kMillimetresPerInch));
}

double MeasureFormat::FromInches(double inches) const {
  return unit_ == Unit::kMillimetres ? Round(inches * kMillimetresPerInch) : inches;
}

double MeasureFormat::ToInches(double shown) const {
  return unit_ == Unit::kMillimetres ? shown / kMillimetresPerInch : shown;
}

double MeasureFormat::Round(double value) const {
  switch (unit_) {
    case Unit::kCount: return std::trunc(value);
    case Unit::kMillimetres: return std::round(value);
    case Unit::kInches: break;
  }
  return std::round(value * 100) / 100;
}

// std::from_chars skips no blanks and takes no plus sign, so both are stepped over first. On
// failure, overflow included, value is left untouched.
bool MeasureFormat::Parse(const std::string& text, double& value) const {
  const std::string head = text.substr(0, kMaxText);
  const char* first = head.c_str();
  const char* last = first + head.size();
  while (first != last && (*first == ' ' || *first == '\t')) ++first;
  if (first != last && *first == '+') ++first;
  if (unit_ == Unit::kCount) {
    int whole = 0;
    // Reading stops at the first non-digit, so "12.7" counts as 12.
    if (std::from_chars(first, last, whole).ec != std::errc()) return false;
    value = whole;
    return true;
  }
  double number = 0;
  if (std::from_chars(first, last, number).ec != std::errc() || !std::isfinite(number)) return false;
  value = Round(number);
  return true;
}

double MeasureFormat::Clamp(double value, bool& clamped) const {
  clamped = value < minimum_ || value > maximum_;
  // std::clamp requires minimum_ not to exceed maximum_.
  return std::clamp(value, minimum_, maximum_);
}

std::string MeasureFormat::Format(double value) const {
  char text[32];
  switch (unit_) {
    case Unit::kCount: std::snprintf(text, sizeof text, "%i", static_cast<int>(std::trunc(value))); break;
    case Unit::kMillimetres: std::snprintf(text, sizeof text, "%i mm", static_cast<int>(std::lround(value))); break;
    // std::to_chars writes no terminator, so two bytes are held back for the inch mark and the
    // zero.
    case Unit::kInches: {
      // The inch text is locale-free, like the parser.
      const auto end = std::to_chars(text, text + sizeof text - 2, value, std::chars_format::fixed, 2).ptr;
      end[0] = '"';
      end[1] = '\0';
      break;
    }
  }
  return text;
}

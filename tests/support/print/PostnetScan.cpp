/*
 * Finds rows of evenly spaced bars on a raster and reads digits from their heights. Find gathers
 * bar-wide dark runs one pitch apart in each pixel row, and a group that is long enough becomes a
 * code, whose bars go to Decode. Many pixel rows cross the same code, so a group that starts near
 * a code already kept is dropped.
 */
#include "tests/support/print/PostnetScan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The five bars of each digit by the weights 7, 4, 2, 1, 0.
const char* const kPostnetDigits[] = {"||...", "...||", "..|.|", "..||.", ".|..|",
                                      ".|.|.", ".||..", "|...|", "|..|.", "|.|.."};
// Two frame bars and six groups of five, the sixth being the check digit.
constexpr int kShortestCode = 32;  // bars of a five-digit code
constexpr double kBarInches = 0.02;
constexpr double kPitchInches = 1.0 / 22;
constexpr double kFullInches = 0.125;
constexpr double kHalfInches = 0.05;

}  // namespace

std::string PostnetScan::Decode(const std::string& bars) {
  if (bars.size() < 7 || (bars.size() - 2) % 5 != 0 || bars.front() != '|' || bars.back() != '|') return {};
  std::string digits;
  int sum = 0;
  for (size_t at = 1; at + 1 < bars.size(); at += 5) {
    const std::string group = bars.substr(at, 5);
    // The place in the table is the digit: ".|.|." at index 5 reads as 5.
    const auto* found = std::find(std::begin(kPostnetDigits), std::end(kPostnetDigits), group);
    if (found == std::end(kPostnetDigits)) return {};
    const int digit = static_cast<int>(found - std::begin(kPostnetDigits));
    sum += digit;
    digits += static_cast<char>('0' + digit);
  }
  // For 12345 the digits add up to 15, so the check digit must be 5.
  if (sum % 10 != 0) return {};
  digits.pop_back();  // the check digit
  return digits;
}

std::vector<PostnetScan::Code> PostnetScan::Find(const GreyRaster& raster, int dpi) {
  const double bar = kBarInches * dpi, pitch = kPitchInches * dpi;
  // Midway between the two heights: at 600 dpi 52.5 pixels, between 75 and 30.
  const double threshold = (kFullInches + kHalfInches) / 2 * dpi;
  std::vector<Code> codes;
  auto known = [&](int left, int baseline) {
    return std::any_of(codes.begin(), codes.end(), [&](const Code& c) {
      return std::abs(c.left - left) <= 2 && std::abs(c.baseline - baseline) <= 2;
    });
  };
  // Only rows low enough to cross the half bars too meet every bar on pitch.
  for (int y = 0; y < raster.Height(); ++y) {
    std::vector<GreyRaster::Run> group;
    auto close = [&] {
      if (static_cast<int>(group.size()) >= kShortestCode) {
        const GreyRaster::Run first = raster.ColumnRunThrough((group.front().first + group.front().last) / 2, y);
        if (!known(group.front().first, first.last)) {
          Code code;
          code.left = group.front().first;
          code.right = group.back().last;
          code.baseline = first.last;
          code.top = first.first;
          for (const GreyRaster::Run& run : group) {
            const GreyRaster::Run column = raster.ColumnRunThrough((run.first + run.last) / 2, y);
            code.bars += column.Length() > threshold ? '|' : '.';
            code.top = std::min(code.top, column.first);
          }
          code.digits = Decode(code.bars);
          codes.push_back(code);
        }
      }
      group.clear();
    };
    for (const GreyRaster::Run& run : raster.RowRuns(y, 0, raster.Width() - 1)) {
      // At 600 dpi a bar is 12 pixels wide, and 6 to 19 are accepted.
      const bool barWide = run.Length() >= 0.5 * bar && run.Length() <= 1.6 * bar;
      const bool onPitch =
          !group.empty() && std::abs(run.first - group.back().first - pitch) <= 0.25 * pitch;
      if (!barWide) {
        close();
        continue;
      }
      // A bar off the pitch ends the group but starts the next one.
      if (!group.empty() && !onPitch) close();
      group.push_back(run);
    }
    close();
  }
  std::sort(codes.begin(), codes.end(), [](const Code& a, const Code& b) {
    return a.baseline != b.baseline ? a.baseline < b.baseline : a.left < b.left;
  });
  return codes;
}

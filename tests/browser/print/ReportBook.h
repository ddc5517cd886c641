#pragma once

#include <string>
#include <vector>

// A small book of 40 addresses as people keep them, whose last names begin
// with ten different letters (four each), made afresh at a path.
struct ReportBook {
  static constexpr int kRecords = 40;

  // The last names in the order of adding (not sorted).
  static const std::vector<std::string>& LastNames();
  // Makes the book; throws std::runtime_error when a step fails.
  static void Make(const std::string& path);
};

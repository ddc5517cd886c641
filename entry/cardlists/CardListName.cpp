/*
 * Runs both names through Plain before each comparison, so the comparisons themselves need no rule
 * for apostrophes.
 */
#include "entry/cardlists/CardListName.h"

#include <algorithm>

#include "core/record/TextCompare.h"

namespace CardListName {

namespace {

constexpr char kTypographicApostrophe = '\x92';

}  // namespace

std::string Plain(std::string name) {
  std::replace(name.begin(), name.end(), kTypographicApostrophe, '\'');
  return name;
}

bool SameNoCase(const std::string& a, const std::string& b) {
  return CompareNoCase1252(Plain(a).c_str(), Plain(b).c_str()) == 0;
}

bool Same(const std::string& a, const std::string& b) { return Plain(a) == Plain(b); }

bool BeginsNoCase(const std::string& text, const std::string& prefix) {
  // The prefix length stays right because Plain swaps one byte for one byte: "Boss's Day" has 10
  // with either apostrophe.
  return CompareNoCase1252(Plain(text).c_str(), Plain(prefix).c_str(), prefix.size()) == 0;
}

}  // namespace CardListName

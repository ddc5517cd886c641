#pragma once

// The standard postal abbreviations of street directions, street suffixes
// and secondary unit designators: every word a user may write for one
// (spelled out, common misspellings and the abbreviation itself) with its
// standard abbreviation. Words are upper case.

#include <functional>
#include <map>
#include <string>
#include <utility>

enum class AmsWordKind : int {
  kDirection = 1,  // NORTH -> N, NORTHWEST -> NW
  kSuffix = 2,     // STREET -> ST, AVENUE -> AVE
  kUnit = 3,       // APARTMENT -> APT, SUITE -> STE, # -> #
};

class CAmsAbbreviations {
 public:
  // The list the database builder stores (after the Postal Service's
  // Publication 28, for the words in common use).
  static const CAmsAbbreviations& Standard();

  void Add(AmsWordKind kind, const std::string& word, const std::string& abbreviation);
  // The standard abbreviation of an upper-case word; empty when the word is
  // none of that kind.
  std::string Find(AmsWordKind kind, const std::string& word) const;
  void ForEach(const std::function<void(AmsWordKind, const std::string&, const std::string&)>& visit) const;
  bool Empty() const { return words_.empty(); }

 private:
  std::map<std::pair<AmsWordKind, std::string>, std::string> words_;
};

/*
 * Loads, tidies and saves the settings that numbers are dialled from: codes, prefixes and the toll
 * list. Load starts from the member defaults, overlays the profile's values and passes them
 * through Clean, which holds the rules for valid values. The toll list is a vector in memory and
 * one comma-separated text in the profile, converted by TollListText and SetTollListText.
 */
#include "comms/phone/DialLocation.h"

#include <algorithm>

#include "comms/phone/DialableText.h"
#include "platform/Profile.h"

DialLocation DialLocation::Load() {
  const Profile& profile = Profile::Get();
  DialLocation location;
  // The member's initial value serves as the fallback, so a missing key keeps the default.
  location.countryCode = profile.GetString(kSection, kCountryKey, location.countryCode);
  location.areaCode = profile.GetString(kSection, kAreaKey, location.areaCode);
  location.outsideLine = profile.GetString(kSection, kOutsideLineKey, location.outsideLine);
  location.longDistance = profile.GetString(kSection, kLongDistanceKey, location.longDistance);
  location.SetTollListText(profile.GetString(kSection, kTollListKey, ""));
  location.Clean();
  return location;
}

bool DialLocation::Save() const {
  Profile& profile = Profile::Get();
  Profile::Batch batch(profile);
  bool saved = profile.WriteString(kSection, kCountryKey, countryCode);
  // The write stands before "&& saved" so that it still runs after an earlier one has failed;
  // Commit comes first below for the same reason.
  saved = profile.WriteString(kSection, kAreaKey, areaCode) && saved;
  saved = profile.WriteString(kSection, kOutsideLineKey, outsideLine) && saved;
  saved = profile.WriteString(kSection, kLongDistanceKey, longDistance) && saved;
  saved = profile.WriteString(kSection, kTollListKey, TollListText()) && saved;
  return batch.Commit() && saved;
}

void DialLocation::Clean() {
  countryCode = DialableText::Digits(countryCode).substr(0, kLongestCode);
  // The country code must not be empty: translation compares it with a parsed country, which has
  // at least one digit.
  if (countryCode.empty()) countryCode.push_back('1');
  areaCode = DialableText::Digits(areaCode).substr(0, kLongestCode);
  outsideLine = DialableText::Keep(outsideLine).substr(0, kLongestPrefix);
  longDistance = DialableText::Keep(longDistance).substr(0, kLongestPrefix);
  std::vector<std::string> entries;
  // Keeps the first of equal entries, in order: "206", "20", "425", "206" becomes "206", "425".
  for (const std::string& entry : tollList)
    if (entry.size() == kTollPrefixLength && DialableText::Digits(entry) == entry &&
        std::find(entries.begin(), entries.end(), entry) == entries.end())
      entries.push_back(entry);
  tollList = std::move(entries);
}

bool DialLocation::InTollList(const std::string& prefix) const {
  return std::find(tollList.begin(), tollList.end(), prefix) != tollList.end();
}

void DialLocation::AddToTollList(const std::string& prefix) {
  if (!InTollList(prefix)) tollList.push_back(prefix);
  // Clean drops a prefix that is not exactly three digits, so adding "20" leaves no such entry.
  Clean();
}

void DialLocation::RemoveFromTollList(const std::string& prefix) { std::erase(tollList, prefix); }

std::string DialLocation::TollListText() const {
  std::string text;
  for (const std::string& entry : tollList) text += (text.empty() ? "" : ",") + entry;
  return text;
}

void DialLocation::SetTollListText(const std::string& text) {
  tollList.clear();
  size_t start = 0;
  for (size_t end; (end = text.find(',', start)) != std::string::npos; start = end + 1)
    tollList.push_back(DialableText::Digits(text.substr(start, end - start)));
  // The text after the last comma is an entry too. For an empty text that is one empty entry,
  // which Clean removes. Digits runs before the length check, so "206, 425" gives "206" and "425"
  // despite the blank.
  tollList.push_back(DialableText::Digits(text.substr(start)));
  Clean();
}

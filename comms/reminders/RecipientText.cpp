/*
 * Writes people as pairs of lines, name then id, each ended by a carriage return, and reads them
 * back by the parity of the line number. Text after the last carriage return is ignored.
 */
#include "comms/reminders/RecipientText.h"

#include <algorithm>
#include <charconv>

bool CRecipientText::Build(const std::vector<Person>& people, std::string& text) {
  text.clear();
  for (const Person& person : people) {
    if (person.name.size() + text.size() > kMaxLength) return false;
    text += person.name + "\r" + std::to_string(person.id) + "\r";
  }
  return true;
}

std::vector<CRecipientText::Person> CRecipientText::People(const std::string& text) {
  std::vector<Person> people;
  std::string name;
  std::size_t start = 0;
  // Even lines are names and odd ones ids: "Ann\r12\rBo\rx\r" gives Ann with 12 and drops Bo.
  for (int line = 0;; ++line) {
    const std::size_t end = text.find('\r', start);
    if (end == std::string::npos) break;
    std::int32_t id = 0;
    if (line % 2 == 0)
      name = text.substr(start, end - start);
    else if (std::from_chars(text.data() + start, text.data() + end, id).ec == std::errc())
      people.push_back({name, id});
    start = end + 1;
  }
  return people;
}

std::vector<std::int32_t> CRecipientText::Ids(const std::string& text) {
  std::vector<std::int32_t> ids;
  for (const Person& person : People(text)) ids.push_back(person.id);
  return ids;
}

int CRecipientText::Count(const std::string& text) {
  // Counts line ends without reading ids, so three give 1.
  return static_cast<int>(std::count(text.begin(), text.end(), '\r') / 2);
}

// Without a carriage return the whole text comes back.
std::string CRecipientText::FirstLine(const std::string& text) { return text.substr(0, text.find('\r')); }

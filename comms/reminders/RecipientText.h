#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The recipient text of a card event for chosen people: for each person the
// name and the record id in decimal, each followed by a carriage return.
class CRecipientText {
 public:
  // The longest recipient text; a person whose name would take the text
  // past it is left out, with everyone after.
  static constexpr std::size_t kMaxLength = 2000;

  struct Person {
    std::string name;
    std::int32_t id = 0;
  };

  // Builds the text of the people in order; false when some were left out
  // because the text would have grown past kMaxLength.
  static bool Build(const std::vector<Person>& people, std::string& text);
  // The people of the text: each name line with the id line after it (an
  // id line that does not start with a number gives no one).
  static std::vector<Person> People(const std::string& text);
  // The record ids of the text's people, in order.
  static std::vector<std::int32_t> Ids(const std::string& text);
  // The number of people: half the number of lines.
  static int Count(const std::string& text);
  // The text before the first carriage return.
  static std::string FirstLine(const std::string& text);
};

#pragma once

// The address pages' group combo box, free of windows: the book's named
// groups in alphabetical order (letter case ignored), each with its slot in
// the group table.

#include <cstdint>
#include <string>
#include <vector>

struct GroupNameTable;

class WizardGroupChoices {
 public:
  struct Choice {
    std::string name;
    int32_t index = 0;
  };

  // No table: no groups.
  explicit WizardGroupChoices(const GroupNameTable* table);

  const std::vector<Choice>& Choices() const { return choices_; }
  // The name of the group in slot index; empty when no choice has it.
  std::string NameOf(int32_t index) const;
  // The slot of the first choice named name (letter case ignored); -1 when
  // none is.
  int32_t IndexOf(const std::string& name) const;

 private:
  std::vector<Choice> choices_;
};

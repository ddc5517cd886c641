/*
 * Copies the named groups out of the table once and sorts them, so a choice's position says
 * nothing about its slot; callers convert through NameOf and IndexOf.
 */
#include "printwizard/WizardGroupChoices.h"

#include <algorithm>
#include <cstring>

#include "core/record/AddrRec.h"
#include "core/record/TextCompare.h"

WizardGroupChoices::WizardGroupChoices(const GroupNameTable* table) {
  if (!table) return;
  constexpr size_t kNameSize = sizeof table->names[0];
  for (size_t slot = 0; slot < std::size(table->names); ++slot) {
    const char* name = table->names[slot];
    const size_t length = strnlen(name, kNameSize);
    if (length > 0) choices_.push_back({std::string(name, length), static_cast<int32_t>(slot)});
  }
  // The sort is stable so that names differing only in case keep their slot order. With "Club" in
  // slot 2 and "CLUB" in slot 5, IndexOf gives 2 for either spelling.
  std::stable_sort(choices_.begin(), choices_.end(), [](const Choice& a, const Choice& b) {
    return CompareNoCase1252(a.name.c_str(), b.name.c_str()) < 0;
  });
}

std::string WizardGroupChoices::NameOf(int32_t index) const {
  for (const Choice& choice : choices_)
    if (choice.index == index) return choice.name;
  return std::string();
}

int32_t WizardGroupChoices::IndexOf(const std::string& name) const {
  for (const Choice& choice : choices_)
    if (CompareNoCase1252(choice.name.c_str(), name.c_str()) == 0) return choice.index;
  return -1;
}

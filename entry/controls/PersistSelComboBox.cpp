/*
 * Stores a list selection as a decimal index and restores it once the items are in place.
 */
#include "entry/controls/PersistSelComboBox.h"

#include <algorithm>
#include <string>

#include "platform/Profile.h"

void CPersistSelComboBox::LoadState() {
  const std::string value = Profile::Get().GetString(GetSection(), kItemKey, std::string());
  try {
    const int item = std::stoi(value);
    // A stored index beyond a now shorter list is ignored.
    if (item >= 0 && item < static_cast<int>(GetCount())) SetSelection(item);
  } catch (const std::exception&) {
    // Nothing stored, or not a number: the selection stays.
  }
}

void CPersistSelComboBox::SaveState() {
  // No selection is wxNOT_FOUND (-1), stored as 0, so the next load picks the first item.
  Profile::Get().WriteString(GetSection(), kItemKey, std::to_string(std::max(GetSelection(), 0)));
}

/*
 * Looks up typed text in a completing list by prefix or by neighbour, ignoring letter case. The
 * public operations find an index and pass it to Take, which returns the entry and, in pair mode,
 * remembers the state for a later SyncCompanion.
 */
#include "entry/controls/ArrayMatch.h"

#include <wx/textctrl.h>

#include "core/record/Cp1252.h"
#include "core/record/TextCompare.h"
#include "entry/lists/SmartEntryList.h"
#include "entry/lists/SmartEntryPairList.h"

void CArrayMatch::SetList(const CSmartEntryList* list) {
  list_ = list;
  pairMode_ = false;
}

void CArrayMatch::SetPairList(const CSmartEntryPairList* pairs) {
  pairs_ = pairs;
  pairMode_ = true;
}

int CArrayMatch::Count() const {
  if (pairMode_) return pairs_ ? pairs_->GetSize() : 0;
  return list_ ? list_->GetSize() : 0;
}

// Has no checks of its own: the index must be below Count(), which also rules out a missing list.
const std::string& CArrayMatch::EntryAt(int index) const {
  return pairMode_ ? pairs_->GetAt(index).first : list_->GetAt(index);
}

int CArrayMatch::FindPrefix(const std::string& text) const {
  if (text.empty()) return -1;
  for (int i = 0; i < Count(); ++i)
    if (CompareNoCase1252(EntryAt(i).c_str(), text.c_str(), text.size()) == 0) return i;
  return -1;
}

int CArrayMatch::FindNeighbour(const std::string& text, bool backward) const {
  if (backward && text.empty()) return -1;
  // Starts on the last entry, the result when nothing stops the scan, or -1 for an empty list. The
  // first hit wins, so the entries must be in ascending order. In Bath, Leeds, York, forward from
  // Leeds gives York, and backward gives Bath by the extra step below.
  int index = Count() - 1;
  for (int i = 0; i < Count(); ++i) {
    const std::string& entry = EntryAt(i);
    if (entry.empty()) continue;
    const int order = CompareNoCase1252(entry.c_str(), text.c_str());
    if (backward ? order >= 0 : order > 0) {
      index = i;
      break;
    }
  }
  if (index <= 0) return index;
  if (backward && CompareNoCase1252(EntryAt(index).c_str(), text.c_str()) == 0 && !EntryAt(index - 1).empty())
    --index;
  return index;
}

std::string CArrayMatch::Take(int index) {
  // Cleared first, so a failed search leaves no state from an earlier city.
  companionText_.clear();
  if (index < 0) return std::string();
  if (pairMode_) companionText_ = pairs_->GetAt(index).second;
  return EntryAt(index);
}

std::string CArrayMatch::Previous(const std::string& text) { return Take(FindNeighbour(text, true)); }

std::string CArrayMatch::Complete(const std::string& text) { return Take(FindPrefix(text)); }

std::string CArrayMatch::Next(const std::string& text) { return Take(FindNeighbour(text, false)); }

void CArrayMatch::SyncCompanion() {
  if (pairMode_ && companion_) companion_->SetValue(wxString::FromUTF8(Cp1252::ToUtf8(companionText_)));
}

void CArrayMatch::Reset() {
  if (pairMode_) companionText_.clear();
}

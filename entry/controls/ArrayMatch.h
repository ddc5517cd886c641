#pragma once

#include <string>

#include "entry/lists/SmartMatch.h"

class CSmartEntryList;
class CSmartEntryPairList;
class wxTextCtrl;

// The matcher over one completing list (string mode) or over the city/state
// pairs (pair mode). In pair mode the entries are the cities, and every
// operation that finds one keeps its state as the companion text, which
// SyncCompanion writes into the companion edit (the state edit beside a city
// edit). A matcher with no list finds nothing. The lists and the companion
// are not owned.
class CArrayMatch : public CSmartMatch {
 public:
  void SetList(const CSmartEntryList* list);
  void SetPairList(const CSmartEntryPairList* pairs);
  void SetCompanion(wxTextCtrl* companion) { companion_ = companion; }
  const std::string& GetCompanionText() const { return companionText_; }

  // The first entry that begins with text (any letter case); -1 when none or
  // text is empty.
  int FindPrefix(const std::string& text) const;

  // The entry to step to from text: forward, the first text entry after it;
  // backward, the first text entry not before it, or the one before that when
  // it equals text. Stepping past either end stays on the end; backward from
  // an empty text gives -1, as does an empty list.
  int FindNeighbour(const std::string& text, bool backward) const;

  std::string Previous(const std::string& text) override;
  std::string Complete(const std::string& text) override;
  std::string Next(const std::string& text) override;
  void SyncCompanion() override;
  void Reset() override;

 private:
  int Count() const;
  const std::string& EntryAt(int index) const;
  // The entry at index (empty for -1), keeping its pair's state as the
  // companion text in pair mode.
  std::string Take(int index);

  const CSmartEntryList* list_ = nullptr;
  const CSmartEntryPairList* pairs_ = nullptr;
  bool pairMode_ = false;
  wxTextCtrl* companion_ = nullptr;
  std::string companionText_;
};

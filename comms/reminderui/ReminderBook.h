#pragma once

#include <functional>
#include <string>

class CABDatabase;
class CKelvorDocData;
class CKelvorView;

// What the reminder windows use of the open address book: its database
// object, its document data (field texts, the group filter, the merge file),
// its file's full path, its card lists by name (without claim: the 0-based
// index, -1 when none; with claim: a list is taken for the name, -1 when all
// ten are taken), and its view, which prints the card-event list (none when
// the book is not shown in a window).
struct ReminderBook {
  CABDatabase* db = nullptr;
  CKelvorDocData* data = nullptr;
  std::string path;
  std::function<int(const std::string& name, bool claim)> findCardList;
  CKelvorView* view = nullptr;

  // A card list of the name, taken for it when there is none; false when
  // all ten are taken by other names.
  bool EnsureCardList(const std::string& name) const {
    return findCardList && (findCardList(name, false) >= 0 || findCardList(name, true) >= 0);
  }
};

#pragma once

#include <functional>
#include <string>

class CABDatabase;

// What the reminder windows use of the open address book: its database
// object, its file's full path, and its card lists by name (without claim:
// the 0-based index, -1 when none; with claim: a list is taken for the name,
// -1 when all ten are taken).
struct ReminderBook {
  CABDatabase* db = nullptr;
  std::string path;
  std::function<int(const std::string& name, bool claim)> findCardList;
};

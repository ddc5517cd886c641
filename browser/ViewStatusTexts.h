#pragma once

// The texts of a book's status-bar panes: pane 1 the current record's
// last-modified date, pane 2 the count of selected and listed addresses, pane
// 3 the group filter.

#include <string>

struct GroupFilter;
struct GroupNameTable;

namespace ViewStatusTexts {

// The status panes the texts go to.
constexpr int kModifiedPane = 1;
constexpr int kCountPane = 2;
constexpr int kGroupPane = 3;

// "Modified: " and the date text.
std::string Modified(const std::string& dateText);
// "<selected> of <rows> Addresses".
std::string Count(int selected, int rows);
// What the filter shows: every address, every group, or "<shown> of <named>
// Groups" counting the named groups only (names may be null: none named).
std::string Groups(const GroupFilter& filter, const GroupNameTable* names, int namedGroups);

}  // namespace ViewStatusTexts

/*
 * Keeps one mark per group, which first sums up the folded records and then, once Decide has run,
 * holds the outcome that Result reads.
 */
#include "entry/groups/GroupMarks.h"

#include <cassert>

// kSomeMembers matches neither branch and so is final: member, non-member, member gives all, some,
// some.
void CGroupMarks::Fold(int group, bool member) {
  Mark& mark = marks_[static_cast<size_t>(group)];
  if (mark == kUnseen)
    mark = member ? kAllMembers : kNoMembers;
  else if ((mark == kNoMembers && member) || (mark == kAllMembers && !member))
    mark = kSomeMembers;
}

void CGroupMarks::NoteTick(int group, bool ticked) {
  Mark& mark = marks_[static_cast<size_t>(group)];
  if (ticked)
    mark = kAllMembers;
  else if (mark == kAllMembers)
    mark = kNoMembers;
}

bool CGroupMarks::Decide(int group, bool ticked) {
  Mark& mark = marks_[static_cast<size_t>(group)];
  // Undecided marks are 0 to 3, so a second Decide on a group would fail here on kAdd, kKeep or
  // kRemove.
  assert(mark <= kNoMembers);
  if (mark == kUnseen) return false;
  if (mark == kAllMembers && !ticked) {
    mark = kRemove;
    return true;
  }
  if ((mark == kSomeMembers || mark == kNoMembers) && ticked) {
    mark = kAdd;
    return true;
  }
  mark = kKeep;
  return false;
}

bool CGroupMarks::Result(int group, bool& member) const {
  const Mark mark = Get(group);
  // kAllMembers sets member too, although the function then returns false; member counts only on
  // true.
  member = mark == kAllMembers || mark == kAdd;
  return mark == kAdd || mark == kRemove;
}

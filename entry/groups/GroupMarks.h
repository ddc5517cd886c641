#pragma once

#include <array>
#include <cstdint>

#include "core/record/AddrRec.h"

// What Assign Groups knows of each group over the selected records: the
// memberships folded in before the dialog runs, then what OK decided.
//
//   kUnseen --member--> kAllMembers --non-member--> kSomeMembers
//      |                                               ^
//      +--non-member--> kNoMembers ----member----------+
//   OK: kAllMembers unticked -> kRemove; kSomeMembers/kNoMembers ticked ->
//   kAdd; the other listed groups -> kKeep (kUnseen stays).
class CGroupMarks {
 public:
  enum Mark : uint8_t {
    kUnseen = 0,        // no selected record folded in yet
    kAllMembers = 1,    // every folded record is a member
    kSomeMembers = 2,   // some are members, some not
    kNoMembers = 3,     // no folded record is a member
    kAdd = 4,           // after OK: make every selected record a member
    kKeep = 5,          // after OK: leave the memberships as they are
    kRemove = 6,        // after OK: remove every selected record
  };

  // Folds one selected record's membership of the group in.
  void Fold(int group, bool member);
  // Setup is about to run: the ticks so far become the marks (a ticked group
  // counts as all members; an unticked one that was all members as none).
  void NoteTick(int group, bool ticked);
  // OK: decides what happens to a listed group; true when memberships change.
  bool Decide(int group, bool ticked);
  // After OK: true when the group's memberships must change; member is then
  // whether the selected records become members.
  bool Result(int group, bool& member) const;

  Mark Get(int group) const { return marks_[static_cast<size_t>(group)]; }
  bool IsTicked(int group) const { return Get(group) == kAllMembers; }

 private:
  std::array<Mark, kGroupCount> marks_{};
};

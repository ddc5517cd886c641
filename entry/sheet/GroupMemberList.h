#pragma once

#include "entry/groups/GroupTickList.h"

class CABDatabase;
struct AddrRec;

// The Groups/Notes page's list of the book's named groups, ticked where the
// record in hand is a member.
class CGroupMemberList : public CGroupTickList {
 public:
  using CGroupTickList::CGroupTickList;

  // Lists the groups with the record's memberships ticked, the caret on the
  // first item. With scroll, the ticked name that is smallest byte by byte
  // becomes the top item and takes the caret.
  void Fill(CABDatabase& db, AddrRec& rec, bool scroll);
  // Sets the record's membership of each listed group to its tick.
  void Save(CABDatabase& db, AddrRec& rec) const;
};

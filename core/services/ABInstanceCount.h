#pragma once

#include <cstdint>

// The process-wide count of live database objects and keyed-file objects.
// Each such object holds one CABInstanceCount member: constructing the member
// adds 1 before the owner's constructor body runs, and destroying it takes 1
// away after the owner's destructor body has done its work. The owner's
// destructor can therefore still ask whether it is the last counted instance.
//
// The configuration file, a keyed file, lives from start-up to exit, so in a
// normal run a database object is never the only counted instance.
class CABInstanceCount {
 public:
  CABInstanceCount();
  ~CABInstanceCount();
  // A copied owner is one more live instance.
  CABInstanceCount(const CABInstanceCount&);
  CABInstanceCount& operator=(const CABInstanceCount&) { return *this; }

  // The number of live counted objects (a 16-bit count).
  static int Get();
  // True when exactly one counted object is alive.
  static bool IsOnlyInstance() { return Get() == 1; }
};

#pragma once

// What the call-log report reads of the program's call log: how many calls
// it holds and each call's texts by its place in the log's order. The call
// log installs itself (Install(this)); while none is installed the report
// finds no calls. The print engine knows nothing else of the log.

#include <string>

#include "core/services/ServiceSlot.h"

// The texts of one logged call.
struct CallLogRow {
  std::string name;
  std::string number;  // with " x" and the extension when there is one
  std::string notes;
  std::string date;      // in the user's short-date form
  std::string time;      // the time of day
  std::string duration;  // hh:mm:ss
  std::string topic;

  bool operator==(const CallLogRow&) const = default;
};

class CallLogRowSource : public ServiceSlot<CallLogRowSource> {
 public:
  virtual ~CallLogRowSource() = default;
  virtual int GetCallCount() const = 0;
  // The call at index; false when index < 0 or index >= the number of calls.
  virtual bool GetCallAt(int index, CallLogRow& call) const = 0;
};

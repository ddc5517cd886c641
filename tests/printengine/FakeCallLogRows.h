#pragma once

// A stand-in for the program's call log: the calls a test sets, installed
// as the printers' call source while it lives.

#include <vector>

#include "printengine/CallLogRowSource.h"

class FakeCallLogRows : public CallLogRowSource {
 public:
  FakeCallLogRows() : previous_(Install(this)) {}
  ~FakeCallLogRows() override { Install(previous_); }
  FakeCallLogRows(const FakeCallLogRows&) = delete;
  FakeCallLogRows& operator=(const FakeCallLogRows&) = delete;

  int GetCallCount() const override { return static_cast<int>(calls.size()); }
  bool GetCallAt(int index, CallLogRow& call) const override {
    if (index < 0 || index >= GetCallCount()) return false;
    call = calls[static_cast<size_t>(index)];
    return true;
  }

  std::vector<CallLogRow> calls;

 private:
  CallLogRowSource* previous_;
};

/*
 * Gives tests a call log with fixed names: construction installs it and remembers the one it
 * displaced, which destruction puts back, so nested ones must end in reverse order.
 */
#pragma once

#include <string>
#include <vector>

#include "printwizard/CallLogNames.h"

// A call log of set names, installed while it lives.
class FakeCallLog : public CallLogNames {
 public:
  explicit FakeCallLog(std::vector<std::string> names) : names_(std::move(names)), previous_(Install(this)) {}
  ~FakeCallLog() override { Install(previous_); }
  FakeCallLog(const FakeCallLog&) = delete;
  FakeCallLog& operator=(const FakeCallLog&) = delete;

  std::vector<std::string> AllNames() const override { return names_; }

 private:
  std::vector<std::string> names_;
  CallLogNames* previous_;
};

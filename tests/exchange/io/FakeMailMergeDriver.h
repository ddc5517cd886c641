#pragma once

#include <string>
#include <vector>

#include "exchange/io/MailMergeDriver.h"
#include "tests/support/FileBytes.h"

// A word processor that notes each call ("Name" or "Name(argument)") while
// installed, refuses the call named failAt, and keeps the bytes of the data
// file as they were when it was asked to attach it.
class FakeMailMergeDriver : public MailMergeDriver {
 public:
  FakeMailMergeDriver() : previous_(Install(this)) {}
  ~FakeMailMergeDriver() override { Install(previous_); }

  bool Available() override { return Note("Available"); }
  bool FindOrStart() override { return Note("FindOrStart"); }
  bool BringForward() override { return Note("BringForward"); }
  bool OpenMainDocument(const std::string& path) override { return Note("OpenMainDocument", path); }
  bool AttachDataSource(const std::string& path) override {
    dataAttached = ReadFileBytes(path);
    return Note("AttachDataSource", path);
  }
  bool OpenMerge() override { return Note("OpenMerge"); }

  std::vector<std::string> calls;
  std::string failAt;
  std::string dataAttached;

 private:
  bool Note(const std::string& name, const std::string& argument = "") {
    calls.push_back(argument.empty() ? name : name + "(" + argument + ")");
    return name != failAt;
  }

  MailMergeDriver* previous_;
};

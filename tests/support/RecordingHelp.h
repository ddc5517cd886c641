#pragma once

#include <string>
#include <vector>

#include "core/services/HelpLayer.h"

// The program's help while the object lives: notes every context it is
// asked to open (and the help file named with it) instead of opening it.
// The help installed before comes back at the end.
class RecordingHelp : public HelpLayer {
 public:
  RecordingHelp() : previous_(Install(this)) {}
  ~RecordingHelp() override { Install(previous_); }
  RecordingHelp(const RecordingHelp&) = delete;
  RecordingHelp& operator=(const RecordingHelp&) = delete;

  void ShowContext(int context) override { contexts.push_back(context); }
  void ShowFileContext(const std::string& file, int context) override {
    files.push_back(file);
    contexts.push_back(context);
  }

  std::vector<int> contexts;
  std::vector<std::string> files;

 private:
  HelpLayer* previous_;
};

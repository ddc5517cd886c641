#pragma once

#include <string>
#include <vector>

#include "core/services/HelpLayer.h"

// The program's help while the object lives: notes every context it is
// asked to open instead of opening it.
class RecordingHelp : public HelpLayer {
 public:
  RecordingHelp() { Install(this); }
  ~RecordingHelp() override { Install(nullptr); }
  void ShowContext(int context) override { contexts.push_back(context); }
  void ShowFileContext(const std::string&, int) override {}
  std::vector<int> contexts;
};

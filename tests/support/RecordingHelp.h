#pragma once

#include <string>
#include <vector>

#include "core/services/HelpLayer.h"

// A help layer, installed while it lives, that notes the contexts opened.
class RecordingHelp : public HelpLayer {
 public:
  RecordingHelp() { Install(this); }
  ~RecordingHelp() override { Install(nullptr); }
  void ShowContext(int context) override { contexts.push_back(context); }
  void ShowFileContext(const std::string&, int) override {}
  std::vector<int> contexts;
};

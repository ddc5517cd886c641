#pragma once

#include "core/store/ABProgramSettings.h"

// A check box of the options windows: its id, its text and the program
// option it shows.
struct OptionCheck {
  int id;
  const char* text;
  bool ProgramOptions::*flag;
};

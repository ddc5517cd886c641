#pragma once

// What the customise sheet takes from the print wizard that opens it: the
// printout and the definition chosen there, by position among the stored
// definitions of the printout, with its name and description.

#include <string>

#include "printcustom/CustomPrintKind.h"

struct CustomWizardChoice {
  CustomPrintKind kind = kCustomReport;
  int position = -1;
  std::string name;
  std::string description;
};

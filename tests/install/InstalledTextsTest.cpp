#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "reminder/AutostartEntry.h"
#include "reminder/ServerRegistration.h"

namespace {

constexpr const char* kInstalledProgram = "/usr/bin/tesselt";

// A template of resources/desktop/ as installed for the program above.
std::string Installed(const std::string& name) {
  std::ifstream in(std::string(KV_SOURCE_RESOURCES) + "/desktop/" + name);
  std::stringstream text;
  text << in.rdbuf();
  std::string filled = text.str();
  const std::string placeholder = "@TESSELT_BINARY@";
  for (size_t at = filled.find(placeholder); at != std::string::npos; at = filled.find(placeholder, at))
    filled.replace(at, placeholder.size(), kInstalledProgram);
  return filled;
}

}  // namespace

// The installed service file starts the program as the bus's server just as
// the one that a program run from its build tree registers for itself.
TEST(InstalledTexts, ServiceFileIsTheOneTheProgramRegisters) {
  EXPECT_EQ(Installed("org.tovrane.Tesselt.service"), ServerRegistration::ServiceFileText(kInstalledProgram));
}

// The installed template of the log-on start is the entry that the log-on
// option writes into the user's folder for the installed program.
TEST(InstalledTexts, AutostartTemplateIsTheEntryTheLogOnOptionWrites) {
  EXPECT_EQ(Installed("tesselt-autostart.desktop"), AutostartEntry::Text(kInstalledProgram));
}

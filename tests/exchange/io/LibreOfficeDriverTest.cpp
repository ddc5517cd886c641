// The LibreOffice driver runs its helper as an argument vector, never through
// a shell, and takes the helper's exit status as the step's answer. A stand-in
// helper notes the arguments it was given.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "exchange/io/LibreOfficeDriver.h"
#include "tests/support/TempHome.h"

namespace {

class LibreOfficeDriverTest : public testing::Test {
 protected:
  void SetUp() override {
    helper_ = home_.Path("helper.py");
    std::ofstream(helper_) << "import os, sys\n"
                              "with open(os.environ['KV_HELPER_NOTES'], 'a') as notes:\n"
                              "    notes.write('|'.join(sys.argv[1:]) + '\\n')\n"
                              "sys.exit(int(os.environ.get('KV_HELPER_EXIT', '0')))\n";
    setenv("KV_HELPER_NOTES", home_.Path("notes").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("KV_HELPER_NOTES");
    unsetenv("KV_HELPER_EXIT");
  }

  std::vector<std::string> Notes() const {
    std::vector<std::string> lines;
    std::ifstream in(home_.Path("notes"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  TempHome home_;
  std::string helper_;
};

TEST_F(LibreOfficeDriverTest, EachStepRunsTheHelperWithItsArgumentsAsGiven) {
  CLibreOfficeDriver driver(CLibreOfficeDriver::kPython, helper_);
  // Characters a shell would act on reach the helper unchanged.
  const std::string letter = home_.Path("a b;$(touch gone)'\"/MMF.odt");
  const std::string data = home_.Path("ABPRLTR.MMF");
  EXPECT_TRUE(driver.Available());
  EXPECT_TRUE(driver.FindOrStart());
  EXPECT_TRUE(driver.BringForward());
  EXPECT_TRUE(driver.OpenMainDocument(letter));
  EXPECT_TRUE(driver.AttachDataSource(data));
  EXPECT_TRUE(driver.OpenMerge());
  const std::string pipe = "--pipe|kelvor-letters-" + std::to_string(getuid()) + "|";
  EXPECT_EQ(Notes(), (std::vector<std::string>{pipe + "check", pipe + "start", pipe + "front",
                                               pipe + "open-document|" + letter,
                                               pipe + "attach-data|" + letter + "|" + data,
                                               pipe + "open-merge|" + letter}));
  EXPECT_FALSE(std::ifstream(home_.Path("gone")).good());
}

TEST_F(LibreOfficeDriverTest, AHelperThatFailsOrIsMissingRefusesTheStep) {
  setenv("KV_HELPER_EXIT", "5", 1);
  CLibreOfficeDriver failing(CLibreOfficeDriver::kPython, helper_);
  EXPECT_FALSE(failing.FindOrStart());
  EXPECT_FALSE(failing.OpenMerge());
  CLibreOfficeDriver missing(CLibreOfficeDriver::kPython, home_.Path("no-helper.py"));
  EXPECT_FALSE(missing.Available());
  CLibreOfficeDriver noPython(home_.Path("no-python"), helper_);
  EXPECT_FALSE(noPython.Available());
  EXPECT_FALSE(noPython.FindOrStart());
  EXPECT_EQ(Notes().size(), 2u);
}

}  // namespace

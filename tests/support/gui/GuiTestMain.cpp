#include <gtest/gtest.h>
#include <wx/wx.h>

#include "core/ui/DialogPrompts.h"

// Runs the tests inside a live wx application, so that they can create real
// windows and dialogs (under a virtual display in CI).
class GuiTestApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

wxIMPLEMENT_APP_NO_MAIN(GuiTestApp);

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no display.
  if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  if (!wxEntryStart(argc, argv) || !wxTheApp || !wxTheApp->CallOnInit()) return 1;
  // Message boxes show as they do in the program, for the tests to answer.
  DialogPrompts prompts;
  const int result = RUN_ALL_TESTS();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}

// The file that Print Preview's Print writes through the print system's
// file printer is the user's alone, as every file the program writes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "browser/print/ProgramPrinter.h"
#include "tests/browser/print/PreviewPrintDialog.h"
#include "tests/browser/print/ReportPrintFixture.h"
#include "tests/support/EventPump.h"
#include "tests/support/FileModes.h"
#include "tests/support/PrivatePrintServer.h"

namespace {

// Answers the print dialog's question whether to replace a file that is
// there with Replace, whenever it is up, while it lives.
class ReplaceAnswer {
 public:
  ReplaceAnswer() {
    timer_.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
      GList* windows = gtk_window_list_toplevels();
      for (GList* window = windows; window; window = window->next)
        if (GTK_IS_MESSAGE_DIALOG(window->data) && gtk_widget_get_visible(GTK_WIDGET(window->data)))
          gtk_dialog_response(GTK_DIALOG(window->data), GTK_RESPONSE_ACCEPT);
      g_list_free(windows);
    });
    timer_.Start(50);
  }

 private:
  wxTimer timer_;
};

// Under the usual umask, new and over an older file that others could read,
// the file is readable and writable by the user alone once the print has
// ended. (The toolkit's file printer reads freed memory when its PostScript
// format comes from the settings given to its dialog, so the file is a PDF.)
TEST_F(ReportPrintTest, PrintToFileFromThePreviewLeavesAFileForTheUserAlone) {
  // The file printer needs no print server.
  auto server = std::make_unique<PrivatePrintServer>();
  CaptureDefaultPrinter();
  server.reset();
  const ScopedUmask umask(022);
  struct Case {
    const char* what;
    const char* name;
    // An older file of that name that others can read.
    bool older;
  };
  const Case cases[] = {
      {"a new file", "printed.pdf", false},
      {"a file over an older one", "again.pdf", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = home_.Path(c.name);
    if (c.older) {
      std::ofstream(file) << "older";
      std::filesystem::permissions(file, std::filesystem::perms(0644));
    }
    const ReplaceAnswer replace;
    wxFrame* frame = OpenPreview([this] { Command(kCmdPrintPreview); });
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(PressPreviewPrint(
        *frame, [&](GtkPrintUnixDialog* dialog) { return PrintToFile(dialog, file); }));
    // The older file's few bytes are replaced by the printout's pages.
    EXPECT_TRUE(PumpUntil([&file] {
      std::error_code missing;
      const auto size = std::filesystem::file_size(file, missing);
      return !missing && size > 100;
    }));
    EXPECT_EQ(ModeOf(file), 0600);
    frame->Close(true);
    ASSERT_TRUE(PumpUntil([this] { return !view_->GetPreviewFrame(); }));
  }
}

}  // namespace

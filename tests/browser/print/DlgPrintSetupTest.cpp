// Print Setup over the queues of a print server of the test's own: the
// list, what the chosen queue offers and does, OK and Cancel as a user
// presses them in the shown dialog, and a server that stops answering.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/cmndata.h>
#include <wx/modalhook.h>

#include <functional>
#include <string>
#include <vector>

#include "browser/print/DlgPrintSetup.h"
#include "browser/print/ProgramPrinter.h"
#include "core/services/HelpIds.h"
#include "printengine/PrintJobSettings.h"
#include "tests/support/EventPump.h"
#include "tests/support/PrivatePrintServer.h"
#include "tests/support/RecordingHelp.h"

namespace {

using Control = CDlgPrintSetup::Control;

constexpr char kPaperQueue[] = "Paper";

std::string Text(const CDlgPrintSetup& dialog, Control control) { return dialog.GetText(control).utf8_string(); }

wxChoice& Names(CDlgPrintSetup& dialog) { return *dynamic_cast<wxChoice*>(dialog.FindWindow(CDlgPrintSetup::kName)); }

std::vector<std::string> Listed(CDlgPrintSetup& dialog) {
  std::vector<std::string> names;
  for (unsigned i = 0; i < Names(dialog).GetCount(); ++i) names.push_back(Names(dialog).GetString(i).utf8_string());
  return names;
}

// Chooses the queue in the list as the user does: the list's selection
// changes and tells the dialog.
void Choose(CDlgPrintSetup& dialog, const std::string& queue) {
  wxChoice& names = Names(dialog);
  names.SetStringSelection(wxString::FromUTF8(queue));
  wxCommandEvent chosen(wxEVT_CHOICE, CDlgPrintSetup::kName);
  chosen.SetEventObject(&names);
  chosen.SetInt(names.GetSelection());
  names.GetEventHandler()->ProcessEvent(chosen);
}

void Press(wxDialog& dialog, int button) {
  wxWindow* window = dialog.FindWindow(button);
  ASSERT_NE(window, nullptr);
  wxCommandEvent click(wxEVT_BUTTON, button);
  click.SetEventObject(window);
  window->GetEventHandler()->ProcessEvent(click);
}

// While the dialog is shown: does what the test says in it, once the modal
// loop runs.
class InShownDialog : public wxModalDialogHook {
 public:
  explicit InShownDialog(std::function<void(CDlgPrintSetup&)> act) : act_(std::move(act)) { Register(); }
  ~InShownDialog() override { Unregister(); }
  int Enter(wxDialog* dialog) override {
    if (auto* setup = dynamic_cast<CDlgPrintSetup*>(dialog)) {
      ++shown;
      setup->CallAfter([this, setup] { act_(*setup); });
    }
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}
  int shown = 0;

 private:
  std::function<void(CDlgPrintSetup&)> act_;
};

class DlgPrintSetupTest : public testing::Test {
 protected:
  void SetUp() override {
    server_.AddPaperQueue(kPaperQueue, {"Tray1", "Manual"}, true);
    CaptureDefaultPrinter();
  }
  void TearDown() override {
    ProgramPrinter::Choose("");
    thePrintJob = PrintJobSettings{};
  }

  PrivatePrintServer server_;
};

}  // namespace

// The list holds the server's queues with the program's printer chosen, and
// shows what the chosen queue is doing and what it offers.
TEST_F(DlgPrintSetupTest, TheListShowsEveryQueueAndTheChosenQueuesStatusAndProperties) {
  CDlgPrintSetup dialog(nullptr);
  EXPECT_EQ(dialog.GetId(), CDlgPrintSetup::kDialogId);
  EXPECT_EQ(Listed(dialog), (std::vector<std::string>{PrivatePrintServer::kHeldQueue, kPaperQueue}));
  EXPECT_EQ(dialog.GetChosenQueue(), PrivatePrintServer::kHeldQueue);
  struct Case {
    const char* queue;
    const char* type;
    const char* sizes;
    const char* sources;
    const char* sides;
  };
  const Case cases[] = {
      {PrivatePrintServer::kHeldQueue, "Local Raw Printer", "Not given", "Not given", "Not offered"},
      {kPaperQueue, "Test Paper", "Letter, Env10", "tray-1, manual", "Long edge, Short edge"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.queue);
    Choose(dialog, c.queue);
    EXPECT_EQ(dialog.GetChosenQueue(), c.queue);
    EXPECT_EQ(Text(dialog, CDlgPrintSetup::kStatus), "Ready");
    EXPECT_EQ(Text(dialog, CDlgPrintSetup::kType), c.type);
    EXPECT_EQ(Text(dialog, CDlgPrintSetup::kWhere), "file:/dev/null");
    EXPECT_EQ(Text(dialog, CDlgPrintSetup::kSizes), c.sizes);
    EXPECT_EQ(Text(dialog, CDlgPrintSetup::kSources), c.sources);
    EXPECT_EQ(Text(dialog, CDlgPrintSetup::kSides), c.sides);
  }
}

// OK in the shown dialog makes the chosen queue the program's printer, on
// which the prints without a dialog go; Cancel leaves the program's printer
// as it was.
TEST_F(DlgPrintSetupTest, OkMakesTheChosenQueueTheProgramsPrinterAndCancelChangesNothing) {
  struct Case {
    int button;
    bool result;
    const char* printer;
  };
  const Case cases[] = {
      {wxID_CANCEL, false, PrivatePrintServer::kHeldQueue},
      {wxID_OK, true, kPaperQueue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    InShownDialog user([&c](CDlgPrintSetup& dialog) {
      Choose(dialog, kPaperQueue);
      Press(dialog, c.button);
    });
    EXPECT_EQ(CDlgPrintSetup::Run(nullptr), c.result);
    EXPECT_EQ(user.shown, 1);
    EXPECT_EQ(ProgramPrinter::Queue(), c.printer);
    EXPECT_EQ(ProgramPrinter::PrintData().GetPrinterName(), c.printer);
    EXPECT_STREQ(thePrintJob.deviceName, c.printer);
  }
}

// A server that stops answering while the dialog is up: the queue chosen
// next shows that it does not answer, and the dialog goes on.
TEST_F(DlgPrintSetupTest, AQueueThatStopsAnsweringShowsItsStatusInsteadOfHanging) {
  CDlgPrintSetup dialog(nullptr);
  server_.Pause();
  Choose(dialog, kPaperQueue);
  EXPECT_EQ(dialog.GetChosenQueue(), kPaperQueue);
  EXPECT_EQ(Text(dialog, CDlgPrintSetup::kStatus), "Not answering");
  EXPECT_EQ(Text(dialog, CDlgPrintSetup::kType), "");
  EXPECT_EQ(Text(dialog, CDlgPrintSetup::kSizes), "");
  server_.Resume();
  Choose(dialog, kPaperQueue);
  EXPECT_EQ(Text(dialog, CDlgPrintSetup::kStatus), "Ready");
}

// Without a server the list is empty, the status says so and OK is off.
TEST_F(DlgPrintSetupTest, WithoutAServerNothingCanBeChosen) {
  server_.Stop();
  CDlgPrintSetup dialog(nullptr);
  EXPECT_TRUE(Listed(dialog).empty());
  EXPECT_EQ(dialog.GetChosenQueue(), "");
  EXPECT_EQ(Text(dialog, CDlgPrintSetup::kStatus), "The print server does not answer");
  EXPECT_FALSE(dialog.FindWindow(wxID_OK)->IsEnabled());
}

// A stopped queue that takes no jobs says so.
TEST_F(DlgPrintSetupTest, AStoppedQueueSaysItIsStopped) {
  const std::string stop = std::string("cupsdisable -h '") + server_.Folder() + "/cups.sock' " + kPaperQueue +
                           " && cupsreject -h '" + server_.Folder() + "/cups.sock' " + kPaperQueue;
  ASSERT_EQ(std::system(stop.c_str()), 0);
  CDlgPrintSetup dialog(nullptr);
  Choose(dialog, kPaperQueue);
  EXPECT_EQ(Text(dialog, CDlgPrintSetup::kStatus), "Stopped (paused); not accepting jobs");
}

// Help opens the Print Setup topic.
TEST_F(DlgPrintSetupTest, HelpOpensThePrintSetupTopic) {
  RecordingHelp help;
  CDlgPrintSetup dialog(nullptr);
  ASSERT_TRUE(dialog.FindWindow(wxID_HELP)->IsEnabled());
  Press(dialog, wxID_HELP);
  EXPECT_EQ(help.contexts, std::vector<int>{kHelpPrintSetup});
}

// The call log over a file that cannot be written, on every path that
// would write it, through the real Call Log and Enter Call dialogs: a log
// that is read-only (the file, or its folder) refuses the change with the
// reason, naming the file, before anything is typed, and its note box takes
// no typing; a write that fails after the user typed (here: no room for the
// file to grow) keeps Enter Call open with what was typed. The file stays as
// it was, the Call Log shows the calls it holds, and nothing says done.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/listbox.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comms/phone/PhoneLog.h"
#include "comms/phoneui/CallLogWindows.h"
#include "comms/phoneui/DlgCallLog.h"
#include "comms/phoneui/DlgEnterCall.h"
#include "core/record/AddrRec.h"
#include "core/store/ABProgramSettings.h"
#include "tests/comms/phone/CallLogFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/PermissionsBind.h"
#include "tests/support/RecordedPrompts.h"
#include "tests/support/StoreDamage.h"
#include "tests/support/WritesRefused.h"
#include "tests/support/gui/DriveDialog.h"

namespace {

constexpr char kTypedName[] = "Typed Caller";
constexpr char kTypedNote[] = "Typed into the note box";
constexpr char kFailed[] = "Unable to complete operation.";

// The dialogs as a user works them: the Call Log is driven by the row's
// command, then closed; Enter Call gets a name typed and OK pressed, and is
// noted: whether it came, whether it stayed open after OK and the name it
// then held; it is then cancelled.
class UserAtTheDialogs : public wxModalDialogHook {
 public:
  explicit UserAtTheDialogs(std::function<void(CDlgCallLog&)> drive) : drive_(std::move(drive)) { Register(); }
  ~UserAtTheDialogs() override { Unregister(); }

  bool enterCallOpened = false;
  bool enterCallStayedOpen = false;
  std::string nameAfter;

 protected:
  int Enter(wxDialog* dialog) override {
    if (auto* log = dynamic_cast<CDlgCallLog*>(dialog)) {
      log->CallAfter([this, log] {
        drive_(*log);
        Press(*log, CDlgCallLog::kIdClose);
        if (log->IsModal()) log->EndModal(wxID_CANCEL);
      });
    } else if (auto* enter = dynamic_cast<CDlgEnterCall*>(dialog)) {
      enterCallOpened = true;
      enter->CallAfter([this, enter] {
        auto* name = static_cast<wxTextCtrl*>(enter->FindWindow(CDlgEnterCall::kIdName));
        name->SetValue(kTypedName);
        Press(*enter, wxID_OK);
        enterCallStayedOpen = enter->IsModal();
        nameAfter = name->GetValue().utf8_string();
        if (enter->IsModal()) enter->EndModal(wxID_CANCEL);
      });
    }
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}

 private:
  std::function<void(CDlgCallLog&)> drive_;
};

// A path that would write the log: through the Call Log (drive), or the
// Enter Call command of the program and the view, and the entry after a
// dial (log).
struct WritePath {
  const char* name;
  std::function<void(CDlgCallLog&)> drive;
  std::function<void(CPhoneLog&)> log;
  bool typed;  // Enter Call is where the user types
};

wxTextCtrl& NoteBox(CDlgCallLog& d) { return *static_cast<wxTextCtrl*>(d.FindWindow(CDlgCallLog::kIdNote)); }

// Types into the note box as far as it lets the user, then chooses another
// call (which stores the notes, or keeps them typed).
void TypeNotes(CDlgCallLog& d) {
  wxTextCtrl& note = NoteBox(d);
  if (note.IsEnabled() && note.IsEditable()) {
    note.SetValue(kTypedNote);
    note.MarkDirty();
  }
  d.SelectRow(1);
}

const WritePath kPaths[] = {
    {"NewCall", [](CDlgCallLog& d) { Press(d, CDlgCallLog::kIdNewCall); }, nullptr, true},
    {"EditCall", [](CDlgCallLog& d) { Press(d, CDlgCallLog::kIdEditCall); }, nullptr, true},
    {"DoubleClick",
     [](CDlgCallLog& d) {
       wxCommandEvent twice(wxEVT_LISTBOX_DCLICK, CDlgCallLog::kIdList);
       twice.SetEventObject(&d.GetList());
       twice.SetInt(0);
       d.GetList().GetEventHandler()->ProcessEvent(twice);
     },
     nullptr, true},
    {"DeleteCall", [](CDlgCallLog& d) { Press(d, CDlgCallLog::kIdDeleteCall); }, nullptr, false},
    {"Notes", TypeNotes, nullptr, false},
    {"EnterCallCommand", nullptr, [](CPhoneLog& log) { log.LogCallForAddress(nullptr); }, true},
    {"AfterDial",
     nullptr,
     [](CPhoneLog& log) {
       AddrRecBuffer dialled;
       std::snprintf(dialled.rec.firstName, sizeof dialled.rec.firstName, "Ann");
       std::snprintf(dialled.rec.workPhone, sizeof dialled.rec.workPhone, "555-0101");
       log.LogCallForAddress(&dialled.rec);
     },
     true},
};

// How the log cannot be written: read-only (seen when the log opens), or a
// write that fails on its way to the disk.
struct Kind {
  const char* name;
  StoreDamageKind damage;
  bool writesFail;
};

const Kind kKinds[] = {
    {"ReadOnlyFile", StoreDamageKind::kReadOnlyFile, false},
    {"ReadOnlyFolder", StoreDamageKind::kReadOnlyFolder, false},
    {"WritesFail", StoreDamageKind::kReadOnlyFile, true},
};

void PrintTo(const WritePath& path, std::ostream* out) { *out << path.name; }
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

class ReadOnlyCallLogTest : public CallLogFixture, public testing::WithParamInterface<std::tuple<WritePath, Kind>> {
 protected:
  void SetUp() override {
    SetDatePicture("M/d/yy");
    CPhoneCallList list(windows_);
    ASSERT_TRUE(list.Open(Path()));
    for (const char* name : {"Able", "Baker"}) ASSERT_GE(Add(list, Call(name, "1/2/26", "9:00")), 0);
  }

  ProgramOptions options_;
};

TEST_P(ReadOnlyCallLogTest, NothingTypedIsLostAndNothingPretendsToBeDone) {
  const auto& [path, kind] = GetParam();
  const StoreDamage& damage = StoreDamageOf(kind.damage);
  if (!kind.writesFail) damage.ApplyTo(Path());
  const std::string before = ReadFileBytes(Path());
  RecordedPrompts prompts(PromptAnswer::kGoOn);
  UserAtTheDialogs user(path.drive);
  CCallLogWindows windows([] { return nullptr; }, options_);
  int calls = -1;
  std::string noteAfter;
  {
    PermissionsBind bound;
    CPhoneLog log(windows);
    ASSERT_TRUE(log.Open(Path()));
    prompts.shown.clear();
    std::unique_ptr<WritesRefused> refused;
    if (kind.writesFail) refused = std::make_unique<WritesRefused>();
    if (path.log) {
      path.log(log);
    } else {
      windows.ShowCallLog(log.GetList(), "", "");
    }
    refused.reset();
    calls = log.GetList().GetCount();
    if (!path.typed && std::string(path.name) == "Notes" && calls > 0) noteAfter = log.GetList().GetAt(0)->GetNotes();
  }
  damage.Undo(Path());
  ::chmod(Path().c_str(), 0600);

  EXPECT_EQ(ReadFileBytes(Path()), before) << "the call log changed";
  EXPECT_EQ(calls, 2) << "the calls shown are not the calls of the file";
  EXPECT_NE(noteAfter, kTypedNote) << "notes were taken as stored";
  const std::string told = kind.writesFail ? std::string(kFailed) : Path() + " " + damage.cause;
  const bool named = std::any_of(prompts.shown.begin(), prompts.shown.end(),
                                 [&](const std::string& m) { return m.find(told) != std::string::npos; });
  // A read-only log's note box takes no typing: nothing to tell there.
  if (std::string(path.name) != "Notes" || kind.writesFail) {
    EXPECT_TRUE(named) << "no message says " << told << "; shown:\n" << testing::PrintToString(prompts.shown);
  }
  if (!kind.writesFail) {
    EXPECT_EQ(std::count(prompts.shown.begin(), prompts.shown.end(), kFailed), 0) << "the cause was not named";
  }
  if (!path.typed) return;
  if (kind.writesFail) {
    EXPECT_TRUE(user.enterCallOpened);
    EXPECT_TRUE(user.enterCallStayedOpen) << "Enter Call closed on a call that was not written";
    EXPECT_EQ(user.nameAfter, kTypedName);
  } else {
    EXPECT_FALSE(user.enterCallOpened) << "Enter Call asked for typing that could not be kept";
  }
}

INSTANTIATE_TEST_SUITE_P(PathsAndKinds, ReadOnlyCallLogTest,
                         testing::Combine(testing::ValuesIn(kPaths), testing::ValuesIn(kKinds)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace

// Every file the programs keep for themselves, met damaged in each way a file
// is damaged outside the program, or replaced by a sound file of another of
// their kinds: the user is told which file and why, a file that cannot be
// used is kept aside under a dated name (never deleted) and a fresh one
// takes its place, a file that cannot be written is used as it is, and the
// program goes on. Where a file that cannot be read cannot be moved aside
// either, it is left as it is and the program goes on without it. A sound
// file is used and a missing one made without a word. Each row goes the
// product's own way to the store: the program's start (settings, settings
// profile, call log), the print wizard's printing choices (printouts), and
// the reminder program started by hand (its dialog) and by the bus (its
// server).

#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "comms/phone/PhoneCallList.h"
#include "comms/phoneui/PhoneCommands.h"
#include "core/services/PhoneServices.h"
#include "core/store/ABConfigFile.h"
#include "core/store/ABKeyedFile.h"
#include "core/ui/startup/DlgTipOfDay.h"
#include "core/ui/startup/DlgWelcome.h"
#include "entry/controls/PictureToggleButton.h"
#include "platform/Profile.h"
#include "platform/ProgramFolders.h"
#include "printdefs/ABPrintStore.h"
#include "printdefs/ABReportKinds.h"
#include "printwizard/PrintWizardIds.h"
#include "printwizard/ui/PrWizPg1.h"
#include "printwizard/ui/PrWizPg2.h"
#include "printwizard/ui/PrWizSht.h"
#include "reminder/EventStore.h"
#include "reminder/ReminderServer.h"
#include "reminder/ui/ServerMessages.h"
#include "reminder/ui/TesseltDlg.h"
#include "tests/app/AppFixture.h"
#include "tests/support/PermissionsBind.h"
#include "tests/support/StoreDamage.h"

namespace {

namespace fs = std::filesystem;

// Answers every message box with OK and keeps its text; the start-up
// windows (Welcome, Tip of the Day) are closed as they come.
class RecordedMessages : public wxModalDialogHook {
 public:
  RecordedMessages() { Register(); }
  ~RecordedMessages() override { Unregister(); }

  std::vector<std::string> shown;

 protected:
  int Enter(wxDialog* dialog) override {
    if (auto* message = dynamic_cast<wxMessageDialog*>(dialog)) {
      shown.push_back(message->GetMessage().utf8_string());
      return wxID_OK;
    }
    if (dialog->GetId() == CDlgWelcome::kId || dialog->GetId() == CDlgTipOfDay::kId) return wxID_CANCEL;
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}
};

// The bytes of a file; empty for a folder.
std::string Bytes(const std::string& path) {
  if (!fs::is_regular_file(path)) return std::string();
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class StoreDamageTest;

// One store: its file, how a sound one is made, a sound file of another kind
// of the programs', and the product's way to it; the way gives whether the
// program went on with the store.
struct StoreRow {
  const char* name;
  std::string (*path)();
  void (*makeSound)(StoreDamageTest&);
  std::string (*otherKind)();
  bool (*open)(StoreDamageTest&);
};

class StoreDamageTest : public AppTest, public testing::WithParamInterface<std::tuple<StoreRow, StoreDamage>> {
 public:
  bool StartProgram() { return Start(); }
  void StopProgram() { Stop(); }
  CKelvorApp& App() { return *app_; }
  bool CallLogOpen() {
    auto* phone = dynamic_cast<CPhoneCommands*>(PhoneServices::Installed());
    return phone && phone->GetLog().IsOpen();
  }
  // The print wizard's printing choices of the report list: how many it offers.
  int ReportChoices() {
    int choices = -1;
    CPrWizSht sheet(nullptr, nullptr, false);
    sheet.CallAfter([&] {
      sheet.KindPage().Button(kWizardReport).CheckExclusive();
      Press(sheet, kIdWizardNext);
      if (auto* page = dynamic_cast<CPrWizPg2*>(sheet.ActivePage())) choices = page->Tree().GetCount();
      Press(sheet, kIdWizardCancel);
    });
    sheet.Run();
    return choices;
  }
  // The reminder program by hand: its dialog, shown until its first paint's
  // messages have come.
  bool ReminderByHand() {
    auto* dialog = new CTesseltDlg(nullptr, std::make_unique<CEventStore>(CEventStore::DefaultPath()), {});
    dialog->Show();
    PumpUntil([&] { return !messages_.shown.empty(); });
    const bool storing = dialog->Store() && dialog->Store()->HasStorage();
    // Deleted at once, so that its store lets go of the file.
    delete dialog;
    return storing;
  }
  // The reminder program started by the bus: its server opens the store and
  // shows what it found.
  bool ReminderByBus() {
    int argc = 1;
    char name[] = "tesselt";
    char* argv[] = {name, nullptr};
    CServerMessages shown(argc, argv);
    CEventStore store(CEventStore::DefaultPath());
    CReminderServer::OpenStore(store, [&shown](const std::string& message) { shown.Show(message); });
    return store.HasStorage();
  }

  RecordedMessages messages_;
};

void PrintTo(const StoreRow& row, std::ostream* out) { *out << row.name; }

// The settings file's kind (keyed by record ids), empty, outside the program
// folder.
std::string SettingsKind() {
  const std::string path = ProgramFolders::ConfigDir() + "settings-kind.cfg";
  CABKeyedFile file;
  if (!fs::exists(path) && (!file.Init() || !file.Create(path) || !file.Close())) ADD_FAILURE() << path;
  return path;
}

// The printouts' kind: the shipped printouts.
std::string PrintoutsKind() { return CABPrintStore::GetStockPath(); }

// A reminder file as the reminder program makes it: a year of holidays.
void MakeReminderFile(StoreDamageTest&) {
  ASSERT_TRUE(ProgramFolders::EnsureDir(ProgramFolders::DataDir()));
  CEventStore store(CEventStore::DefaultPath());
  ASSERT_EQ(store.Open(), 1);
}

const StoreRow kStores[] = {
    {"Settings", [] { return ProgramFolders::DataDir() + CABConfigFile::kFileName; },
     [](StoreDamageTest&) {},
     PrintoutsKind,
     [](StoreDamageTest& test) {
       return test.StartProgram() && test.App().GetConfigFile() && test.App().GetConfigFile()->IsUsable();
     }},
    {"Profile", [] { return Profile::Get().Path(); },
     [](StoreDamageTest&) {},
     SettingsKind,
     [](StoreDamageTest& test) { return test.StartProgram() && Profile::Get().Found().open; }},
    {"CallLog", [] { return CPhoneCallList::GetFilePath(); },
     [](StoreDamageTest& test) {
       ASSERT_TRUE(test.StartProgram());
       test.StopProgram();
     },
     SettingsKind,
     [](StoreDamageTest& test) { return test.StartProgram() && test.CallLogOpen(); }},
    {"Printouts", [] { return CABPrintStore::GetPath(); },
     [](StoreDamageTest&) {
       ASSERT_TRUE(thePrintStore.Open());
       thePrintStore.Release();
     },
     SettingsKind,
     [](StoreDamageTest& test) { return test.StartProgram() && test.ReportChoices() > 0; }},
    {"ReminderByHand", [] { return CEventStore::DefaultPath(); },
     MakeReminderFile,
     SettingsKind,
     [](StoreDamageTest& test) { return test.ReminderByHand(); }},
    {"ReminderByBus", [] { return CEventStore::DefaultPath(); },
     MakeReminderFile,
     SettingsKind,
     [](StoreDamageTest& test) { return test.ReminderByBus(); }},
};

TEST_P(StoreDamageTest, TheUserIsToldTheFileIsKeptAndTheProgramGoesOn) {
  const auto& [store, damage] = GetParam();
  SetStartupWindows(false, false, false);
  store.makeSound(*this);
  const std::string path = store.path();
  ASSERT_TRUE(fs::exists(path)) << path;
  const std::string otherKind = damage.kind == StoreDamageKind::kOtherKind ? store.otherKind() : std::string();
  damage.ApplyTo(path, otherKind);
  const std::string damaged = Bytes(path);
  bool wentOn = false;
  {
    PermissionsBind bound;
    Profile::Reset();
    wentOn = store.open(*this);
    if (app_) Stop();
  }
  damage.Undo(path);

  const bool usable = damage.outcome != StoreDamageOutcome::kLeftInPlace;
  EXPECT_EQ(wentOn, usable);
  for (const std::string failure : {"PutRes unsuccessful", "Unable to complete operation."})
    EXPECT_EQ(std::count(messages_.shown.begin(), messages_.shown.end(), failure), 0) << failure;
  for (const std::string& message : messages_.shown) EXPECT_EQ(message.find("''"), std::string::npos) << message;
  const std::vector<std::string> aside = SetAsideBeside(path);
  if (damage.outcome == StoreDamageOutcome::kUsed || damage.outcome == StoreDamageOutcome::kMade) {
    for (const std::string& message : messages_.shown)
      EXPECT_EQ(message.find(path), std::string::npos) << "a sound or missing file was told of: " << message;
    EXPECT_TRUE(aside.empty());
    return;
  }
  std::string told;
  for (const std::string& message : messages_.shown)
    if (message.find(path + " " + damage.cause) != std::string::npos) told = message;
  EXPECT_FALSE(told.empty()) << "no message names " << path << " " << damage.cause << "; shown:\n"
                             << testing::PrintToString(messages_.shown);
  if (damage.outcome == StoreDamageOutcome::kSetAside) {
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(told.find(aside.front()), std::string::npos) << told;
    if (damage.kind == StoreDamageKind::kFolder) {
      EXPECT_TRUE(fs::is_directory(aside.front()));
    } else {
      ::chmod(aside.front().c_str(), 0600);
      EXPECT_EQ(Bytes(aside.front()), damaged);
    }
    EXPECT_TRUE(fs::is_regular_file(path)) << "no fresh file";
  } else {
    EXPECT_TRUE(aside.empty());
    EXPECT_EQ(Bytes(path), damaged) << "a file that is not set aside was changed";
  }
  if (!usable) {
    EXPECT_NE(told.find("could not be moved aside"), std::string::npos) << told;
  }
}

INSTANTIATE_TEST_SUITE_P(StoresAndDamages, StoreDamageTest,
                         testing::Combine(testing::ValuesIn(kStores), testing::ValuesIn(StoreDamages())),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace

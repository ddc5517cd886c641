// The files that hold the user's addresses and settings, each made the way
// the program makes it under the usual umask (022), and the folders the
// program makes for them, are readable by the user alone: a protected
// book's password is not the only barrier against another local user.

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <map>
#include <string>

#include "comms/phone/PhoneCallList.h"
#include "comms/phoneui/DlgEnterCall.h"
#include "core/record/CommandIds.h"
#include "core/store/ABConfigFile.h"
#include "core/ui/frame/MainFrame.h"
#include "core/ui/startup/DlgWelcome.h"
#include "exchange/DlgNewBookFile.h"
#include "exchange/backup/BackupSetWriter.h"
#include "platform/ProgramFolders.h"
#include "printdefs/ABPrintStore.h"
#include "reminder/EventStore.h"
#include "tests/app/AppFixture.h"
#include "tests/support/FileModes.h"

namespace {

// A backup that never needs a second disk.
class NoSecondDisk : public IBackupDiskPrompt {
 public:
  bool InsertBackupDisk(int, BackupError) override { return false; }
};

class UserFileModesTest : public AppTest {
 protected:
  // Every file and folder below folder (itself included) with its mode.
  static void AddTree(const std::string& folder, std::map<std::string, int>& modes) {
    modes[folder] = ModeOf(folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
      modes[entry.path().string()] = ModeOf(entry.path().string());
  }
};

TEST_F(UserFileModesTest, TheUsersFilesAndTheFoldersMadeForThemAreTheirsAlone) {
  const ScopedUmask usual(022);
  // A first start that makes a book from Welcome: the settings and data
  // folders, the profile, the shared INI file, ab6.cfg and the call log.
  SetStartupWindows(false, true, false);
  ModalScript script;
  script.Then(CDlgWelcome::kId, [](wxDialog& d) { Press(d, CDlgWelcome::kNewButton); })
      .Then(CDlgNewBookFile::kIdDialog, CreateBook(home_.Root(), "Friends"));
  ASSERT_TRUE(Start());
  EXPECT_TRUE(script.Done());
  const std::string book = home_.Path("Friends.AB2");
  std::map<std::string, int> modes;
  modes[book] = ModeOf(book);
  // A call entered: the call log's write-ahead log holds it.
  ModalScript call;
  call.Then(CDlgEnterCall::kId, [](wxDialog& dialog) {
    static_cast<wxTextCtrl*>(dialog.FindWindow(CDlgEnterCall::kIdName))->SetValue("Ann Able");
    Press(dialog, wxID_OK);
  });
  wxCommandEvent enter(wxEVT_MENU, WxCommandId(kCmdEnterCall));
  app_->GetMainFrame()->ProcessWindowEvent(enter);
  EXPECT_TRUE(call.Done());
  const std::string callLog = CPhoneCallList::GetFilePath();
  modes[callLog + "-wal"] = ModeOf(callLog + "-wal");
  // The print store, installed from the stock one on its first opening.
  CABPrintStore prints;
  EXPECT_TRUE(prints.Open());
  prints.Release();
  app_->CloseAllDocuments();
  Stop();
  // The reminder file, as the reminder program makes it.
  CEventStore reminders(CEventStore::DefaultPath());
  EXPECT_EQ(reminders.Open(), 1);
  // A backup set of the book.
  CVolumeSpace space;
  NoSecondDisk disks;
  CBackupSetWriter backup(space, disks, nullptr);
  ASSERT_EQ(backup.CreateFirstPiece(home_.Path("Friends")), BackupError::kOk);
  ASSERT_EQ(backup.BackupFile(book), BackupError::kOk);
  modes[home_.Path("Friends.001")] = ModeOf(home_.Path("Friends.001"));

  AddTree(home_.Path("config"), modes);
  AddTree(home_.Path("data"), modes);
  for (const std::string& path :
       {callLog, ProgramFolders::DataDir() + CABConfigFile::kFileName, CABPrintStore::GetPath(),
        CEventStore::DefaultPath()})
    EXPECT_EQ(modes.count(path), 1u) << path << " was not made";
  for (const auto& [path, mode] : modes) {
    const bool folder = std::filesystem::is_directory(path);
    EXPECT_EQ(mode, folder ? 0700 : 0600) << path;
  }
}

}  // namespace

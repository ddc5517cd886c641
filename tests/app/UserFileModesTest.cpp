// The files that hold the user's addresses and settings, each made the way
// the program makes it under the usual umask (022), and the folders the
// program makes for them, are readable by the user alone: a protected
// book's password is not the only barrier against another local user.

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "comms/phone/PhoneCallList.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABClipboardDatabase.h"
#include "core/store/ABUndoDatabase.h"
#include "core/store/BookEdits.h"
#include "exchange/backup/BackupSetReader.h"
#include "exchange/backup/BookFileCheck.h"
#include "exchange/io/ExportFile.h"
#include "platform/Profile.h"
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
#include "tests/support/FileBytes.h"
#include "tests/support/OnePieceSet.h"
#include "tests/support/FileModes.h"

namespace {

// A restore that never needs a second disk.
class NoSecondDisk : public IRestoreDiskPrompt {
 public:
  bool InsertRestoreDisk(int, BackupError) override { return false; }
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
  MakeOnePieceSet(book, home_.Path("Friends"));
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

// ---- Files an older version left readable by others -------------------------------

// The files SQLite keeps beside a database while it is written.
const char* const kCompanions[] = {"", "-wal", "-shm", "-journal"};

// Opens the book at path (made when missing) and adds an address.
void AddAddressTo(const std::string& path) {
  CABAddressDatabase book;
  ASSERT_TRUE(book.StartSession(true));
  ASSERT_TRUE(std::filesystem::exists(path) ? book.OpenFile(path, "") : book.CreateFile(path));
  AddrRecBuffer rec;
  CBookEdits::BlankAddress(rec.rec);
  std::strcpy(rec.rec.lastName, "Able");
  EXPECT_EQ(CBookEdits(book).Add(rec.rec), EditResult::kDone);
  book.CloseFile();
}

// Deletes every address of the book at path, into its undo book.
void DeleteAllOf(const std::string& path) {
  AddAddressTo(path);
  CABAddressDatabase book;
  ASSERT_TRUE(book.StartSession(true));
  ASSERT_TRUE(book.OpenFile(path, ""));
  std::vector<int32_t> ids;
  for (bool more = book.First(1); more; more = book.Next()) ids.push_back(+book.GetCurrent()->id);
  EXPECT_EQ(CBookEdits(book).Delete(ids).result, EditResult::kDone);
  book.CloseFile();
}

void Export(const std::string& path) {
  CExportFile file;
  ASSERT_EQ(file.Open(path, nullptr), CExportFile::Opened::kOpened);
  ASSERT_TRUE(file.WriteLine("Able"));
  ASSERT_TRUE(file.Commit());
}

// Every writer of the user's files, over a file that an older version made
// readable by others (mode 0644 on each of its files): once written again,
// the file is the user's alone. Exports, though written to a place of the
// user's choice, hold the same addresses as the book and are kept as
// private as it is.
TEST_F(UserFileModesTest, AFileAnOlderVersionLeftReadableIsTheUsersAloneOnceWritten) {
  const ScopedUmask usual(022);
  ProgramFolders::EnsureDir(ProgramFolders::DataDir());
  ProgramFolders::EnsureDir(ProgramFolders::ConfigDir());
  const std::string book = home_.Path("Friends.AB2");
  const std::string restored = home_.Path("restored/");
  std::filesystem::create_directories(restored);
  struct Writer {
    const char* name;
    std::string path;
    std::function<void()> write;  // makes the file, and is run again over the older one
  };
  std::string undo, transfer;
  CABUndoDatabase::UndoPathFor(book, undo);
  {
    CABClipboardDatabase clipboard;
    transfer = clipboard.GetTransferPath();
  }
  const Writer writers[] = {
      {"book: an address added", book, [&] { AddAddressTo(book); }},
      {"book: restored from a backup set", restored + "Friends.AB2",
       [&] {
         AddAddressTo(book);
         MakeOnePieceSet(book, home_.Path("Restore"));
         CVolumeSpace space;
         NoSecondDisk disks;
         CEngineBookCheck check;
         CBackupSetReader reader(disks, nullptr, space, check);
         ASSERT_EQ(reader.Open(home_.Path("Restore.001")), BackupError::kOk);
         ASSERT_EQ(reader.RestoreInto(restored), BackupError::kOk);
       }},
      {"backup set: made again", home_.Path("Set.001"), [&] { MakeOnePieceSet(book, home_.Path("Set")); }},
      {"ab6.cfg: a book's layout stored", ProgramFolders::DataDir() + CABConfigFile::kFileName,
       [] {
         CABConfigFile config;
         BookLayoutRec layout{};
         std::strcpy(layout.path, "/home/user/Books/Friends.AB2");
         ASSERT_TRUE(config.PutBookLayout(layout));
       }},
      {"profile: a value written", ProgramFolders::ConfigDir() + "Kelvor 6.0 for Windows.ini",
       [] {
         Profile::Reset();
         static int value = 0;
         ASSERT_TRUE(Profile::Get().WriteInt("Settings", "Test Value", ++value));
       }},
      {"print60.dat: opened to write", CABPrintStore::GetPath(),
       [] {
         CABPrintStore prints;
         ASSERT_TRUE(prints.Open());
         prints.Release();
       }},
      {"PHONELOG.FIL: a call logged", CPhoneCallList::GetFilePath(), [] { AddAddressTo(CPhoneCallList::GetFilePath()); }},
      {"undo book: a deletion", undo, [&] { DeleteAllOf(book); }},
      {"transfer book: a copy", transfer,
       [&] {
         AddAddressTo(book);
         CABAddressDatabase from;
         ASSERT_TRUE(from.StartSession(true));
         ASSERT_TRUE(from.OpenFile(book, ""));
         CABClipboardDatabase clipboard;
         ASSERT_TRUE(clipboard.BeginSession());
         ASSERT_TRUE(from.First(1));
         EXPECT_EQ(CBookEdits(from).Copy({+from.GetCurrent()->id}, clipboard), EditResult::kDone);
         from.CloseFile();
       }},
      {"reminder file: settings saved", CEventStore::DefaultPath(),
       [] {
         CEventStore reminders(CEventStore::DefaultPath());
         ASSERT_EQ(reminders.Open(), 1);
         EXPECT_EQ(reminders.SaveConfig(), 1);
       }},
      {"export: written over", home_.Path("Friends.csv"), [&] { Export(home_.Path("Friends.csv")); }},
  };
  for (const Writer& writer : writers) {
    SCOPED_TRACE(writer.name);
    writer.write();
    ASSERT_TRUE(std::filesystem::exists(writer.path)) << writer.path;
    for (const char* companion : kCompanions)
      if (std::filesystem::exists(writer.path + companion)) ::chmod((writer.path + companion).c_str(), 0644);
    writer.write();
    for (const char* companion : kCompanions) {
      const std::string path = writer.path + companion;
      EXPECT_TRUE(!std::filesystem::exists(path) || ModeOf(path) == 0600) << path << " " << std::oct << ModeOf(path);
    }
  }
}

// The INI file shared with the maker's other programs, which wx writes
// itself: the program's start rewrites an older one that names another
// program, and it is the user's alone afterwards.
TEST_F(UserFileModesTest, TheSharedIniFileIsTheUsersAloneOnceTheProgramWritesIt) {
  const ScopedUmask usual(022);
  ProgramFolders::EnsureDir(ProgramFolders::ConfigDir());
  const std::string ini = ProgramFolders::ConfigDir() + "TOVRANE.INI";
  WriteFileBytes(ini, "[TovraneKelvor]\nAddrBook2Exe=/opt/older/kelvor\n", 0644);
  SetStartupWindows(false, false, false);
  ASSERT_TRUE(Start());
  Stop();
  EXPECT_EQ(ModeOf(ini), 0600);
  EXPECT_EQ(ReadFileBytes(ini).find("/opt/older"), std::string::npos);
}

}  // namespace

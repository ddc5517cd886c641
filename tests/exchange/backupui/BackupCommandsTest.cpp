#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <sys/stat.h>
#include <wx/app.h>
#include <wx/docview.h>
#include <wx/filedlg.h>
#include <wx/testing.h>
#include <wx/utils.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/document/KelvorDoc.h"
#include "core/record/FieldIds.h"
#include "core/store/ABAddressDatabase.h"
#include "core/ui/GtkWidgetSearch.h"
#include "exchange/backup/BackupSetWriter.h"
#include "exchange/backupui/BackupCommands.h"
#include "exchange/backupui/BackupDiskPrompts.h"
#include "exchange/backupui/BackupFileDialog.h"
#include "platform/ProgramFolders.h"
#include "platform/Profile.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/FileDialogPath.h"
#include "tests/support/OnePieceSet.h"
#include "tests/support/TempHome.h"
#include "tests/support/books/FixtureBooks.h"

namespace {

using Bytes = std::vector<char>;

class PlainView : public wxView {
 public:
  void OnDraw(wxDC*) override {}

 private:
  wxDECLARE_DYNAMIC_CLASS(PlainView);
};
wxIMPLEMENT_DYNAMIC_CLASS(PlainView, wxView);

// The system's free space, unless the test has queued answers: each call
// takes the next one.
class QueuedVolumeSpace : public IVolumeSpace {
 public:
  std::optional<uint64_t> FreeBytes(const std::string& path) override {
    if (answers.empty()) return system_.FreeBytes(path);
    const uint64_t answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::deque<uint64_t> answers;

 private:
  CVolumeSpace system_;
};

// What a file dialog offered when it came up.
struct Offered {
  std::string folder;
  std::string name;
  std::string accept;  // the text of the button that accepts, as shown
  std::string folderLabel;  // the label before the bar of the folder, as shown
  std::string typeLabel;    // the label naming the list of file types, as shown
};

// The text shown on the file chooser's accepting button.
std::string AcceptButtonText(wxFileDialog* dialog) {
  GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog->GetHandle()), GTK_RESPONSE_ACCEPT);
  if (!button) return std::string();
  std::string text = gtk_button_get_label(GTK_BUTTON(button));
  if (gtk_button_get_use_underline(GTK_BUTTON(button))) std::erase(text, '_');
  return text;
}

// The label shown just before the chooser's widget of the type named, its
// key's underline taken out; empty when another widget comes first.
std::string LabelBefore(wxFileDialog* dialog, const char* typeName) {
  GtkWidget* labelled = GtkWidgetSearch::FirstOfType(dialog->GetHandle(), typeName);
  if (!labelled) return std::string();
  GList* siblings = gtk_container_get_children(GTK_CONTAINER(gtk_widget_get_parent(labelled)));
  std::string text;
  for (GList* sibling = siblings; sibling && sibling->data != labelled; sibling = sibling->next)
    if (GTK_IS_LABEL(sibling->data) && gtk_widget_get_visible(GTK_WIDGET(sibling->data)))
      text = gtk_label_get_text(GTK_LABEL(sibling->data));
  g_list_free(siblings);
  return text;
}

// Picks a path in the next file dialog and notes what the dialog offered.
// GTK's file chooser takes the path only once it has read the folder, which
// it does in the background.
class PickPath : public wxExpectModalBase<wxFileDialog, PickPath> {
 public:
  explicit PickPath(const std::string& path, Offered* offered = nullptr)
      : path_(wxString::FromUTF8(path)), offered_(offered) {}

 protected:
  int OnInvoked(wxFileDialog* dialog) const override {
    if (offered_)
      *offered_ = {dialog->GetDirectory().utf8_string(), dialog->GetFilename().utf8_string(),
                   AcceptButtonText(dialog), LabelBefore(dialog, "GtkPathBar"), LabelBefore(dialog, "GtkComboBox")};
    PickDialogPath(dialog, path_);
    return wxID_OK;
  }

 private:
  wxString path_;
  Offered* offered_;
};

// A message of the string table as shown, its "%s" filled in.
wxString Message(int id, const std::string& argument = std::string()) {
  std::string text = StringTable::Find(id);
  if (const size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, argument);
  return wxString::FromUTF8(text);
}

Bytes ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWholeFile(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// Answers the next message box, noting its text, its style and the books
// that were open while it was up.
class NoteOpenBooks : public wxExpectModalBase<wxMessageDialog, NoteOpenBooks> {
 public:
  struct Seen {
    wxString message;
    long style = 0;
    std::vector<std::string> openBooks;
  };
  NoteOpenBooks(Seen& seen, int answer = wxID_OK) : seen_(&seen), answer_(answer) {}

 protected:
  int OnInvoked(wxMessageDialog* dialog) const override {
    seen_->message = dialog->GetMessage();
    seen_->style = dialog->GetMessageDialogStyle();
    seen_->openBooks.clear();
    for (wxDocument* book : wxDocManager::GetDocumentManager()->GetDocumentsVector())
      seen_->openBooks.push_back(book->GetFilename().utf8_string());
    return answer_;
  }

 private:
  Seen* seen_;
  int answer_;
};


// The addresses of a book file, -1 when it cannot be opened.
int CountAddresses(const std::string& path) {
  CABAddressDatabase db;
  if (!db.StartSession(true) || !db.OpenFile(path, std::string())) return -1;
  const int count = db.GetRecordCount();
  db.CloseFile();
  return count;
}

// Types the text into the name field of the chooser that is up, once that
// field has the focus, as keys do (what is selected gives way to what is
// typed), then accepts; cancels when the field takes no focus.
void TypeNameAndAccept(wxFileDialog& dialog, const std::string& text) {
  GtkWidget* chooser = dialog.GetHandle();
  GtkWidget* name = GtkWidgetSearch::FirstOfType(chooser, "GtkFileChooserEntry");
  const bool focused = name && PumpUntil([&] {
    return gtk_widget_get_mapped(chooser) && gtk_window_get_focus(GTK_WINDOW(chooser)) == name;
  });
  EXPECT_TRUE(focused) << "the chooser's name field took no focus";
  if (!focused) {
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
    return;
  }
  GtkEditable* field = GTK_EDITABLE(name);
  gtk_editable_delete_selection(field);
  int at = gtk_editable_get_position(field);
  gtk_editable_insert_text(field, text.c_str(), -1, &at);
  gtk_editable_set_position(field, at);
  gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
}

class BackupCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(home_.Path("books"));
    std::filesystem::create_directories(home_.Path("sets"));
    manager_ = new wxDocManager;
    new wxDocTemplate(manager_, "Address Book", "*.AB2", "", "AB2", "Address Book", "Book View",
                      CLASSINFO(CKelvorDoc), CLASSINFO(PlainView));
    CKelvorDoc::InstallBookCounter(manager_);
    commands_ = std::make_unique<CBackupCommands>(&space_);
  }
  void TearDown() override {
    commands_.reset();
    manager_->CloseDocuments(true);
    delete manager_;
    CKelvorDoc::InstallBookCounter(nullptr);
  }

  std::string Book(const std::string& name) const { return home_.Path("books/" + name); }
  std::string Set(const std::string& name) const { return home_.Path("sets/" + name); }
  static std::string ProgramFolderBook(const std::string& name) {
    std::string folder = ProgramFolders::DataDir();
    if (folder.back() != '/') folder += '/';
    return folder + name;
  }

  // Makes a book with `count` addresses.
  static void MakeBook(const std::string& path, int count) {
    CABAddressDatabase db;
    ASSERT_TRUE(db.StartSession(true));
    ASSERT_TRUE(db.CreateFile(path));
    for (int i = 0; i < count; ++i) {
      db.BlankRecord();
      db.SetField(kFieldLastName, ("Name" + std::to_string(i)).c_str());
      ASSERT_TRUE(db.AddRecord());
    }
    db.CloseFile();
  }

  wxDocument* Open(const std::string& path) { return manager_->CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT); }

  std::vector<wxDocument*> Documents() const {
    const wxDocVector documents = manager_->GetDocumentsVector();
    return std::vector<wxDocument*>(documents.begin(), documents.end());
  }

  std::vector<std::string> OpenPaths() const {
    std::vector<std::string> paths;
    for (wxDocument* book : manager_->GetDocumentsVector()) paths.push_back(book->GetFilename().utf8_string());
    return paths;
  }

  // Backs up the open book into the set named `name`, answering every box
  // with OK; the messages shown after the file dialog.
  std::vector<wxString> BackUp(const std::string& name, int moreBoxes = 0) {
    ShownMessage reminder;
    std::vector<ShownMessage> shown(1 + moreBoxes);
    if (moreBoxes == 0) {
      wxTEST_DIALOG(commands_->Backup(), ExpectMessageBox(reminder), PickPath(Set(name)), ExpectMessageBox(shown[0]));
    } else {
      wxTEST_DIALOG(commands_->Backup(), ExpectMessageBox(reminder), PickPath(Set(name)), ExpectMessageBox(shown[0]),
                    ExpectMessageBox(shown[1]));
    }
    EXPECT_EQ(reminder.message, Message(kMsgBackupReminder));
    std::vector<wxString> messages;
    for (const ShownMessage& message : shown) messages.push_back(message.message);
    return messages;
  }

  // Opens "Family.AB2" with 40 addresses and backs it up into the set
  // ABBACK of two pieces.
  void BackUpInTwoPieces() {
    const std::string book = Book("Family.AB2");
    MakeBook(book, 40);
    ASSERT_NE(Open(book), nullptr);
    // Room to start, room for 597 bytes of data, then the system's room.
    space_.answers = {2000, 600, 600};
    BackUp("ABBACK", 1);
    ASSERT_TRUE(Exists(Set("ABBACK.002")));
  }

  TempHome home_;
  QueuedVolumeSpace space_;
  wxDocManager* manager_ = nullptr;
  std::unique_ptr<CBackupCommands> commands_;
};

TEST_F(BackupCommandsTest, InstallsItselfAsTheBackupServicesForItsLifetime) {
  EXPECT_EQ(BackupServices::Installed(), commands_.get());
  commands_.reset();
  EXPECT_EQ(BackupServices::Installed(), nullptr);
}

// The full book goes into a set of one piece, the book is reopened and the
// set's base path remembered; a restore of the (read-only) set writes the
// book into the program's folder and opens it beside the books that were
// open. Each file dialog accepts with its command's name, and each report
// stands over the books opened again.
TEST_F(BackupCommandsTest, BacksUpTheFullBookAndRestoresItIntoTheProgramFolder) {
  const std::string book = Book("Family.AB2");
  FixtureBooks::CopyFullBookTo(book);
  ASSERT_NE(Open(book), nullptr);

  ShownMessage reminder;
  NoteOpenBooks::Seen done;
  Offered offered;
  wxTEST_DIALOG(commands_->Backup(), ExpectMessageBox(reminder), PickPath(Set("ABBACK"), &offered),
                NoteOpenBooks(done));
  EXPECT_EQ(reminder.message, Message(kMsgBackupReminder));
  EXPECT_EQ(done.message, Message(kMsgBackupDone));
  EXPECT_EQ(done.openBooks, std::vector<std::string>{book});
  EXPECT_EQ(offered.folder, home_.Path("books"));
  EXPECT_EQ(offered.name, "ABBACK");
  EXPECT_EQ(offered.accept, "Backup");
  EXPECT_EQ(offered.folderLabel, "Backup in:");
  EXPECT_EQ(offered.typeLabel, "Backup as type:");
  EXPECT_TRUE(Exists(Set("ABBACK.001")));
  EXPECT_FALSE(Exists(Set("ABBACK.002")));
  EXPECT_EQ(OpenPaths(), std::vector<std::string>{book});
  EXPECT_EQ(Profile::Get().GetString("Backup", "Directory", ""), Set("ABBACK"));

  // A backup on a read-only medium is restored all the same.
  ASSERT_EQ(::chmod(Set("ABBACK.001").c_str(), 0444), 0);
  NoteOpenBooks::Seen complete;
  wxTEST_DIALOG(commands_->Restore(), PickPath(Set("ABBACK.001"), &offered), NoteOpenBooks(complete));
  EXPECT_EQ(offered.folder, home_.Path("sets"));
  EXPECT_EQ(offered.name, "ABBACK.001");
  EXPECT_EQ(offered.accept, "Restore");
  EXPECT_EQ(complete.message, Message(kMsgRestoreDone));
  const std::string restored = ProgramFolderBook("Family.AB2");
  EXPECT_EQ(complete.openBooks, (std::vector<std::string>{book, restored}));
  EXPECT_EQ(OpenPaths(), (std::vector<std::string>{book, restored}));
  EXPECT_EQ(CountAddresses(restored), FixtureBooks::kRecords);

  // Restoring again asks, naming the book, before the restored book is
  // replaced, No being the safe answer that Enter gives; No leaves every
  // book open as it was.
  const std::vector<wxDocument*> before = Documents();
  NoteOpenBooks::Seen question;
  wxTEST_DIALOG(commands_->Restore(), PickPath(Set("ABBACK.001")), NoteOpenBooks(question, wxID_NO));
  EXPECT_EQ(question.message, wxString::FromUTF8(restored) + "\n\n" + Message(kMsgRestoreOverwrite));
  EXPECT_TRUE(question.style & wxNO_DEFAULT);
  EXPECT_EQ(Documents(), before);
}

// A set that does not fit the volume is spread over two pieces: the first
// fills the room there is, the user is asked for the next disk, and the
// restore reads both.
TEST_F(BackupCommandsTest, SpreadsTheSetOverTwoDisksWhenTheFirstFills) {
  const std::string book = Book("Family.AB2");
  FixtureBooks::CopyFullBookTo(book);
  ASSERT_NE(Open(book), nullptr);

  // Room to start, room for 4997 bytes of data, no room for the rest; the
  // next disk has the system's room.
  space_.answers = {5000, 5000, 5000};
  const std::vector<wxString> shown = BackUp("ABBACK", 1);
  EXPECT_EQ(shown[0], Message(kMsgInsertBackupDisk, "2"));
  EXPECT_EQ(shown[1], Message(kMsgBackupDone));
  EXPECT_EQ(std::filesystem::file_size(Set("ABBACK.001")), 539u + 4997u + 3u);
  EXPECT_TRUE(Exists(Set("ABBACK.002")));

  ShownMessage complete;
  wxTEST_DIALOG(commands_->Restore(), PickPath(Set("ABBACK.001")), ExpectMessageBox(complete));
  EXPECT_EQ(complete.message, Message(kMsgRestoreDone));
  EXPECT_EQ(CountAddresses(ProgramFolderBook("Family.AB2")), FixtureBooks::kRecords);
}

// A restore that fails says so, never that it is complete, and leaves the
// book it would have replaced as it was, open again.
TEST_F(BackupCommandsTest, FailedRestoreIsReportedAndLeavesTheOldBookIntact) {
  ASSERT_NO_FATAL_FAILURE(BackUpInTwoPieces());
  manager_->CloseDocuments(true);

  const std::string old = ProgramFolderBook("Family.AB2");
  std::filesystem::create_directories(ProgramFolders::DataDir());
  MakeBook(old, 3);
  ASSERT_NE(Open(old), nullptr);

  struct Damage {
    const char* what;
    std::function<void()> apply;
    int answer;  // to the box asking for piece 2, when one comes
  };
  const Damage cases[] = {
      {"second piece gone, not found again",
       [this] { std::filesystem::rename(Set("ABBACK.002"), Set("kept.002")); }, wxID_CANCEL},
      {"second piece cut short",
       [this] {
         std::filesystem::rename(Set("kept.002"), Set("ABBACK.002"));
         Bytes bytes = ReadWholeFile(Set("ABBACK.002"));
         bytes.erase(bytes.begin() + 20);
         WriteWholeFile(Set("ABBACK.002"), bytes);
       },
       0},
  };
  for (const Damage& damage : cases) {
    SCOPED_TRACE(damage.what);
    damage.apply();
    ShownMessage question, disk, failure;
    if (damage.answer != 0) {
      wxTEST_DIALOG(commands_->Restore(), PickPath(Set("ABBACK.001")), ExpectMessageBox(question, wxID_YES),
                    ExpectMessageBox(disk, damage.answer), ExpectMessageBox(failure));
    } else {
      wxTEST_DIALOG(commands_->Restore(), PickPath(Set("ABBACK.001")), ExpectMessageBox(question, wxID_YES),
                    ExpectMessageBox(failure));
    }
    EXPECT_EQ(question.message, wxString::FromUTF8(old) + "\n\n" + Message(kMsgRestoreOverwrite));
    if (damage.answer != 0) {
      EXPECT_EQ(disk.message, Message(kMsgInsertBackupDisk, "2"));
    }
    EXPECT_EQ(failure.message, Message(kMsgBookNotRestored, "Family.AB2"));
    // The old book, not the backed-up one (the book's own header changes as
    // it is opened and closed, so its addresses tell).
    EXPECT_EQ(CountAddresses(old), 3);
    EXPECT_EQ(OpenPaths(), std::vector<std::string>{old});
  }
}

// The pieces of a set go to folders and drives; the messages that send the
// user to another one say so, and never ask for a disk: no room to begin a
// backup, no room for a backup's next piece, a restore's next piece that is
// another file, and a restore's next piece that is not there.
TEST_F(BackupCommandsTest, MessagesSendTheUserToFoldersAndDrivesNotToDisks) {
  ASSERT_NO_FATAL_FAILURE(BackUpInTwoPieces());

  const struct {
    const char* what;
    std::function<wxString()> run;
    int message;
    const char* piece = "";  // the piece number the message names
  } cases[] = {
      {"no room to begin a backup",
       [this] {
         space_.answers = {1000};
         ShownMessage reminder, shown;
         wxTEST_DIALOG(commands_->Backup(), ExpectMessageBox(reminder), PickPath(Set("Other")),
                       ExpectMessageBox(shown));
         return shown.message;
       },
       kMsgBackupNoRoomToStart},
      {"no room for the next piece of a backup",
       [this] {
         // Room to start, room for 597 bytes of data, then the system's room.
         space_.answers = {2000, 600, 600};
         return BackUp("Second", 1)[0];
       },
       kMsgInsertBackupDisk, "2"},
      {"another file as the next piece",
       [this] {
         std::filesystem::copy_file(Set("ABBACK.001"), Set("ABBACK.002"),
                                    std::filesystem::copy_options::overwrite_existing);
         ShownMessage piece, failure;
         wxTEST_DIALOG(commands_->Restore(), PickPath(Set("ABBACK.001")), ExpectMessageBox(piece, wxID_CANCEL),
                       ExpectMessageBox(failure));
         return piece.message;
       },
       kMsgInvalidBackupDisk},
      {"the next piece not there",
       [this] {
         std::filesystem::remove(Set("ABBACK.002"));
         ShownMessage piece, failure;
         wxTEST_DIALOG(commands_->Restore(), PickPath(Set("ABBACK.001")), ExpectMessageBox(piece, wxID_CANCEL),
                       ExpectMessageBox(failure));
         return piece.message;
       },
       kMsgInsertBackupDisk, "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const wxString shown = c.run();
    EXPECT_EQ(shown, Message(c.message, c.piece));
    const wxString words = shown.Lower();
    EXPECT_FALSE(words.Contains("disk")) << shown;
    EXPECT_TRUE(words.Contains("folder") || words.Contains("drive")) << shown;
  }
}

// The name picked for a set: none or ".001" name the same set; any other
// extension is refused before anything is written or closed.
TEST_F(BackupCommandsTest, TakesANameWithoutExtensionOrWith001AndRefusesOthers) {
  const std::string book = Book("Small.AB2");
  MakeBook(book, 5);
  wxDocument* open = Open(book);
  ASSERT_NE(open, nullptr);

  ShownMessage reminder, refusal;
  wxTEST_DIALOG(commands_->Backup(), ExpectMessageBox(reminder), PickPath(Set("ABBACK.txt")),
                ExpectMessageBox(refusal));
  EXPECT_EQ(refusal.message, Message(kMsgBackupExtension));
  EXPECT_TRUE(std::filesystem::is_empty(home_.Path("sets")));
  EXPECT_EQ(Documents(), std::vector<wxDocument*>{open});
  EXPECT_FALSE(Profile::Get().HasEntry("Backup", "Directory"));

  for (const char* name : {"First", "Second.001"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(BackUp(name), std::vector<wxString>{Message(kMsgBackupDone)});
  }
  EXPECT_TRUE(Exists(Set("First.001")));
  EXPECT_TRUE(Exists(Set("Second.001")));
  EXPECT_FALSE(Exists(Set("Second.001.001")));
  EXPECT_EQ(Profile::Get().GetString("Backup", "Directory", ""), Set("Second"));
}

// A name typed into Backup's chooser as it comes up takes the place of the
// name it proposes, extension and all: "Xf.001" and "Xf" both name the set
// Xf (typed over the chooser's own selection, "Xf.001" wrote Xf.001.001).
TEST_F(BackupCommandsTest, ANameTypedInTheChooserNamesTheSetWithOneExtension) {
  const std::pair<const char*, const char*> cases[] = {{"Xf.001", "Xf"}, {"Yg", "Yg"}};
  for (const auto& [typed, set] : cases) {
    SCOPED_TRACE(typed);
    CBackupFileDialog dialog(nullptr, home_.Path("sets"), "ABBACK");
    wxTheApp->CallAfter([&dialog, typed = std::string(typed)] { TypeNameAndAccept(dialog, typed); });
    ASSERT_EQ(dialog.ShowModal(), wxID_OK);
    CBackupDiskPrompts prompts;
    CBackupSetWriter writer(space_, prompts, nullptr);
    EXPECT_FALSE(dialog.OnFileNameOK(writer));
    // (The set's first piece is the base path and ".001".)
    EXPECT_EQ(dialog.BasePath(), Set(set));
  }
}

// A book whose file has gone is reported as not backed up, never as a
// completed backup, and no piece is left behind.
TEST_F(BackupCommandsTest, ReportsABookFileThatIsGoneAsAFailedBackup) {
  const std::string book = Book("Lost.AB2");
  MakeBook(book, 5);
  ASSERT_NE(Open(book), nullptr);
  std::filesystem::remove(book);

  EXPECT_EQ(BackUp("ABBACK", 1),
            (std::vector<wxString>{Message(kMsgBookNotBackedUp, "Lost.AB2"), Message(kMsgBackupFailed)}));
  EXPECT_TRUE(std::filesystem::is_empty(home_.Path("sets")));
  EXPECT_TRUE(OpenPaths().empty());
}

// Files picked for a restore that are not backups: one named ABBACK is an
// earlier backup, accepted (the books are closed and reopened) but not
// restored; any other is refused with the books left open.
TEST_F(BackupCommandsTest, RestoresNothingFromAFileThatIsNotABackup) {
  const std::string book = Book("Small.AB2");
  MakeBook(book, 5);
  ASSERT_NE(Open(book), nullptr);
  WriteWholeFile(Set("notes.001"), Bytes(600, 'x'));
  WriteWholeFile(Set("abback.001"), Bytes(600, 'x'));

  ShownMessage refusal;
  wxTEST_DIALOG(commands_->Restore(), PickPath(Set("notes.001")), ExpectMessageBox(refusal));
  EXPECT_EQ(refusal.message, Message(kMsgNotABackupFile));
  EXPECT_EQ(OpenPaths(), std::vector<std::string>{book});

  wxTEST_DIALOG(commands_->Restore(), PickPath(Set("abback.001")));
  EXPECT_EQ(OpenPaths(), std::vector<std::string>{book});
  EXPECT_EQ(CountAddresses(book), 5);
  EXPECT_FALSE(Exists(ProgramFolderBook("Small.AB2")));
}

// A set can be made of any file. One that holds a file of the program's own
// ("ab6.cfg") is refused as soon as it is picked; one that holds a file named
// as a book that is no address book is refused before it is put in place.
// The program's folder stays as it was and the open books stay open.
TEST_F(BackupCommandsTest, RestoresNothingButAddressBooks) {
  const std::string book = Book("Small.AB2");
  MakeBook(book, 5);
  ASSERT_NE(Open(book), nullptr);
  const std::string crafted = Book("ab6.cfg");
  WriteWholeFile(crafted, Bytes(300, 'x'));
  // Any file written as a one-piece set, as a crafted set would be.
  MakeOnePieceSet(crafted, Set("CRAFTED"));
  const std::string fake = Book("Fake.AB2");
  WriteWholeFile(fake, Bytes(300, 'x'));
  MakeOnePieceSet(fake, Set("FAKE"));
  std::filesystem::create_directories(ProgramFolders::DataDir());
  const auto programFiles = [] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ProgramFolders::DataDir()))
      names.push_back(entry.path().filename().string());
    return names;
  };
  const std::vector<std::string> before = programFiles();

  ShownMessage refusal;
  wxTEST_DIALOG(commands_->Restore(), PickPath(Set("CRAFTED.001")), ExpectMessageBox(refusal));
  EXPECT_EQ(refusal.message, Message(kMsgRestoreNotABookName, "ab6.cfg"));
  EXPECT_EQ(programFiles(), before);
  EXPECT_EQ(OpenPaths(), std::vector<std::string>{book});

  ShownMessage failure;
  wxTEST_DIALOG(commands_->Restore(), PickPath(Set("FAKE.001")), ExpectMessageBox(failure));
  EXPECT_EQ(failure.message, Message(kMsgRestoreNotABook, "Fake.AB2"));
  EXPECT_EQ(programFiles(), before);
  EXPECT_EQ(OpenPaths(), std::vector<std::string>{book});
}

// With no book open and no set remembered, the restore starts in the
// program's folder and opens the restored book from there.
TEST_F(BackupCommandsTest, RestoresWithNoBookOpenFromAndIntoTheProgramFolder) {
  const std::string book = Book("Small.AB2");
  MakeBook(book, 5);
  ASSERT_NE(Open(book), nullptr);
  BackUp("ABBACK");
  manager_->CloseDocuments(true);
  Profile::Get().DeleteEntry("Backup", "Directory");

  Offered offered;
  ShownMessage complete;
  wxTEST_DIALOG(commands_->Restore(), PickPath(Set("ABBACK.001"), &offered), ExpectMessageBox(complete));
  EXPECT_EQ(offered.folder + "/", ProgramFolderBook(""));
  EXPECT_EQ(offered.name, "ABBACK");
  EXPECT_EQ(OpenPaths(), std::vector<std::string>{ProgramFolderBook("Small.AB2")});
  EXPECT_EQ(CountAddresses(ProgramFolderBook("Small.AB2")), 5);
}

}  // namespace

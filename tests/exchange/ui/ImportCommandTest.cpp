#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/testing.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "browser/KelvorViewImport.h"
#include "browser/lists/ABListEditor.h"
#include "browser/lists/ABListSmartEdit.h"
#include "exchange/io/ImportFileChooser.h"
#include "exchange/ui/DlgImport.h"
#include "exchange/ui/ImportCommand.h"
#include "kordex/Kordex32.h"
#include "kordex/KordexResults.h"
#include "platform/ProgramFolders.h"
#include "resources/StringIds.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/exchange/io/DbfTable.h"
#include "tests/exchange/io/ExchangeTestKit.h"
#include "tests/exchange/ui/DialogDriver.h"
#include "tests/exchange/ui/MatchInDialog.h"
#include "tests/exchange/ui/PickFilePath.h"

namespace {

// Chooses a format in the Import dialog and presses OK, or cancels it;
// notes the rows it offered.
class ChooseFormat : public wxExpectModalBase<CDlgImport, ChooseFormat> {
 public:
  explicit ChooseFormat(const wxString& format, std::vector<wxString>* offered = nullptr)
      : format_(format), offered_(offered) {}

 protected:
  int OnInvoked(CDlgImport* dialog) const override {
    auto* list = ControlOf<wxListBox>(dialog, CDlgImport::kIdFormats);
    if (offered_) {
      const wxArrayString rows = list->GetStrings();
      offered_->assign(rows.begin(), rows.end());
      offered_->push_back(wxString::Format("%d", list->GetSelection()));
    }
    if (format_.empty()) return wxID_CANCEL;
    EXPECT_TRUE(list->SetStringSelection(format_)) << format_;
    Press(dialog, wxID_OK);
    return wxID_OK;
  }

 private:
  wxString format_;
  std::vector<wxString>* offered_;
};

// A book opened to its view as the program opens it, and the Import
// command run on it as the program binds it.
class ImportCommandTest : public OpenBookTest {
 protected:
  // Replaces the full book by one of these last names before it is opened.
  void MakeBook(const std::vector<std::string>& lastNames) {
    std::filesystem::remove(book_);
    CABAddressDatabase db;
    ASSERT_TRUE(db.StartSession(true));
    ASSERT_TRUE(db.CreateFile(book_));
    for (const std::string& name : lastNames) {
      ASSERT_TRUE(db.BlankRecord());
      db.SetField(kFieldLastName, name.c_str());
      ASSERT_TRUE(db.AddRecord());
    }
    db.CloseFile();
  }
  // Takes count addresses out of the full book before it is opened.
  void FreeRoom(int count) {
    CABAddressDatabase db;
    ASSERT_TRUE(db.StartSession(true));
    ASSERT_TRUE(db.OpenFile(book_, ""));
    for (int k = 0; k < count; ++k) ASSERT_TRUE(db.First(0) && db.DeleteRecord());
    db.CloseFile();
  }
  std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::string file = home_.Path(name);
    WriteBytes(file, bytes);
    return file;
  }
  // Runs the command as the program binds it; the tests answer its dialogs.
  void Import() {
    CKelvorViewImport target(*view_);
    CImportCommand(frame_, Data(), options_, target).OnImport();
  }
  // The ids of the active list's selected rows, in list order.
  std::vector<int32_t> SelectedIds() const {
    std::vector<int32_t> ids;
    for (int row : List()->GetSelItems()) ids.push_back(List()->GetItemData(row));
    return ids;
  }
  std::string FieldOf(int32_t id, int fieldId) const {
    EXPECT_TRUE(Db()->GotoRecord(id));
    return std::string(GetFieldText(Db()->GetCurrent(), fieldId));
  }
  // The field of each listed address by its last name.
  std::map<std::string, std::string> ListedByLastName(int fieldId) const {
    std::map<std::string, std::string> values;
    for (int row = 0; row < List()->GetCount(); ++row) {
      const int32_t id = static_cast<int32_t>(List()->GetItemData(row));
      values[FieldOf(id, kFieldLastName)] = FieldOf(id, fieldId);
    }
    return values;
  }
  void ExpectListMatchesBook() const {
    EXPECT_EQ(List()->GetCount(), Db()->GetRecordCount());
  }
  // Row 0 alone is selected, the caret row and the remembered address.
  void ExpectRowZeroAlone() const {
    ASSERT_GT(List()->GetCount(), 0);
    const int32_t first = static_cast<int32_t>(List()->GetItemData(0));
    EXPECT_EQ(SelectedIds(), std::vector<int32_t>{first});
    EXPECT_EQ(List()->GetCaretIndex(), 0);
    EXPECT_EQ(Db()->GetRemembered(), first);
  }

  // The file dialog picks path and notes what it offered.
  PickFilePath PickOpenPath(const std::string& path) {
    return PickFilePath(path, offered_);
  }

  NotedPrompts prompts_;
  OfferedFile offered_;
};

TEST_F(ImportCommandTest, TheDialogOffersFourFormatsSortedAndCancelDoesNothing) {
  MakeBook({"Abel"});
  ASSERT_TRUE(Open());
  std::vector<wxString> offered;
  wxTEST_DIALOG(Import(), ChooseFormat("", &offered));
  EXPECT_EQ(offered, (std::vector<wxString>{"Comma Delimited", "dBase", "Mail Merge", "Tab Delimited", "0"}));
  EXPECT_TRUE(prompts_.shown.empty());
  EXPECT_EQ(Db()->GetRecordCount(), 1);
}

// A quoted UTF-8 comma file, then a Windows-1252 one, each through the
// Import dialog, the open-file dialog and the Import File dialog: the new
// addresses are in the book and in the list, and row 0 alone is selected.
TEST_F(ImportCommandTest, CommaFilesAddTheirAddressesAndSelectRowZero) {
  MakeBook({"Abel", "Zuber"});
  ASSERT_TRUE(Open());
  const std::string utf8 = WriteFile("people.txt",
                                     "\"Surname\",\"Company\"\r\n"
                                     "\"M\xC3\xBCller\",\"Acme, Inc.\"\r\n"
                                     "\"\",\"\"\r\n"
                                     "Baker,\"Says \"\"hi\"\"\"\r\n");
  wxTEST_DIALOG(Import(), ChooseFormat("Comma Delimited"), PickOpenPath(utf8),
            MatchInDialog({{kFieldLastName, 0}, {kFieldOrganization, 0}}));
  EXPECT_EQ(offered_.fileName, "*.txt");
  EXPECT_EQ(offered_.helpId, CImportFileChooser::kHelpFileDialog);
  EXPECT_EQ(prompts_.shown.front(), Message(kMsgConfirmImport, {utf8, book_}));
  EXPECT_EQ(prompts_.shown.back(), Message(kMsgImported, {"3"}));
  EXPECT_EQ(Db()->GetRecordCount(), 5);
  ExpectListMatchesBook();
  ExpectRowZeroAlone();
  EXPECT_EQ(ListedByLastName(kFieldOrganization), (std::map<std::string, std::string>{{"Abel", ""},
                                                                                    {"Zuber", ""},
                                                                                    {"", "None"},
                                                                                    {"M\xFCller", "Acme, Inc."},
                                                                                    {"Baker", "Says \"hi\""}}));

  const std::string cp1252 = WriteFile("more.txt", "Surname,City\r\nS\xF8rensen,Oslo\r\n");
  wxTEST_DIALOG(Import(), ChooseFormat("Comma Delimited"), PickOpenPath(cp1252), MatchInDialog({{kFieldLastName, 0}}));
  EXPECT_EQ(prompts_.shown.back(), Message(kMsgImported, {"1"}));
  EXPECT_EQ(ListedByLastName(kFieldOrganization).count("S\xF8rensen"), 1u);
  EXPECT_EQ(Db()->GetRecordCount(), 6);
  ExpectListMatchesBook();
  ExpectRowZeroAlone();
}

// The file chooser of both delimited formats offers text, comma and tab
// files in either letter case; it opens in the data folder, then where the
// last import's file was.
TEST_F(ImportCommandTest, TheFileChooserOffersDelimitedFilesFromTheDataFolderThenTheLastOne) {
  MakeBook({"Abel"});
  ASSERT_TRUE(Open());
  std::filesystem::create_directory(home_.Path("in"));
  const std::string comma = WriteFile("in/people.csv", "Last,City\r\nLee,Oslo\r\n");
  const std::string tab = WriteFile("in/people.tsv", "Last\tCity\r\nNg\tRome\r\n");
  const wxString delimited =
      "Tab/Comma Delimited(*.txt;*.csv;*.tsv)|*.[tT][xX][tT];*.[cC][sS][vV];*.[tT][sS][vV]|All Files(*.*)|*.*";

  wxTEST_DIALOG(Import(), ChooseFormat("Comma Delimited"), PickOpenPath(comma), MatchInDialog({{kFieldLastName, 0}}));
  EXPECT_EQ(offered_.wildcard, delimited);
  EXPECT_EQ(offered_.fileName, "*.txt");
  EXPECT_EQ(offered_.directory + "/", wxString::FromUTF8(ProgramFolders::DataDir()));

  wxTEST_DIALOG(Import(), ChooseFormat("Tab Delimited"), PickOpenPath(tab), MatchInDialog({{kFieldLastName, 0}}));
  EXPECT_EQ(offered_.wildcard, delimited);
  EXPECT_EQ(offered_.directory, wxString::FromUTF8(home_.Path("in")));
  EXPECT_EQ(ListedByLastName(kFieldOrganization).count("Lee"), 1u);
  EXPECT_EQ(ListedByLastName(kFieldOrganization).count("Ng"), 1u);
  EXPECT_EQ(Db()->GetRecordCount(), 3);
}

// A line not in the format part way: the reader's message, then the count of
// the addresses before it, which are kept in the book and the list.
TEST_F(ImportCommandTest, ALineNotInTheFormatKeepsTheAddressesBeforeIt) {
  MakeBook({"Abel"});
  ASSERT_TRUE(Open());
  const std::string file = WriteFile("five.txt", "Last,First\r\nP1,A\r\nP2,B\r\nP3,C\r\nno delimiter\r\nP5,E\r\n");
  wxTEST_DIALOG(Import(), ChooseFormat("Comma Delimited"), PickOpenPath(file), MatchInDialog({{kFieldLastName, 0}}));
  const std::vector<std::string> tail(prompts_.shown.end() - 2, prompts_.shown.end());
  EXPECT_EQ(tail, (std::vector<std::string>{Message(kMsgImportFormat), Message(kMsgImported, {"3"})}));
  EXPECT_EQ(Db()->GetRecordCount(), 4);
  ExpectListMatchesBook();
  EXPECT_EQ(ListedByLastName(kFieldOrganization).count("P3"), 1u);
  EXPECT_EQ(ListedByLastName(kFieldOrganization).count("P5"), 0u);
  ExpectRowZeroAlone();
}

// The full book with room for two: the third add shows the book's message
// and the import's; the two are kept, in the book and in the list alike.
TEST_F(ImportCommandTest, TheBooksLimitStopsTheImportWithItsMessages) {
  FreeRoom(2);
  ASSERT_TRUE(Open());
  const std::string file = WriteFile("five.txt", "Last,First\r\nP1,A\r\nP2,B\r\nP3,C\r\nP4,D\r\nP5,E\r\n");
  wxTEST_DIALOG(Import(), ChooseFormat("Comma Delimited"), PickOpenPath(file), MatchInDialog({{kFieldLastName, 0}}));
  const std::vector<std::string> tail(prompts_.shown.end() - 3, prompts_.shown.end());
  EXPECT_EQ(tail, (std::vector<std::string>{CExchangeMessages::Text(kMsgBookFull), Message(kMsgImportIncomplete),
                                            Message(kMsgImported, {"2"})}));
  EXPECT_EQ(Db()->GetRecordCount(), FullBook::kRecords);
  ExpectListMatchesBook();
  ExpectRowZeroAlone();
}

// Every value of a mail-merge file is quoted, so the blanks inside the
// quotes are padding: each value is stored trimmed, and one of blanks alone
// stores nothing.
TEST_F(ImportCommandTest, MailMergeValuesAreStoredTrimmed) {
  MakeBook({"Abel"});
  ASSERT_TRUE(Open());
  const std::string file = WriteFile("people.mmf",
                                     "\"Last\",\"City\"\r\n"
                                     "\"  Lee \",\"  Oslo  \"\r\n"
                                     "\"Ng\",\"   \"\r\n");
  wxTEST_DIALOG(Import(), ChooseFormat("Mail Merge"), PickOpenPath(file),
                MatchInDialog({{kFieldLastName, 0}, {kFieldCity, 0}}));
  EXPECT_EQ(prompts_.shown.back(), Message(kMsgImported, {"2"}));
  EXPECT_EQ(ListedByLastName(kFieldCity),
            (std::map<std::string, std::string>{{"Abel", ""}, {"Lee", "Oslo"}, {"Ng", ""}}));
}

TEST_F(ImportCommandTest, ARefusedDbaseTableAddsNothing) {
  MakeBook({"Abel"});
  ASSERT_TRUE(Open());
  DbfTable table;
  table.version = 0x47;
  table.columns = {{"LAST", 'C', 10}};
  table.records = {{"Lee"}, {"Ng"}};
  const std::string file = WriteFile("people.dbf", table.Bytes());
  wxTEST_DIALOG(Import(), ChooseFormat("dBase"), PickOpenPath(file));
  EXPECT_EQ(offered_.fileName, "*.dbf");
  EXPECT_EQ(offered_.wildcard, "dBASE (*.dbf)|*.[dD][bB][fF]|All Files (*.*)|*.*");
  EXPECT_EQ(prompts_.shown.back(), Message(kMsgDbfVersion));
  EXPECT_EQ(Db()->GetRecordCount(), 1);
  ExpectListMatchesBook();
}

}  // namespace

namespace {

// Merge Address Books on the opened book, as the program binds it.
class MergeCommandTest : public ImportCommandTest {
 protected:
  void Merge() {
    CKelvorViewImport target(*view_);
    CImportCommand(frame_, Data(), options_, target).OnMergeBooks();
  }
  std::string MakeOther(const std::vector<std::string>& lastNames) {
    const std::string other = home_.Path("Other.AB2");
    CABAddressDatabase db;
    EXPECT_TRUE(db.StartSession(true));
    EXPECT_TRUE(db.CreateFile(other));
    for (const std::string& name : lastNames) {
      EXPECT_TRUE(db.BlankRecord());
      db.SetField(kFieldLastName, name.c_str());
      EXPECT_TRUE(db.AddRecord());
    }
    db.CloseFile();
    return other;
  }
};

TEST_F(MergeCommandTest, AnotherBooksAddressesAreAddedAfterTheQuestionAndListed) {
  MakeBook({"Abel"});
  ASSERT_TRUE(Open());
  const std::string other = MakeOther({"Lee", "Ng"});
  wxTEST_DIALOG(Merge(), PickOpenPath(other));
  EXPECT_EQ(offered_.fileName, "*.AB2");
  EXPECT_EQ(offered_.wildcard, "Kelvor (*.ab2)|*.[aA][bB]2|All Files (*.*)|*.*");
  EXPECT_EQ(offered_.directory + "/", wxString::FromUTF8(ProgramFolders::DataDir()));
  EXPECT_EQ(offered_.helpId, CImportFileChooser::kHelpFileDialog);
  EXPECT_EQ(prompts_.shown,
            (std::vector<std::string>{Message(kMsgConfirmMerge, {other, book_}), Message(kMsgMerged, {"2"})}));
  EXPECT_EQ(Db()->GetRecordCount(), 3);
  ExpectListMatchesBook();
  ExpectRowZeroAlone();
}

// Import and Merge Address Books add addresses to the open window's list:
// a row open in it (its first box typed over) is stored first and closed,
// so that no box stays over whatever row the added addresses put there.
TEST_F(MergeCommandTest, ImportAndMergeStoreAnOpenRowFirst) {
  const std::string file = WriteFile("people.txt", "Surname,City\r\nBaker,Oslo\r\n");
  const std::string other = MakeOther({"Lee"});
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"Import",
       [&] {
         wxTEST_DIALOG(Import(), ChooseFormat("Comma Delimited"), PickOpenPath(file),
                       MatchInDialog({{kFieldLastName, 0}}));
       }},
      {"Merge Address Books", [&] { wxTEST_DIALOG(Merge(), PickOpenPath(other)); }},
  };
  for (const auto& [name, run] : commands) {
    SCOPED_TRACE(name);
    if (doc_) {
      ASSERT_TRUE(Close());
    }
    MakeBook({"Abel", "Zuber"});
    ASSERT_TRUE(Open());
    const int32_t id = List()->GetItemData(0);
    CABListEditor& editor = List()->GetEditor();
    ASSERT_TRUE(editor.BeginEdit(0, 1));
    auto* box = dynamic_cast<CABListSmartEdit*>(editor.GetControls().at(0));
    ASSERT_NE(box, nullptr);
    box->SetValue("Typed");
    const int field = box->GetField();  // the box goes with the row
    run();
    EXPECT_EQ(editor.IsEditing(), 0);
    EXPECT_EQ(FieldOf(id, field), "Typed");
    EXPECT_EQ(Db()->GetRecordCount(), 3);
    ExpectListMatchesBook();
  }
}

// What a damaged source file holds and the engine's reason it gives.
struct DamagedSource {
  const char* name;
  std::function<std::string(const std::string& sound)> bytes;
  int result;
};

// A source the engine refuses: after the question, the engine's reason in
// its own words, as File > Open shows it; the book and its list stay as
// they were.
TEST_F(MergeCommandTest, ADamagedSourceShowsTheEnginesReasonAndMergesNothing) {
  MakeBook({"Abel"});
  ASSERT_TRUE(Open());
  const std::string sound = ReadBytes(MakeOther({"Lee", "Ng"}));
  const std::vector<DamagedSource> cases = {
      {"not a book", [](const std::string&) { return std::string("Name,City\r\nLee,Oslo\r\n"); }, kordex::kNotABook},
      {"cut in half", [](const std::string& book) { return book.substr(0, book.size() / 2); }, kordex::kDamaged},
  };
  for (const DamagedSource& c : cases) {
    prompts_.shown.clear();
    const std::string other = home_.Path(std::string(c.name) + ".AB2");
    WriteBytes(other, c.bytes(sound));
    wxTEST_DIALOG(Merge(), PickOpenPath(other));
    EXPECT_EQ(prompts_.shown, (std::vector<std::string>{Message(kMsgConfirmMerge, {other, book_}),
                                                        KordexResultText(c.result)}))
        << c.name;
    EXPECT_EQ(Db()->GetRecordCount(), 1) << c.name;
    ExpectListMatchesBook();
  }
}

TEST_F(MergeCommandTest, TheBookItselfUnderAnotherNameIsRefused) {
  MakeBook({"Abel"});
  ASSERT_TRUE(Open());
  const std::string link = home_.Path("Link.AB2");
  std::filesystem::create_symlink(book_, link);
  wxTEST_DIALOG(Merge(), PickOpenPath(link));
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{"Can not merge a file into itself."});
  EXPECT_EQ(Db()->GetRecordCount(), 1);
}

TEST_F(MergeCommandTest, NoToTheQuestionMergesNothing) {
  MakeBook({"Abel"});
  ASSERT_TRUE(Open());
  const std::string other = MakeOther({"Lee"});
  NotedPrompts no(wxNO);
  wxTEST_DIALOG(Merge(), PickOpenPath(other));
  EXPECT_EQ(no.shown, std::vector<std::string>{Message(kMsgConfirmMerge, {other, book_})});
  EXPECT_EQ(Db()->GetRecordCount(), 1);
}

}  // namespace

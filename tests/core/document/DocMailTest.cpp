/*
 * Checks how the e-mail addresses and home pages kept in a book are handed to other programs. Two
 * tables of cases pin down how a mailto: address is built and which home-page texts count as web
 * pages. MailTest then sends the menu commands to a document on a real book: the fake view
 * supplies the selection, a scripted chooser picks between two addresses, and the launch hook or
 * the recording browser notes what would have been opened. Set-up changes PATH and the installed
 * browser for the whole process, and tear-down puts both back. The last test covers saving the
 * list as a web page.
 */
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/testing.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/document/DlgAddressEmail.h"
#include "core/document/HomePageAddress.h"
#include "core/document/MailtoAddress.h"
#include "core/record/CommandIds.h"
#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "core/services/BrowserLauncher.h"
#include "core/store/ABAddressDatabase.h"
#include "tests/core/document/DocumentFixture.h"
#include "tests/support/ExpectMessageBox.h"

namespace {

// ---- The mailto: address ------------------------------------------------------------

struct MailtoCase {
  std::vector<std::string> addresses;
  std::string uri;
};

TEST(MailtoAddress, EncodesWhatCouldSplitTheAddressOrAddHeaderFields) {
  const MailtoCase cases[] = {
      {{}, "mailto:"},
      {{"ann@example.com"}, "mailto:ann@example.com"},
      {{"ann@example.com", "bob@example.org"}, "mailto:ann@example.com,bob@example.org"},
      {{"  ann@example.com\t"}, "mailto:ann@example.com"},
      {{"", "  ", "bob@example.org"}, "mailto:bob@example.org"},
      // A comma would start another address, "?" header fields such as an
      // attachment, "#" a fragment.
      {{"smith,john@example.com"}, "mailto:smith%2Cjohn@example.com"},
      {{"x@example.com?attach=/etc/passwd"}, "mailto:x@example.com%3Fattach%3D%2Fetc%2Fpasswd"},
      {{"unlikely?address@example.com"}, "mailto:unlikely%3Faddress@example.com"},
      {{"ann@example.com#top"}, "mailto:ann@example.com%23top"},
      {{"Mike&family@example.org"}, "mailto:Mike%26family@example.org"},
      {{"a;b=c@example.org"}, "mailto:a%3Bb%3Dc@example.org"},
      {{"gorby%kgb@example.com"}, "mailto:gorby%25kgb@example.com"},
      // Only the last "@" divides local part and domain.
      {{"\"not@me\"@example.org"}, "mailto:%22not%40me%22@example.org"},
      {{"\"\\\\\"@example.org"}, "mailto:%22%5C%5C%22@example.org"},
      {{"first last@example.org"}, "mailto:first%20last@example.org"},
      {{"a\nb@example.org"}, "mailto:a%0Ab@example.org"},
      {{"user@[192.0.2.1]"}, "mailto:user@%5B192.0.2.1%5D"},
      {{"<ann@example.com>"}, "mailto:%3Cann@example.com%3E"},
      // Characters outside ASCII as UTF-8.
      {{"j\xC3\xB6rg@m\xC3\xBCller.de"}, "mailto:j%C3%B6rg@m%C3%BCller.de"},
      // What stands as it is.
      {{"o'neil+news.2024_x~y!$*(z)@example.com"}, "mailto:o'neil+news.2024_x~y!$*(z)@example.com"},
      {{"-ann@example.com"}, "mailto:-ann@example.com"},
  };
  // The expected address is printed on a failure to tell which case it was.
  for (const MailtoCase& c : cases) EXPECT_EQ(MailtoAddress::Build(c.addresses), c.uri) << c.uri;
}

// ---- The home page ----------------------------------------------------------------------

TEST(HomePageAddress, OpensOnlyWebPages) {
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"http://www.example.com/", "http://www.example.com/"},
      {"HTTPS://Example.com/a b?x=1&y=2", "HTTPS://Example.com/a b?x=1&y=2"},
      {"  https://example.com  ", "https://example.com"},
      {"www.example.com", "http://www.example.com"},
      {"example.com:8080/page", "http://example.com:8080/page"},
      {"-remote-debugging-port=1", "http://-remote-debugging-port=1"},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"ftp://ftp.example.com", std::nullopt},
      {"mailto:ann@example.com", std::nullopt},
      {"data:text/html,<b>x</b>", std::nullopt},
      {"x-scheme+handler.v2:run", std::nullopt},
  };
  for (const auto& [text, address] : cases) EXPECT_EQ(HomePageAddress::ToWebAddress(text), address) << text;
  // At most 100 characters of the home page are taken.
  EXPECT_EQ(HomePageAddress::ToWebAddress("http://" + std::string(120, 'a'))->size(), HomePageAddress::kMaxLength);
}

// ---- Address E-Mail and Display Home Page on a book --------------------------------------

struct Person {
  // The texts are not owned; the tests point them at string literals. They hold the bytes as the
  // book stores them, in Windows-1252.
  const char* lastName;
  const char* email1;
  const char* email2;
  const char* homePage;
};

// Answers the e-mail chooser: notes the addresses it showed, picks one
// (0 E-Mail 1, 1 E-Mail 2) and closes with the answer.
class ChooseEmail : public wxExpectModalBase<CDlgAddressEmail, ChooseEmail> {
 public:
  ChooseEmail(std::vector<std::pair<wxString, wxString>>& shown, int choice, int answer = wxID_OK)
      : shown_(&shown), choice_(choice), answer_(answer) {}

 protected:
  // Called in place of showing the dialog; the returned value is what the command gets as the
  // dialog's result.
  int OnInvoked(CDlgAddressEmail* dialog) const override {
    const auto text = [dialog](int id) { return static_cast<wxStaticText*>(dialog->FindWindow(id))->GetLabel(); };
    shown_->emplace_back(text(CDlgAddressEmail::kEmail1Text), text(CDlgAddressEmail::kEmail2Text));
    // Checked before the choice is made: the chooser must come up with E-Mail 1 selected.
    EXPECT_TRUE(static_cast<wxRadioButton*>(dialog->FindWindow(CDlgAddressEmail::kEmail1Radio))->GetValue());
    const int radio = choice_ == 1 ? CDlgAddressEmail::kEmail2Radio : CDlgAddressEmail::kEmail1Radio;
    static_cast<wxRadioButton*>(dialog->FindWindow(radio))->SetValue(true);
    // No OK button is pressed here, so the choice is carried from the controls into the dialog by
    // hand. This is done for wxID_CANCEL as well, so in the Cancel test it is the answer, not a
    // missing choice, that stops the command.
    dialog->TransferDataFromWindow();
    return answer_;
  }

 private:
  // OnInvoked is const, so the notes go through a pointer to the caller's vector, which has to
  // outlive the command.
  std::vector<std::pair<wxString, wxString>>* shown_;
  int choice_;
  int answer_;
};

// Notes the pages it is asked to open.
class RecordingBrowser : public BrowserLauncher {
 public:
  void OpenUrl(const std::string& address) override { opened.push_back(address); }
  void SelectBrowser() override {}
  std::vector<std::string> opened;
};

// A book of people with their e-mail addresses and home pages (record ids 1,
// 2, ... in order), the mail program replaced by a recorder and a stand-in
// "xdg-email" on the search path, so that a mail system is found.
class MailTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    const char* path = std::getenv("PATH");
    // Copied at once, because the setenv call in UsePath may make the pointer from getenv invalid.
    // An unset PATH is kept as an empty text.
    oldPath_ = path ? path : "";
    std::filesystem::create_directories(home_.Path("bin"));
    const std::string stand = home_.Path("bin/xdg-email");
    std::ofstream(stand) << "#!/bin/sh\nexit 0\n";
    // A program on the search path has to be executable, which a newly written file is not.
    std::filesystem::permissions(stand, std::filesystem::perms::owner_all);
    UsePath(home_.Path("bin") + ":" + oldPath_);

    CKelvorDoc::AppHooks hooks;
    hooks.launchMail = [this](const std::vector<std::string>& argv) {
      launched_.push_back(argv);
      return result_;
    };
    CKelvorDoc::SetAppHooks(std::move(hooks));
    // Install hands back the launcher that was there before, which TearDown needs in order to
    // restore it.
    previousBrowser_ = BrowserLauncher::Install(&browser_);
  }
  void TearDown() override {
    // doc_ is null when a test failed before its book was open.
    if (doc_) doc_->GetData().SetView(nullptr);
    BrowserLauncher::Install(previousBrowser_);
    UsePath(oldPath_);
    DocumentTest::TearDown();
  }

  static void UsePath(const std::string& path) { setenv("PATH", path.c_str(), 1); }

  // Writes the people with a database of its own and closes it before the document opens the same
  // file. A failed ASSERT leaves only this method, and doc_ then stays null.
  void OpenBook(const std::vector<Person>& people) {
    const std::string path = BookPath("People.AB2");
    {
      CABAddressDatabase db;
      ASSERT_TRUE(db.StartSession(true));
      ASSERT_TRUE(db.CreateFile(path));
      for (const Person& person : people) {
        // Starts each person from an empty record, so nothing of the person before is carried
        // over.
        db.BlankRecord();
        db.SetField(kFieldLastName, person.lastName);
        db.SetField(kFieldEmail, person.email1);
        db.SetField(kFieldEmail2, person.email2);
        db.SetField(kFieldHomePage, person.homePage);
        ASSERT_TRUE(db.AddRecord());
      }
      db.CloseFile();
    }
    doc_ = Open(path);
    ASSERT_NE(doc_, nullptr);
    doc_->GetData().SetView(&view_);
  }

  void Command(int command) {
    wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
    doc_->ProcessEvent(event);
  }
  // Asks the way wxWidgets does for a menu item: the document's update handler sets the state in
  // the event, and the command itself does not run.
  bool Enabled(int command) {
    wxUpdateUIEvent event(WxCommandId(command));
    doc_->ProcessEvent(event);
    return event.GetEnabled();
  }

  CKelvorDoc* doc_ = nullptr;
  FakeViewLink view_;
  CKelvorDoc::MailLaunch result_ = CKelvorDoc::MailLaunch::kStarted;
  std::vector<std::vector<std::string>> launched_;
  RecordingBrowser browser_;
  BrowserLauncher* previousBrowser_ = nullptr;
  std::string oldPath_;
};

// The order fixes the record ids the tests select by: Ames 1, Bell 2, Cole 3, Dunn 4.
const std::vector<Person> kPeople = {
    {"Ames", "ann@example.com", "", ""},
    {"Bell", "bell@work.example", "b\xE9la@home.example", ""},  // both; Windows-1252 e-acute
    {"Cole", "", "cole@example.org", ""},                       // only E-Mail 2
    {"Dunn", "Dunn&Co,Sales@example.com", "", ""},
};

TEST_F(MailTest, AsksOnceForAPersonWithBothAddressesAndSkipsOneWithOnlyTheSecond) {
  OpenBook(kPeople);
  // The addresses must follow this order, not that of the ids: Dunn, Bell, Ames. Cole, id 3, has
  // only E-Mail 2 and is left out without a question.
  view_.selected = {4, 2, 3, 1};  // list order
  EXPECT_TRUE(Enabled(kCmdAddressEmail));
  std::vector<std::pair<wxString, wxString>> shown;
  wxTEST_DIALOG(Command(kCmdAddressEmail), ChooseEmail(shown, 1));

  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, "bell@work.example");
  // The byte E9 in the book is e-acute: the chooser shows it as that character, and the mailto:
  // address carries its UTF-8 bytes as %C3%A9.
  EXPECT_EQ(shown[0].second, wxString::FromUTF8("b\xC3\xA9la@home.example"));
  ASSERT_EQ(launched_.size(), 1u);
  // All three addresses go into a single argument. The "&" and the comma in Dunn's address are
  // encoded, so the two bare commas are the ones between addresses.
  EXPECT_EQ(launched_[0], (std::vector<std::string>{
                              "xdg-email", "mailto:Dunn%26Co%2CSales@example.com,b%C3%A9la@home.example,"
                                           "ann@example.com"}));
}

TEST_F(MailTest, TheChoiceOfEMail1AndNoSelection) {
  OpenBook(kPeople);
  view_.selected = {2};
  std::vector<std::pair<wxString, wxString>> shown;
  wxTEST_DIALOG(Command(kCmdAddressEmail), ChooseEmail(shown, 0));
  // With nobody selected the mail program still starts, with a bare mailto: and no chooser.
  view_.selected = {};
  Command(kCmdAddressEmail);  // a new message to nobody yet
  ASSERT_EQ(launched_.size(), 2u);
  EXPECT_EQ(launched_[0][1], "mailto:bell@work.example");
  EXPECT_EQ(launched_[1][1], "mailto:");
}

TEST_F(MailTest, CancelInTheChooserStopsTheCommand) {
  OpenBook(kPeople);
  // Ames, id 1, needs no question and comes before Bell, yet cancelling at Bell drops the whole
  // message, with nothing sent to the addresses already gathered.
  view_.selected = {1, 2, 4};
  std::vector<std::pair<wxString, wxString>> shown;
  wxTEST_DIALOG(Command(kCmdAddressEmail), ChooseEmail(shown, 1, wxID_CANCEL));
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_TRUE(launched_.empty());
}

TEST_F(MailTest, TellsWhenTheMailProgramIsMissingOrFails) {
  OpenBook(kPeople);
  view_.selected = {1};
  ShownMessage shown;
  // The hook is reached and notes the call, then reports the failure that the message tells of.
  result_ = CKelvorDoc::MailLaunch::kFailed;
  wxTEST_DIALOG(Command(kCmdAddressEmail), ExpectMessageBox(shown));
  EXPECT_EQ(shown.message, "Send Mail failed to send message.");

  // PATH now names just a folder this test never creates, so no mail program is found. The command
  // is disabled, and when sent all the same it stops with a message before the hook, which is why
  // launched_ keeps its one entry.
  UsePath(home_.Path("nothing"));
  EXPECT_FALSE(Enabled(kCmdAddressEmail));
  wxTEST_DIALOG(Command(kCmdAddressEmail), ExpectMessageBox(shown));
  EXPECT_EQ(shown.message, "Unable to load mail system support.");
  EXPECT_EQ(launched_.size(), 1u);  // only the failed start
}

TEST_F(MailTest, HomePageOpensWebPagesOnlyAsOneAddress) {
  OpenBook({{"Ames", "", "", "www.example.com/a b"},
            {"Bell", "", "", "file:///etc/passwd"},
            {"Cole", "", "", ""},
            {"Dunn", "", "", "https://example.org/x?a=1&b=\"2\";rm -rf ~"}});
  CABAddressDatabase& db = *doc_->GetDatabase();

  // The home page is taken from the database's current record, not from the view's selection, so
  // each step moves there first.
  ASSERT_TRUE(db.GotoRecord(1));
  EXPECT_TRUE(Enabled(kCmdHomePage));
  Command(kCmdHomePage);
  ASSERT_TRUE(db.GotoRecord(4));
  Command(kCmdHomePage);
  EXPECT_EQ(browser_.opened, (std::vector<std::string>{"http://www.example.com/a b",
                                                       "https://example.org/x?a=1&b=\"2\";rm -rf ~"}));

  ASSERT_TRUE(db.GotoRecord(2));
  ShownMessage shown;
  wxTEST_DIALOG(Command(kCmdHomePage), ExpectMessageBox(shown));
  EXPECT_EQ(shown.message, "The home page \"file:///etc/passwd\" is not opened. Only web addresses beginning with "
                           "http:// or https:// are opened in the browser.");
  // Still the two pages from before: the refused address did not reach the browser.
  EXPECT_EQ(browser_.opened.size(), 2u);

  ASSERT_TRUE(db.GotoRecord(3));
  // An empty home page disables the command, where the file: address above was answered with a
  // message.
  EXPECT_FALSE(Enabled(kCmdHomePage));
  // Without a launcher the command is disabled even for record 1, which has a usable page.
  // TearDown installs the previous launcher again.
  BrowserLauncher::Install(nullptr);
  ASSERT_TRUE(db.GotoRecord(1));
  EXPECT_FALSE(Enabled(kCmdHomePage));
}

}  // namespace

namespace {

// Writing the page walks the listed records; the record current before,
// extension (e-mail, home page) included, is current again afterwards.
TEST_F(MailTest, SaveAsHtmlLeavesTheCurrentRecordWhole) {
  OpenBook({{"Ames", "ann@example.com", "", "www.ames.example"}, {"Bell", "bell@example.com", "", "www.bell.example"}});
  // The list ends with Bell, so Ames can be current afterwards only if the record was put back
  // after the walk.
  view_.listed = {1, 2};
  CABAddressDatabase& db = *doc_->GetDatabase();
  ASSERT_TRUE(db.GotoRecord(1));
  ASSERT_TRUE(doc_->SaveAsHtml(home_.Path("page.htm")));
  // The unary plus hands the macro a plain number instead of a reference to the field inside the
  // record.
  EXPECT_EQ(+db.GetCurrent()->id, 1);
  EXPECT_EQ(GetFieldText(db.GetCurrent(), kFieldLastName), "Ames");
  EXPECT_EQ(GetFieldText(db.GetCurrent(), kFieldEmail), "ann@example.com");
  EXPECT_EQ(GetFieldText(db.GetCurrent(), kFieldHomePage), "www.ames.example");
}

}  // namespace

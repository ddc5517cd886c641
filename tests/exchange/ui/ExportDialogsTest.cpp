/*
 * Runs the Export dialog, its options dialog and the export command on a fixture book and compares
 * what they show, store and write. Most tests open a dialog modelessly and drive its controls
 * directly; where the code under test opens a modal dialog itself, an expectation given to
 * wxTEST_DIALOG answers it. The field choice links the parts: OK in the options dialog stores it,
 * and Export dialogs opened later start from it. Messages are collected in prompts_ and compared
 * as whole lists, so an extra message fails a test too.
 */
#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/services/ABUtility.h"
#include "entry/controls/CheckMarkListBox.h"
#include "exchange/io/ExportFieldChoice.h"
#include "exchange/io/ExportRun.h"
#include "exchange/ui/DlgExport.h"
#include "exchange/ui/DlgExportOptions.h"
#include "exchange/ui/ExportCommand.h"
#include "resources/StringIds.h"
#include "tests/exchange/io/ExchangeTestKit.h"
#include "tests/exchange/ui/DialogDriver.h"
#include "tests/exchange/ui/PickFilePath.h"

namespace {

using ExportDlg = CDlgExport;
using Options = CDlgExportOptions;

wxString EditText(wxWindow* dialog, int id) { return ControlOf<wxTextCtrl>(dialog, id)->GetValue(); }
// ChangeValue sends no text event, so the dialog meets the typed text only when it reads the box,
// as on OK.
void Type(wxWindow* dialog, int id, const wxString& text) { ControlOf<wxTextCtrl>(dialog, id)->ChangeValue(text); }
wxString Label(wxWindow* dialog, int id) { return ControlOf<wxStaticText>(dialog, id)->GetLabel(); }

// Chooses Select Fields with these rows in the Export Options dialog and
// presses OK.
void SelectFields(wxWindow* options, const std::vector<int>& rows) {
  // The field list is disabled while Standard is chosen, so the radio button comes first. Clear
  // All then drops the ticks of a stored choice, which would otherwise be added to these rows.
  ChooseRadio(options, Options::kIdSelect);
  Press(options, Options::kIdClearAll);
  for (int row : rows) ControlOf<CCheckMarkListBox>(options, Options::kIdFields)->Select(static_cast<size_t>(row));
  Press(options, wxID_OK);
}

// Answers a modal Export Options dialog: OnInvoked runs in place of the modal loop, and what it
// returns is what ShowModal gives its caller.
class ChooseOptions : public wxExpectModalBase<CDlgExportOptions, ChooseOptions> {
 public:
  explicit ChooseOptions(std::initializer_list<int> rows) : rows_(rows) {}

 protected:
  int OnInvoked(CDlgExportOptions* dialog) const override {
    SelectFields(dialog, rows_);
    return wxID_OK;
  }

 private:
  // A copy, because the array behind an initializer list does not outlive the expression that
  // wrote it.
  std::vector<int> rows_;
};

// Chooses a format in the Export dialog and presses OK.
class ChooseExport : public wxExpectModalBase<CDlgExport, ChooseExport> {
 public:
  ChooseExport(const wxString& format, bool selectedOnly) : format_(format), selectedOnly_(selectedOnly) {}

 protected:
  int OnInvoked(CDlgExport* dialog) const override {
    ChooseText(dialog, ExportDlg::kIdFormat, format_);
    ChooseRadio(dialog, selectedOnly_ ? ExportDlg::kIdSelectedRows : ExportDlg::kIdAllRows);
    Press(dialog, wxID_OK);
    // A file name that is still empty after OK counts as a refusal and is answered as a cancel.
    return dialog->GetFileName().empty() ? wxID_CANCEL : wxID_OK;
  }

 private:
  wxString format_;
  bool selectedOnly_;
};

class ExportDialogsTest : public BookFixture {
 protected:
  void TearDown() override {
    // The dialogs were made on doc_, so they are told to go before the book fixture is taken down.
    for (wxWindow* window : windows_) window->Destroy();
    BookFixture::TearDown();
  }
  // The dialog is modeless, so the test goes on at once and presses its controls itself. OK only
  // hides it; windows_ holds it until TearDown, so its results can still be read afterwards.
  ExportDlg* OpenExport(bool allRows = true) {
    auto* dialog = new ExportDlg(nullptr, doc_, home_.Root(), "FAMILY.AB2", allRows);
    dialog->Show();
    windows_.push_back(dialog);
    return dialog;
  }
  Options* OpenOptions() {
    auto* dialog = new Options(nullptr, doc_);
    dialog->Show();
    windows_.push_back(dialog);
    return dialog;
  }

  NotedPrompts prompts_;
  std::vector<wxWindow*> windows_;
};

TEST_F(ExportDialogsTest, StartsWithMailMergeAndTheBooksName) {
  ExportDlg* dialog = OpenExport();
  EXPECT_EQ(dialog->GetTitle(), "Export");
  EXPECT_EQ(ControlOf<wxChoice>(dialog, ExportDlg::kIdFormat)->GetStringSelection(), "Mail Merge");
  EXPECT_EQ(ControlOf<wxChoice>(dialog, ExportDlg::kIdFormat)->GetCount(), 6u);
  // The book's extension gives way to that of the starting format: FAMILY.AB2 becomes FAMILY.MMF.
  EXPECT_EQ(EditText(dialog, ExportDlg::kIdFileName), "FAMILY.MMF");
  EXPECT_EQ(EditText(dialog, ExportDlg::kIdFolder), wxString::FromUTF8(home_.Root()));
  EXPECT_TRUE(ControlOf<wxRadioButton>(dialog, ExportDlg::kIdAllRows)->GetValue());
  EXPECT_EQ(Label(dialog, ExportDlg::kIdCurrentOptions), "Standard");
  EXPECT_TRUE(ControlOf<wxRadioButton>(OpenExport(false), ExportDlg::kIdSelectedRows)->GetValue());
}

TEST_F(ExportDialogsTest, TheExtensionAndTheOptionsFollowTheFormat) {
  ExportDlg* dialog = OpenExport();
  // One dialog goes through all six formats. The order alternates between TXT and MMF, starting
  // from MMF, so every step has to change the extension and none passes on a name left from the
  // step before.
  const struct {
    const char* format;
    const char* name;
    bool options;
  } cases[] = {{"Comma Delimited", "FAMILY.TXT", true}, {"Quorvel", "FAMILY.MMF", false},
               {"Fixed Width", "FAMILY.TXT", true},     {"PhoneTree", "FAMILY.MMF", false},
               {"Tab Delimited", "FAMILY.TXT", true},    {"Mail Merge", "FAMILY.MMF", true}};
  for (const auto& c : cases) {
    ChooseText(dialog, ExportDlg::kIdFormat, c.format);
    EXPECT_EQ(EditText(dialog, ExportDlg::kIdFileName), c.name) << c.format;
    EXPECT_EQ(IsEnabled(dialog, ExportDlg::kIdOptions), c.options) << c.format;
  }
}

TEST_F(ExportDialogsTest, OkChecksTheNameAndTheFolder) {
  // A device name is refused when it stands alone, in either letter case, but CON.TXT passes. An
  // accepted name loses its outer blanks and gets the format's extension only if it has none: "
  // family " becomes family.MMF, while exported.csv stays as typed. The bad folder comes with a
  // good name, so its message can only be about the folder.
  const struct {
    const char* name;
    const char* folder;
    int refusal;  // 0: accepted
    const char* fileName;
  } cases[] = {{"con", "", kMsgBadBookName, ""},       {"Com3", "", kMsgBadBookName, ""},
               {"CLOCK$", "", kMsgBadBookName, ""},    {"  ", "", kMsgBadBookName, ""},
               {"a|b", "", kMsgBadBookName, ""},       {"list", "bad|folder/", kMsgBadFolder, ""},
               {"CON.TXT", "", 0, "CON.TXT"},          {" family ", "", 0, "family.MMF"},
               {"exported.csv", "", 0, "exported.csv"}};
  for (const auto& c : cases) {
    ExportDlg* dialog = OpenExport();
    Type(dialog, ExportDlg::kIdFileName, c.name);
    // An empty folder in the table leaves the one the dialog opened with, which is why accepted
    // cases expect the fixture's root.
    if (*c.folder) Type(dialog, ExportDlg::kIdFolder, c.folder);
    prompts_.shown.clear();
    Press(dialog, wxID_OK);
    if (c.refusal) {
      EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(c.refusal)}) << c.name;
      EXPECT_TRUE(dialog->IsShown()) << c.name;
    } else {
      EXPECT_TRUE(prompts_.shown.empty()) << c.name;
      EXPECT_EQ(dialog->GetFileName(), c.fileName);
      EXPECT_EQ(dialog->GetFolder(), home_.Root());
    }
  }
}

TEST_F(ExportDialogsTest, BrowseChoosesTheFolderAndTheName) {
  ExportDlg* dialog = OpenExport();
  // The format is changed first because the offered name and the wildcard depend on it.
  ChooseText(dialog, ExportDlg::kIdFormat, "Tab Delimited");
  const std::string folder = home_.Path("out/");
  std::filesystem::create_directories(folder);
  OfferedFile offered;
  // offered is filled while Press runs, as the file dialog opens and is answered inside that call.
  wxTEST_DIALOG(Press(dialog, ExportDlg::kIdBrowse), PickFilePath(folder + "people.txt", offered));
  EXPECT_EQ(offered.fileName, "FAMILY.TXT");
  EXPECT_EQ(offered.wildcard, "Tab/Comma Delimited(*.txt)|*.txt|All Files(*.*)|*.*");
  EXPECT_EQ(offered.helpId, ExportDlg::kHelpFileDialog);
  EXPECT_EQ(EditText(dialog, ExportDlg::kIdFolder), wxString::FromUTF8(folder));
  // The picked name is taken as it is; its lower-case extension is not turned into TXT.
  EXPECT_EQ(EditText(dialog, ExportDlg::kIdFileName), "people.txt");
}

TEST_F(ExportDialogsTest, TheFieldChoiceIsStoredAndComesBack) {
  Options* options = OpenOptions();
  EXPECT_EQ(options->GetTitle(), "Export Options");
  EXPECT_TRUE(ControlOf<wxRadioButton>(options, Options::kIdStandard)->GetValue());
  EXPECT_FALSE(IsEnabled(options, Options::kIdFields));
  SelectFields(options, {0, 2});
  EXPECT_FALSE(options->IsShown());

  // A second dialog can know of rows 0 and 2 only from the stored choice.
  Options* again = OpenOptions();
  EXPECT_TRUE(ControlOf<wxRadioButton>(again, Options::kIdSelect)->GetValue());
  EXPECT_TRUE(IsEnabled(again, Options::kIdFields));
  auto* fields = ControlOf<CCheckMarkListBox>(again, Options::kIdFields);
  ASSERT_NE(fields, nullptr);
  std::vector<int> rows;
  for (size_t row = 0; row < fields->GetItemCount(); ++row)
    if (fields->IsSelected(row)) rows.push_back(static_cast<int>(row));
  EXPECT_EQ(rows, (std::vector<int>{0, 2}));
  // A click on a row ticks it and a second click clears it.
  wxMouseEvent click(wxEVT_LEFT_DOWN);
  // Rows lie one item height apart, so this point is two pixels into row 1: with rows 20 pixels
  // high, y is 22. Row 1 starts unticked, as only 0 and 2 were stored.
  click.SetPosition(wxPoint(CCheckMarkListBox::kTextLeft + 4, fields->GetItemHeight() + 2));
  fields->GetEventHandler()->ProcessEvent(click);
  EXPECT_TRUE(fields->IsSelected(1));
  fields->GetEventHandler()->ProcessEvent(click);
  EXPECT_FALSE(fields->IsSelected(1));

  // The clicks above were not confirmed with OK, so the Export dialog still gets the stored rows:
  // flags 1, 0, 1.
  ExportDlg* dialog = OpenExport();
  EXPECT_EQ(Label(dialog, ExportDlg::kIdCurrentOptions), "Selected");
  EXPECT_EQ(dialog->GetIncludeFlags()[0], 1);
  EXPECT_EQ(dialog->GetIncludeFlags()[1], 0);
  EXPECT_EQ(dialog->GetIncludeFlags()[2], 1);
}

TEST_F(ExportDialogsTest, SelectFieldsWithoutAFieldIsRefused) {
  Options* options = OpenOptions();
  SelectFields(options, {});
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgNoExportFields)});
  EXPECT_TRUE(options->IsShown());
  // Load gives false as long as no choice has been stored, which shows that the refused OK wrote
  // nothing.
  ExportFieldChoice stored;
  EXPECT_FALSE(stored.Load());
}

TEST_F(ExportDialogsTest, TheOptionsButtonTakesTheChosenFields) {
  ExportDlg* dialog = OpenExport();
  // The options dialog opens modally inside this press. The open Export dialog must take up the
  // new choice by itself, without being opened again.
  wxTEST_DIALOG(Press(dialog, ExportDlg::kIdOptions), ChooseOptions({1}));
  EXPECT_EQ(Label(dialog, ExportDlg::kIdCurrentOptions), "Selected");
  EXPECT_EQ(dialog->GetIncludeFlags()[0], 0);
  EXPECT_EQ(dialog->GetIncludeFlags()[1], 1);
}

TEST_F(ExportDialogsTest, TheExportCommandWritesTheChosenFormat) {
  const int32_t ann = Add({{kFieldFirstName, "Ann"}, {kFieldLastName, "Lee"}});
  const int32_t bo = Add({{kFieldFirstName, "Bo"}, {kFieldLastName, "Ng"}});
  ExportFieldChoice choice;
  // With standard at 0 the include flags decide the columns. Flags 0 and 2 are the first and last
  // name, so both files below have just these two columns.
  choice.standard = 0;
  choice.include[0] = choice.include[2] = 1;
  ASSERT_TRUE(choice.Store());

  // The command gets the listed addresses and then the selected ones. All rows writes Ann and Bo;
  // the selected-only run after it writes Bo alone and reports 1. The file name is the one the
  // dialog offers, since ChooseExport never types one.
  wxTEST_DIALOG(CExportCommand::OnExport(nullptr, doc_, {ann, bo}, {bo}), ChooseExport("Comma Delimited", false));
  EXPECT_EQ(ReadBytes(home_.Path("Fixture.TXT")), "Name - First,Name - Last\r\nAnn,Lee\r\nBo,Ng\r\n");
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{CExportRun::kTextExportDone});

  prompts_.shown.clear();
  wxTEST_DIALOG(CExportCommand::OnExport(nullptr, doc_, {ann, bo}, {bo}), ChooseExport("Mail Merge", true));
  EXPECT_EQ(ReadBytes(home_.Path("Fixture.MMF")), "\"First_Name\",\"Last_Name\"\r\n\"Bo\",\"Ng\"\r\n");
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgExported, {"1"})});

  prompts_.shown.clear();
  // Selected rows with an empty selection must end in this one message, with no report of a
  // finished export.
  wxTEST_DIALOG(CExportCommand::OnExport(nullptr, doc_, {ann, bo}, {}), ChooseExport("PhoneTree", true));
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgNoRowsSelected)});
}

}  // namespace

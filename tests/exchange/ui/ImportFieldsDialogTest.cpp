/*
 * Checks the column-matching dialog in two ways. Most tests show it modeless through Open and work
 * its controls, comparing the two lists and the button states with GetMap. The import tests
 * instead let a delimited reader raise it while opening a file, and MatchInDialog answers it. In
 * the map the index is a field row and the value is the column's place in the file, or -1 when the
 * field has no column.
 */
#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/testing.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "exchange/io/DelimitedImporter.h"
#include "exchange/ui/DlgImportFields.h"
#include "exchange/ui/ImportDialogs.h"
#include "resources/StringIds.h"
#include "tests/exchange/io/ExchangeTestKit.h"
#include "tests/exchange/ui/DialogDriver.h"
#include "tests/exchange/ui/MatchInDialog.h"

namespace {

using FieldsDlg = CDlgImportFields;

wxString RowText(wxWindow* dialog, int list, int row) { return ControlOf<wxListBox>(dialog, list)->GetString(row); }

std::vector<wxString> Rows(wxWindow* dialog, int list) {
  const wxArrayString rows = ControlOf<wxListBox>(dialog, list)->GetStrings();
  return {rows.begin(), rows.end()};
}

class ImportFieldsDialogTest : public BookFixture {
 protected:
  // Destroy rather than delete, as wxWidgets wants for top-level windows, and ahead of the base
  // teardown because the dialog was built on doc_. The import tests never call Open, so the
  // pointer may be null.
  void TearDown() override {
    if (dialog_) dialog_->Destroy();
    BookFixture::TearDown();
  }
  // Shown with Show, not ShowModal, so control returns to the test. An empty string in names
  // stands for a column without a name.
  void Open(const std::vector<std::string>& names) {
    dialog_ = new FieldsDlg(nullptr, doc_, names);
    dialog_->Show();
  }
  int Selected(int list) { return ControlOf<wxListBox>(dialog_, list)->GetSelection(); }
  // Opens a comma-delimited file of bytes with reader, the columns matched
  // in the dialog as match does.
  template <class Expect>
  bool OpenThroughDialog(CDelimitedImporter& reader, const std::string& bytes, Expect match) {
    CImportDialogs dialogs;
    const std::string file = home_.Path("people.csv");
    WriteBytes(file, bytes);
    reader.Init();
    reader.Attach(&doc_);
    bool opened = false;
    // The macro yields no value, so the result is carried out by the assignment inside it. It
    // hands the modal dialog raised during the call to match, and reports a failure if none
    // appears.
    wxTEST_DIALOG(opened = reader.Open(file), match);
    return opened;
  }

  FieldsDlg* dialog_ = nullptr;
};

TEST_F(ImportFieldsDialogTest, ListsTheFieldsAndTheNamedColumns) {
  Open({"First", "", "Last", "Org"});
  EXPECT_EQ(dialog_->GetTitle(), "Import File");
  EXPECT_EQ(ControlOf<wxListBox>(dialog_, FieldsDlg::kIdFields)->GetCount(),
            static_cast<unsigned>(kExchangeFieldCount));
  EXPECT_EQ(RowText(dialog_, FieldsDlg::kIdFields, 0), "Name - First");
  // The unnamed column is left out, so list rows and file columns part after it: Org is row 2 but
  // column 3.
  EXPECT_EQ(Rows(dialog_, FieldsDlg::kIdColumns), (std::vector<wxString>{"First", "Last", "Org"}));
  EXPECT_EQ(Selected(FieldsDlg::kIdFields), 0);
  EXPECT_EQ(Selected(FieldsDlg::kIdColumns), 0);
  EXPECT_FALSE(IsEnabled(dialog_, wxID_OK));
  EXPECT_FALSE(IsEnabled(dialog_, FieldsDlg::kIdUnmatch));
  EXPECT_TRUE(IsEnabled(dialog_, FieldsDlg::kIdMatch));
}

TEST_F(ImportFieldsDialogTest, MatchAndUnmatchMoveColumnsBetweenTheLists) {
  Open({"First", "", "Last", "Org"});
  Press(dialog_, FieldsDlg::kIdMatch);
  EXPECT_EQ(RowText(dialog_, FieldsDlg::kIdFields, 0), "Name - First\tFirst");
  EXPECT_EQ(dialog_->GetMap()[0], 0);
  EXPECT_EQ(Rows(dialog_, FieldsDlg::kIdColumns), (std::vector<wxString>{"Last", "Org"}));
  // A match moves the selection on to the next field row.
  EXPECT_EQ(Selected(FieldsDlg::kIdFields), 1);
  EXPECT_TRUE(IsEnabled(dialog_, wxID_OK));
  EXPECT_TRUE(IsEnabled(dialog_, FieldsDlg::kIdMatch));
  EXPECT_FALSE(IsEnabled(dialog_, FieldsDlg::kIdUnmatch));

  // The last column matched to the last field row.
  SelectRow(dialog_, FieldsDlg::kIdColumns, 1);
  // Double-clicking an unmatched field matches it to the selected column. Row 1 of Last, Org is
  // Org, hence 3 in the map.
  DoubleClickRow(dialog_, FieldsDlg::kIdFields, kExchangeFieldCount - 1);
  EXPECT_EQ(dialog_->GetMap()[kExchangeFieldCount - 1], 3);
  // There is no row after the last, so the selection stays on the matched field and Unmatch is
  // enabled.
  EXPECT_EQ(Selected(FieldsDlg::kIdFields), kExchangeFieldCount - 1);
  EXPECT_EQ(Selected(FieldsDlg::kIdColumns), 0);
  EXPECT_TRUE(IsEnabled(dialog_, FieldsDlg::kIdUnmatch));

  // Unmatching First puts it back before Last, selected.
  SelectRow(dialog_, FieldsDlg::kIdFields, 0);
  EXPECT_TRUE(IsEnabled(dialog_, FieldsDlg::kIdUnmatch));
  Press(dialog_, FieldsDlg::kIdUnmatch);
  EXPECT_EQ(RowText(dialog_, FieldsDlg::kIdFields, 0), "Name - First");
  EXPECT_EQ(dialog_->GetMap()[0], -1);
  EXPECT_EQ(Rows(dialog_, FieldsDlg::kIdColumns), (std::vector<wxString>{"First", "Last"}));
  EXPECT_EQ(Selected(FieldsDlg::kIdColumns), 0);
  // Org is still matched, which is enough to keep OK enabled.
  EXPECT_TRUE(IsEnabled(dialog_, wxID_OK));
  EXPECT_TRUE(IsEnabled(dialog_, FieldsDlg::kIdMatch));

  // With nothing matched OK goes.
  DoubleClickRow(dialog_, FieldsDlg::kIdFields, kExchangeFieldCount - 1);
  // The same double click on a matched field takes the match away.
  EXPECT_EQ(dialog_->GetMap()[kExchangeFieldCount - 1], -1);
  EXPECT_FALSE(IsEnabled(dialog_, wxID_OK));
}

TEST_F(ImportFieldsDialogTest, AMatchedRowTakesNoSecondColumn) {
  Open({"A", "B"});
  Press(dialog_, FieldsDlg::kIdMatch);
  SelectRow(dialog_, FieldsDlg::kIdFields, 0);
  EXPECT_FALSE(IsEnabled(dialog_, FieldsDlg::kIdMatch));
  // Pressed although disabled: column A must stay matched and B must stay listed.
  Press(dialog_, FieldsDlg::kIdMatch);
  EXPECT_EQ(dialog_->GetMap()[0], 0);
  EXPECT_EQ(Rows(dialog_, FieldsDlg::kIdColumns), (std::vector<wxString>{"B"}));
}

TEST_F(ImportFieldsDialogTest, EitherOfTwoColumnsOfOneNameMatchesTheFirst) {
  Open({"Name", "Name"});
  SelectRow(dialog_, FieldsDlg::kIdColumns, 1);
  Press(dialog_, FieldsDlg::kIdMatch);
  // List row 1 was chosen, yet the map holds column 0.
  EXPECT_EQ(dialog_->GetMap()[0], 0);
}

TEST_F(ImportFieldsDialogTest, AnImportTakesTheColumnsMatchedInTheDialog) {
  CDelimitedImporter reader(options_, ',');
  // Surname to the last name; then Town (now row 1) to the city.
  ASSERT_TRUE(OpenThroughDialog(reader, "Surname,Given,Town\r\nLee,Ann,Oslo\r\nNg,Bo,Rome\r\n",
                                MatchInDialog({{kFieldLastName, 0}, {kFieldCity, 1}})));
  std::deque<BlankRecord> records(3);
  ASSERT_TRUE(reader.ReadRecord(&records[0].rec));
  ASSERT_TRUE(reader.ReadRecord(&records[1].rec));
  // The header line is no record, so two reads use up the file.
  EXPECT_FALSE(reader.ReadRecord(&records[2].rec));
  EXPECT_EQ(records[0].Field(kFieldLastName), "Lee");
  EXPECT_EQ(records[0].Field(kFieldCity), "Oslo");
  // Given was left unmatched, so its text reaches no field.
  EXPECT_EQ(records[0].Field(kFieldFirstName), "");
  EXPECT_EQ(records[1].Field(kFieldCity), "Rome");
}

TEST_F(ImportFieldsDialogTest, CancelInTheDialogEndsTheImport) {
  NotedPrompts prompts;
  CDelimitedImporter reader(options_, ',');
  EXPECT_FALSE(OpenThroughDialog(reader, "Surname,Given\r\nLee,Ann\r\n", MatchInDialog({}, wxID_CANCEL)));
  // Comparing the whole list also proves that no second prompt followed.
  EXPECT_EQ(prompts.shown, std::vector<std::string>{Message(kMsgImportIncomplete)});
}

}  // namespace

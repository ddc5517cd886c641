#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "browser/find/DlgSearchReplace.h"
#include "browser/lists/ABListButton.h"
#include "browser/lists/ABListEditPanel.h"
#include "browser/lists/ABListEditor.h"
#include "browser/lists/ABListSmartEdit.h"
#include "browser/lists/ABTrackerList.h"
#include "browser/lists/ColumnSubFieldTable.h"
#include "browser/lists/DlgInvalidAddress.h"
#include "core/record/CommandIds.h"
#include "core/record/FieldIds.h"
#include "core/record/UpdateHints.h"
#include "core/store/ABUndoDatabase.h"
#include "core/store/BookEditNotice.h"
#include "core/store/EditBatch.h"
#include "core/store/KelvorDocData.h"
#include "entry/groups/DlgShowGroups.h"
#include "entry/sheet/DlgAddSheet.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/EventPump.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/FileBytes.h"
#include "tests/support/books/BookWriteLock.h"
#include "tests/support/gui/CancelDialog.h"

namespace {

// Answers the Invalid Address dialog with a button.
class AnswerInvalidAddress : public wxExpectModalBase<CDlgInvalidAddress, AnswerInvalidAddress> {
 public:
  explicit AnswerInvalidAddress(int answer) : answer_(answer) {}

 protected:
  int OnInvoked(CDlgInvalidAddress*) const override { return answer_; }

 private:
  int answer_;
};

// Waits for what the windowing system does with a real click or key, for
// up to ten times a windowed test's usual limit (kPumpLimit: five minutes in
// all): the machine may be busy.
bool WaitFor(const std::function<bool()>& condition) {
  for (int tries = 0; tries < 10; ++tries)
    if (PumpUntil(condition)) return true;
  return false;
}

TEST(ColumnSubFieldTableTest, DividesCellsByShareAndLeastWidth) {
  const auto phone = ColumnSubFieldTable::Of(kFieldWorkPhoneAndExt, true);
  ASSERT_EQ(phone.size(), 2u);
  EXPECT_EQ(phone[0].field, kFieldWorkPhone);
  // Narrow: at least 4 and 3 of the widest characters.
  EXPECT_EQ(ColumnSubFieldTable::Widths(phone, 40, 10), (std::vector<int>{40, 30}));
  // Wide: 70% and 30% (single precision, truncated), the rest shared.
  EXPECT_EQ(ColumnSubFieldTable::Widths(phone, 300, 5), (std::vector<int>{210, 90}));
  const auto names = ColumnSubFieldTable::Of(kFieldNameOrOrganization, true);
  ASSERT_EQ(names.size(), 4u);
  // 25% of 200 pixels is 49; MI takes two characters; 200 - 157 = 43 is
  // shared by the three with a share.
  EXPECT_EQ(ColumnSubFieldTable::Widths(names, 200, 5), (std::vector<int>{49 + 14, 49 + 14, 10, 49 + 14}));
  // Wide characters: the least widths win and the row runs past the cell.
  EXPECT_EQ(ColumnSubFieldTable::Widths(names, 200, 13), (std::vector<int>{52, 52, 26, 91}));

  auto order = [](int column, bool lastFirst) {
    std::string captions;
    for (const ColumnSubField& sub : ColumnSubFieldTable::Of(column, lastFirst)) captions += std::string(sub.caption) + " ";
    return captions;
  };
  EXPECT_EQ(order(kFieldNameOrOrganization, true), "Last First MI Org. ");
  EXPECT_EQ(order(kFieldNameOrOrganization, false), "First MI Last Org. ");
  EXPECT_EQ(order(kFieldSpouseName, false), "First MI Last ");
  EXPECT_EQ(order(kFieldCity, true), " ");
  EXPECT_FALSE(ColumnSubFieldTable::HasLayout(kFieldCity));
}

// The full book with its browser columns set to the fields a test edits.
class ListEditorTest : public OpenBookTest {
 protected:
  void SetUp() override {
    OpenBookTest::SetUp();
    ASSERT_TRUE(Open());
  }

  CABListEditor& Editor() const { return List()->GetEditor(); }
  CABListSmartEdit* Edit(size_t n) const { return dynamic_cast<CABListSmartEdit*>(Editor().GetControls().at(n)); }

  static void Key(wxWindow* window, int key, bool control = false) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = key;
    event.m_controlDown = control;
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
  }

  // The text of a field of the record as the book file holds it.
  std::string Stored(int32_t id, int field) {
    AddrRec rec{};
    AddrRecExt ext{};
    rec.ext = &ext;
    std::string text;
    if (Db()->LoadRecordInto(id, &rec)) Data().GetFieldTextFor(&rec, nullptr, field, text, false, false, false);
    return text;
  }

  // The record ids of the list's rows, in order.
  std::vector<int32_t> Rows() const {
    std::vector<int32_t> ids;
    for (int row = 0; row < List()->GetCount(); ++row) ids.push_back(List()->GetItemData(row));
    return ids;
  }

  // The card tracker with these columns, its first row selected (null when
  // it lists nothing).
  CABAddressList* ShowTracker(const std::vector<int>& fields) {
    Data().SetCardList(0);
    Data().SwitchColumnSet(false);
    int32_t ids[kDocColumnCount] = {};
    for (size_t i = 0; i < fields.size(); ++i) ids[i + 1] = fields[i];
    Data().SetTrackerColumns(ids, static_cast<int>(fields.size()));
    Panes().SetActiveTracker();
    CABAddressList* tracker = Panes().GetTrackerList();
    if (!tracker->Reload(kFieldColumn1, -1, -1, false, true) || tracker->GetCount() == 0) return nullptr;
    tracker->SelectRow(0);
    return tracker;
  }

  // Types a note for the caret row's address into the notes pane and lets
  // the list take the focus back (the notes store their text).
  void StoreNoteFromPane() {
    wxTextCtrl* notes = view_->GetNotesPane()->GetEdit();
    notes->ChangeValue(kPaneNote);
    notes->MarkDirty();
    view_->RefreshCurrentRow();
  }
  static constexpr const char* kPaneNote = "Typed in the notes pane";

  // Makes room for one more address in the full book.
  void DeleteFirstRow() {
    List()->SelectRow(0);
    ASSERT_TRUE(view_->DeleteSelected(false));
  }
};

TEST_F(ListEditorTest, F2TypingAndTwoTabsStoreTheRow) {
  SetColumns({kFieldOrganization, kFieldJobTitle});
  List()->SelectRow(5);
  const int32_t id = List()->GetItemData(5);
  Key(List(), WXK_F2);
  ASSERT_EQ(Editor().IsEditing(), 1);
  EXPECT_EQ(Editor().GetEditColumn(), 1);
  EXPECT_EQ(Edit(0)->GetField(), kFieldOrganization);
  Edit(0)->SetValue("Acme Pianos");
  Key(Edit(0), WXK_TAB);
  ASSERT_EQ(Editor().GetEditColumn(), 2);
  EXPECT_EQ(Stored(id, kFieldOrganization), Stored(id, kFieldOrganization));  // nothing stored yet
  EXPECT_NE(Stored(id, kFieldOrganization), "Acme Pianos");
  Edit(0)->SetValue("Tuner");
  Key(Edit(0), WXK_TAB);
  EXPECT_EQ(Editor().IsEditing(), 0);
  EXPECT_EQ(Stored(id, kFieldOrganization), "Acme Pianos");
  EXPECT_EQ(Stored(id, kFieldJobTitle), "Tuner");

  // The book file holds it after closing and opening again.
  ASSERT_TRUE(Close());
  ASSERT_TRUE(Open());
  EXPECT_EQ(Stored(id, kFieldOrganization), "Acme Pianos");
}

TEST_F(ListEditorTest, NameColumnFollowsTheNameOrderAndCaptionsItsBoxes) {
  SetColumns({kFieldNameOrOrganization, kFieldCityStateZip, kFieldNote});
  ASSERT_TRUE(Editor().BeginEdit(2, 1));
  ASSERT_EQ(Editor().IsEditing(), 4);
  EXPECT_EQ(Edit(0)->GetField(), kFieldLastName);
  ASSERT_NE(Editor().GetPanel(), nullptr);
  EXPECT_EQ(Editor().GetPanel()->GetBoxes().size(), 4u);
  EXPECT_LT(Editor().GetPanel()->GetPosition().y, Edit(0)->GetPosition().y);
  options_.lastFirst = false;
  view_->OnUpdate(nullptr, nullptr);  // any hint lays out again
  CKelvorHint hint(kHintNameOrder);
  doc_->UpdateAllViews(nullptr, &hint);
  ASSERT_EQ(Editor().IsEditing(), 4);
  EXPECT_EQ(Edit(0)->GetField(), kFieldFirstName);
  // A composed column and the note cannot be stored through a box: they
  // are read-only.
  for (int column : {2, 3}) {
    ASSERT_TRUE(Editor().BeginEdit(2, column));
    EXPECT_FALSE(Edit(0)->IsEditable()) << column;
  }
}

TEST_F(ListEditorTest, PhonesAreStoredInTheirFormAndTheBoxesFollowScrolling) {
  SetColumns({kFieldWorkPhoneAndExt, kFieldOrganization});
  const int32_t id = List()->GetItemData(1);
  List()->SelectRow(1);
  ASSERT_TRUE(Editor().BeginEdit(1, 1));
  ASSERT_EQ(Editor().IsEditing(), 2);
  EXPECT_EQ(Edit(0)->GetField(), kFieldWorkPhone);
  Edit(0)->SetValue("5551234567");
  Edit(1)->SetValue("12");
  ASSERT_TRUE(Editor().EndEdit(true));
  EXPECT_EQ(Stored(id, kFieldWorkPhone), "(555) 123-4567");
  EXPECT_EQ(Stored(id, kFieldWorkPhoneExt), "12");
  EXPECT_EQ(Edit(0)->GetValue(), "(555) 123-4567");

  const int row = Editor().GetEditRow();
  List()->SetTopIndex(List()->GetTopIndex() + 1);
  PumpUntil([&] { return Edit(0)->GetPosition().y == List()->GetItemRect(row).y; });
  EXPECT_EQ(Edit(0)->GetPosition().y, List()->GetItemRect(row).y);
}

TEST_F(ListEditorTest, BadDateIsRefusedWithNothingStored) {
  SetColumns({kFieldEvent1AndDate, kFieldJobTitle});
  const int32_t id = List()->GetItemData(4);
  const std::string date = Stored(id, kFieldEvent1Date);
  const std::string title = Stored(id, kFieldEvent1Title);
  List()->SelectRow(4);
  ASSERT_TRUE(Editor().BeginEdit(4, 1));
  ASSERT_EQ(Editor().IsEditing(), 2);
  Edit(0)->SetValue("13/45/1999");
  Edit(1)->SetValue("Party");
  // Neither a move within the row nor leaving it passes the bad date.
  for (int direction : {CABListEditor::kNextColumn, CABListEditor::kRowBelow}) {
    ShownMessage shown;
    ANSWER_PROMPT(EXPECT_FALSE(Editor().MoveEdit(direction)), AnswerPrompt(shown));
    EXPECT_TRUE(shown.message.StartsWith("Invalid date")) << shown.message;
    EXPECT_EQ(Editor().GetEditRow(), 4);
    EXPECT_EQ(Editor().GetEditColumn(), 1);
    std::string working;
    Data().GetFieldTextFor(&Editor().GetWorkingRecord(), nullptr, kFieldEvent1Title, working, false, false, false);
    EXPECT_EQ(working, title);
  }
  EXPECT_EQ(Stored(id, kFieldEvent1Date), date);
  EXPECT_EQ(Stored(id, kFieldEvent1Title), title);

  // Corrected, the row is stored when left.
  Edit(0)->SetValue("12/24/1999");
  EXPECT_TRUE(Editor().MoveEdit(CABListEditor::kRowBelow));
  EXPECT_EQ(Stored(id, kFieldEvent1Title), "Party");
  EXPECT_EQ(Stored(id, kFieldEvent1Date), "12/24/1999");
}

TEST_F(ListEditorTest, NewRowCommittedTwiceIsOneRecord) {
  SetColumns({kFieldOrganization, kFieldJobTitle});
  DeleteFirstRow();
  const int before = List()->GetCount();
  List()->SelectRow(10);
  CKelvorHint add(kHintAddIntoList);
  doc_->UpdateAllViews(nullptr, &add);
  ASSERT_EQ(Editor().IsEditing(), 1);
  EXPECT_TRUE(Editor().IsNewRecord());
  EXPECT_EQ(Editor().GetEditRow(), 10);
  EXPECT_EQ(List()->GetItemData(10), kPlaceholderRowId);
  Edit(0)->SetValue("Newco");
  ASSERT_TRUE(Editor().EndEdit(true));  // the book commits before it saves
  const int32_t id = Editor().GetWorkingRecord().id;
  EXPECT_GT(id, 0);
  EXPECT_FALSE(Editor().IsNewRecord());
  EXPECT_EQ(List()->GetCount(), before + 1);
  EXPECT_EQ(List()->FindRowOfId(kPlaceholderRowId), -1);
  EXPECT_EQ(List()->GetItemData(Editor().GetEditRow()), id);

  Edit(0)->SetValue("Newco Two");
  ASSERT_TRUE(Editor().EndEdit(true));
  EXPECT_EQ(List()->GetCount(), before + 1);
  EXPECT_EQ(Db()->GetRecordCount(), before + 1);
  EXPECT_EQ(Stored(id, kFieldOrganization), "Newco Two");
  EXPECT_EQ(List()->GetItemData(Editor().GetEditRow()), id);
}

// A row the book refuses (another program is writing in it), an edited one
// or a new one, stays open as the user left it: the book and the list's rows
// are unchanged, and the failure is reported.
TEST_F(ListEditorTest, ARowTheBookRefusesStaysOpenAndChangesNothing) {
  SetColumns({kFieldOrganization});
  DeleteFirstRow();  // room for a new address
  for (const bool newRow : {false, true}) {
    List()->SelectRow(3);
    if (newRow) {
      CKelvorHint add(kHintAddIntoList);
      doc_->UpdateAllViews(nullptr, &add);
    } else {
      Key(List(), WXK_F2);
    }
    ASSERT_EQ(Editor().IsEditing(), 1) << newRow;
    const int row = Editor().GetEditRow();
    const int32_t id = List()->GetItemData(row);
    const std::string stored = Stored(id, kFieldOrganization);
    const std::vector<int32_t> rows = Rows();
    const int count = Db()->GetRecordCount();
    Edit(0)->SetValue("Refused Ltd");
    ShownMessage shown;
    {
      BookWriteLock other(book_);
      ASSERT_TRUE(other.Held());
      wxTEST_DIALOG(EXPECT_FALSE(Editor().EndEdit(true)), ExpectMessageBox(shown));
    }
    EXPECT_EQ(shown.message, "Unable to complete operation.") << newRow;
    EXPECT_EQ(Editor().IsEditing(), 1) << newRow;
    EXPECT_EQ(Editor().GetEditRow(), row) << newRow;
    EXPECT_EQ(Editor().IsNewRecord(), newRow);
    EXPECT_EQ(Edit(0)->GetValue(), "Refused Ltd") << newRow;
    EXPECT_EQ(Rows(), rows) << newRow;
    EXPECT_EQ(Db()->GetRecordCount(), count) << newRow;
    EXPECT_EQ(Stored(id, kFieldOrganization), stored) << newRow;
    Editor().DropEdit();
  }
}

TEST_F(ListEditorTest, EscOnAnUntouchedPlaceholderRemovesItWithoutAQuestion) {
  SetColumns({kFieldOrganization});
  const int before = List()->GetCount();
  List()->SelectRow(3);
  CKelvorHint add(kHintAddIntoList);
  doc_->UpdateAllViews(nullptr, &add);
  ASSERT_EQ(Editor().IsEditing(), 1);
  ShownMessage shown;
  {
    AnswerPrompt answering(shown);
    Key(Edit(0), WXK_ESCAPE);
  }
  EXPECT_TRUE(shown.message.empty()) << shown.message;
  EXPECT_EQ(Editor().IsEditing(), 0);
  EXPECT_EQ(List()->GetCount(), before);
  EXPECT_EQ(List()->FindRowOfId(kPlaceholderRowId), -1);
}

TEST_F(ListEditorTest, RowWithoutANameIsRefusedAsAnInvalidAddress) {
  SetColumns({kFieldOrganization});
  List()->SelectRow(3);
  CKelvorHint add(kHintAddIntoList);
  doc_->UpdateAllViews(nullptr, &add);
  Edit(0)->SetValue("   ");
  wxTEST_DIALOG(EXPECT_FALSE(Editor().EndEdit(true)), AnswerInvalidAddress(wxID_OK));
  EXPECT_EQ(Editor().IsEditing(), 1);  // "Correct": the row stays open
  const int count = List()->GetCount();
  wxTEST_DIALOG(EXPECT_FALSE(Editor().EndEdit(true)), AnswerInvalidAddress(wxID_CANCEL));
  EXPECT_EQ(Editor().IsEditing(), 0);  // "Delete": the placeholder goes
  EXPECT_EQ(List()->GetCount(), count - 1);
  EXPECT_EQ(List()->FindRowOfId(kPlaceholderRowId), -1);
}

TEST_F(ListEditorTest, YearBoxesSetTheCardMarks) {
  CABAddressList* tracker = ShowTracker({kFieldName, kFieldSent1996, kFieldReceived1996});
  ASSERT_NE(tracker, nullptr);
  const int32_t id = tracker->GetItemData(0);
  CABListEditor& editor = tracker->GetEditor();
  auto tick = [&](bool on) {
    auto* box = dynamic_cast<CABListButton*>(editor.GetControls().at(0));
    ASSERT_NE(box, nullptr);
    box->SetValue(on);
    wxCommandEvent clicked(wxEVT_CHECKBOX, box->GetId());
    clicked.SetEventObject(box);
    box->ProcessWindowEvent(clicked);
  };
  auto stored = [&] {
    CardMarksRec marks{};
    Db()->LoadCardMarksInto(id, &marks);
    return Db()->GetCardMark(0, 1996, &marks);
  };
  ASSERT_TRUE(editor.BeginEdit(0, 2));
  tick(true);  // Sent
  ASSERT_TRUE(editor.MoveEdit(CABListEditor::kNextColumn));
  tick(true);  // Received on a row marked sent
  ASSERT_TRUE(editor.EndEdit(true));
  EXPECT_EQ(stored(), '3');
  tick(false);
  ASSERT_TRUE(editor.EndEdit(true));
  EXPECT_EQ(stored(), '1');
}

TEST_F(ListEditorTest, DoubleClickEndsTheEditAndSlowSecondClickOpensACell) {
  SetColumns({kFieldOrganization, kFieldJobTitle});
  List()->SelectRow(0);
  wxRect caret;
  ASSERT_TRUE(List()->GetCaretRect(caret));
  const wxPoint inside(caret.x + 10, caret.y + caret.height / 2);
  EXPECT_TRUE(Editor().OnLButtonDown(inside, false));
  EXPECT_TRUE(Editor().IsClickPending());
  EXPECT_TRUE(Editor().OnLButtonDblClk());  // a double-click cancels the pending open
  EXPECT_FALSE(Editor().IsClickPending());
  EXPECT_EQ(Editor().IsEditing(), 0);
  EXPECT_TRUE(Editor().OnLButtonDown(inside, false));
  Editor().OnTimer();  // the double-click time passed
  ASSERT_EQ(Editor().IsEditing(), 1);
  EXPECT_EQ(Editor().GetEditRow(), 0);
  EXPECT_EQ(Editor().GetEditColumn(), 1);
  // A Ctrl-click elsewhere keeps what was typed.
  Edit(0)->SetValue("Kept Co");
  const int32_t id = List()->GetItemData(0);
  EXPECT_TRUE(Editor().OnLButtonDown(wxPoint(10, caret.y + caret.height * 3 + 2), true));
  EXPECT_EQ(Editor().IsEditing(), 0);
  EXPECT_EQ(Stored(id, kFieldOrganization), "Kept Co");
}

// A click on the selected row opens its name with Last selected; Delete,
// meant for the address, erases the last name, which Up stores. Undo right
// after gives the name back, on disk too; the change was stored as any
// edit is, with today's date.
TEST_F(ListEditorTest, ClickDeleteUpIsTakenBackByUndo) {
  SetColumns({kFieldNameOrOrganization, kFieldOrganization});
  const int row = 5;
  const int32_t id = List()->GetItemData(row);
  const int32_t above = List()->GetItemData(row - 1);
  const std::string last = Stored(id, kFieldLastName);
  const std::string date = Stored(id, kFieldLastModified);
  ASSERT_FALSE(last.empty());
  List()->SelectRow(row);
  List()->SetFocus();
  wxRect caret;
  ASSERT_TRUE(List()->GetCaretRect(caret));
  wxUIActionSimulator user;
  user.MouseMove(List()->ClientToScreen(wxPoint(caret.x + 10, caret.y + caret.height / 2)));
  user.MouseClick();
  ASSERT_TRUE(WaitFor([this] { return Editor().IsEditing() == 4 && wxWindow::FindFocus() == Edit(0); }));
  EXPECT_EQ(Edit(0)->GetField(), kFieldLastName);
  ASSERT_TRUE(WaitFor([this] {
    long from = 0, to = 0;
    Edit(0)->GetSelection(&from, &to);
    return from == 0 && to == Edit(0)->GetLastPosition() && to > 0;
  }));
  EXPECT_FALSE(Enabled(kCmdUndo));
  user.Char(WXK_DELETE);
  user.Char(WXK_UP);
  // The row above is open now (the erased name moved the row in the order).
  ASSERT_TRUE(WaitFor([&] { return Editor().IsEditing() && Editor().GetEditRow() == List()->FindRowOfId(above); }))
      << Editor().GetEditRow() << " " << List()->FindRowOfId(above) << " " << Stored(id, kFieldLastName);
  EXPECT_EQ(Stored(id, kFieldLastName), "");
  EXPECT_NE(Stored(id, kFieldLastModified), date);

  ASSERT_TRUE(Enabled(kCmdUndo));
  Command(kCmdUndo);
  EXPECT_EQ(Stored(id, kFieldLastName), last);
  EXPECT_EQ(Stored(id, kFieldLastModified), date);
  EXPECT_EQ(Editor().IsEditing(), 0);
  const int back = List()->FindRowOfId(id);
  ASSERT_GE(back, 0);
  EXPECT_EQ(List()->GetSelItems(), std::vector<int>{back});
  EXPECT_EQ(List()->GetCaretIndex(), back);
  EXPECT_FALSE(Enabled(kCmdUndo));  // taken back once
  ASSERT_TRUE(Close());
  ASSERT_TRUE(Open());
  EXPECT_EQ(Stored(id, kFieldLastName), last);
}

// Cancels the Edit sheet as it comes up.
using CancelSheet = CancelDialog<CDlgAddSheet>;

// How a row opened in the list is left, each as the user leaves it.
struct Leaving {
  const char* name;
  std::function<void()> leave;
};

// A change typed into a row, or a letter typed and erased again.
struct Typing {
  const char* name;
  bool changes;
};

// Cook (row 2) deleted, then row 5's organisation typed into in the list
// and the row left: a row whose text ends as it was records nothing and
// Undo gives Cook back; a change is taken back by the first Undo and Cook
// by the second. Neither ever costs the undo of the delete.
TEST_F(ListEditorTest, AnEditInTheListNeverCostsTheUndoOfAnEarlierDelete) {
  const Leaving leavings[] = {
      {"Up", [this] { Key(Edit(0), WXK_UP); }},
      {"Down", [this] { Key(Edit(0), WXK_DOWN); }},
      // Past the last column Enter stores the row and opens the Edit sheet.
      {"Enter", [this] { wxTEST_DIALOG(Key(Edit(0), WXK_RETURN), CancelSheet()); }},
      {"Tab", [this] { Key(Edit(0), WXK_TAB); }},
      {"click on another row",
       [this] {
         wxRect caret;
         ASSERT_TRUE(List()->GetCaretRect(caret));
         Editor().OnLButtonDown(wxPoint(caret.x + 10, caret.y + caret.height * 4 + 2), false);
       }},
  };
  for (const Typing typing : {Typing{"a letter typed and erased", false}, Typing{"a change", true}}) {
    for (const Leaving& leaving : leavings) {
      SCOPED_TRACE(std::string(typing.name) + ", left by " + leaving.name);
      ASSERT_TRUE(OpenAfresh());
      SetColumns({kFieldOrganization});
      const int count = List()->GetCount();
      List()->SelectRow(2);
      ASSERT_TRUE(view_->DeleteSelected(false));
      ASSERT_EQ(List()->GetCount(), count - 1);
      List()->SelectRow(5);
      const int32_t id = List()->GetItemData(5);
      const std::string organization = Stored(id, kFieldOrganization);
      const std::string date = Stored(id, kFieldLastModified);
      Key(List(), WXK_F2);
      ASSERT_EQ(Editor().IsEditing(), 1);
      Edit(0)->SetValue(Edit(0)->GetValue() + "x");
      Edit(0)->SetValue(typing.changes ? "Changed Co" : Edit(0)->GetValue().RemoveLast());
      leaving.leave();
      ASSERT_TRUE(Editor().CloseEdit(true));
      // Back in the list (Tab passed the focus on to the notes, whose Undo
      // is their text's), as the user clicks it.
      List()->SetFocus();
      ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == List(); }));
      EXPECT_EQ(Stored(id, kFieldOrganization), typing.changes ? "Changed Co" : organization);

      ASSERT_TRUE(Enabled(kCmdUndo));
      Command(kCmdUndo);
      EXPECT_EQ(Stored(id, kFieldOrganization), organization);
      EXPECT_EQ(Stored(id, kFieldLastModified), date);
      if (typing.changes) {
        EXPECT_EQ(List()->GetCount(), count - 1);  // Cook still deleted
        ASSERT_TRUE(Enabled(kCmdUndo));
        Command(kCmdUndo);
      }
      EXPECT_EQ(List()->GetCount(), count);
      EXPECT_FALSE(Enabled(kCmdUndo));
    }
  }
}

// A command that changes the list's rows under an open row, and what the
// open row's record then holds.
struct RowsCommand {
  enum class Edited { kTyped, kGone, kAsBefore };
  const char* name;
  std::function<void()> run;
  Edited edited;
  // The note the open row's address holds afterwards (unchecked when null).
  const char* note = nullptr;
  // Set-up before the row is opened (none when empty).
  std::function<void()> prepare;
  // The rows stay as they were: the row stays open, over its own address.
  bool staysOpen = false;
};

RowsCommand Row(const char* name, std::function<void()> run, RowsCommand::Edited edited, const char* note = nullptr,
                std::function<void()> prepare = {}, bool staysOpen = false) {
  return RowsCommand{name, std::move(run), edited, note, std::move(prepare), staysOpen};
}

// Fails the test on any modal dialog shown while it lives, and closes the
// dialog with Cancel; a failed assertion (an expected dialog that never came
// up) fails the test too, where it would show the toolkit's assertion
// dialog: nothing nobody answers can hang the test. Dialogs a test expects
// (wxTEST_DIALOG within its life) are answered first.
class RefuseModalDialogs : public wxModalDialogHook {
 public:
  explicit RefuseModalDialogs(std::string during)
      : during_(std::move(during)), previousAssert_(wxSetAssertHandler(&FailAssertion)) {
    Register();
  }
  ~RefuseModalDialogs() override {
    Unregister();
    wxSetAssertHandler(previousAssert_);
  }
  RefuseModalDialogs(const RefuseModalDialogs&) = delete;
  RefuseModalDialogs& operator=(const RefuseModalDialogs&) = delete;

 protected:
  int Enter(wxDialog* dialog) override {
    const auto* box = dynamic_cast<wxMessageDialog*>(dialog);
    ADD_FAILURE() << "a dialog came up during " << during_ << ": \"" << dialog->GetTitle() << "\" "
                  << (box ? box->GetMessage() : wxString());
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}

 private:
  static void FailAssertion(const wxString& file, int line, const wxString&, const wxString& condition,
                            const wxString& message) {
    ADD_FAILURE_AT(file.utf8_string().c_str(), line) << condition << ": " << message;
  }

  std::string during_;
  wxAssertHandler_t previousAssert_;
};

// Row 5 open with its organisation typed over; a command that changes or
// reorders the list's rows ends the open row first (storing it while it is
// still there), and whatever the user does next (Enter, Up, a click
// elsewhere) writes into no other record. A note the notes pane stores
// meanwhile is kept when the row is stored.
TEST_F(ListEditorTest, ACommandThatChangesTheRowsEndsTheOpenRowFirst) {
  using Edited = RowsCommand::Edited;
  ShownMessage shown;
  const RowsCommand commands[] = {
      Row("Delete", [&] { ANSWER_PROMPT(Command(kCmdDeleteAddress), AnswerPrompt(shown, wxID_YES)); }, Edited::kGone),
      // Cut and Copy of addresses, as their commands run them when the focus
      // is in no box (in a box they cut and copy its text).
      Row("Cut", [this] { view_->CutSelected(); }, Edited::kGone),
      Row("Copy", [this] { view_->CopySelected(); }, Edited::kTyped),
      Row("Paste", [this] { Command(kCmdPaste); }, Edited::kTyped),
      Row("Undo of an earlier delete", [this] { Command(kCmdUndo); }, Edited::kAsBefore),
      Row("Show All", [this] { Command(kCmdShowAll); }, Edited::kTyped),
      Row("Show Groups",
          [this] { wxTEST_DIALOG(Command(kCmdShowGroups), CancelDialog<CDlgShowGroups>()); },
          Edited::kTyped),
      Row("Search and Replace",
          [this] { wxTEST_DIALOG(Command(kCmdSearchReplace), CancelDialog<CDlgSearchReplace>()); },
          Edited::kTyped),
      Row("Sort by city", [this] { Command(kCmdSort1City); }, Edited::kTyped),
      Row("Sort by the key it has", [this] { Command(kCmdSort1FirstColumn); }, Edited::kTyped),
      Row("the sorted column's field changed", [this] { view_->SetColumnFieldAt(1, kFieldCity); }, Edited::kTyped),
      Row("Find Next", [this] { Command(kCmdFindNext); }, Edited::kTyped),
      Row("Add", [this] { wxTEST_DIALOG(Command(kCmdAddAddress), CancelSheet()); }, Edited::kTyped),
      // The notes pane of the same book stores a note into the open row's
      // address, as when the list takes the focus back from it.
      Row("a note stored by the notes pane", [this] { StoreNoteFromPane(); }, Edited::kTyped, kPaneNote, nullptr, true),
      Row("a note stored by the notes pane, the list sorted by notes", [this] { StoreNoteFromPane(); },
          Edited::kTyped, kPaneNote,
          [this] {
            SetColumns({kFieldOrganization, kFieldNote});
            view_->Resort(kFieldColumn2, -1, -1, true);
          }),
  };
  const Leaving leavings[] = {
      {"Enter", [this] { wxTEST_DIALOG(Key(Edit(0), WXK_RETURN), CancelSheet()); }},
      {"Up", [this] { Key(Edit(0), WXK_UP); }},
      {"click on another row", [this] { Editor().OnLButtonDown(wxPoint(10, List()->GetItemRect(1).y + 2), false); }},
  };
  for (const RowsCommand& command : commands) {
    for (const Leaving& leaving : leavings) {
      SCOPED_TRACE(std::string(command.name) + ", then " + leaving.name);
      RefuseModalDialogs unanswered(std::string(command.name) + ", then " + leaving.name);
      ASSERT_TRUE(OpenAfresh());
      SetColumns({kFieldOrganization});
      List()->SelectRow(2);
      ASSERT_TRUE(view_->DeleteSelected(false));  // something for Undo to give back
      Data().GetGroupFilter().showAll = false;     // something for Show All to show
      List()->SelectRow(0);
      ASSERT_TRUE(view_->CopySelected());  // something to paste
      view_->RememberFindText("a");        // something for Find Next to find
      if (command.prepare) command.prepare();
      std::vector<std::string> before;
      const std::vector<int32_t> ids = Rows();
      for (int32_t id : ids) before.push_back(Stored(id, kFieldOrganization) + "|" + Stored(id, kFieldLastModified));
      List()->SelectRow(5);
      const int32_t edited = List()->GetItemData(5);
      Key(List(), WXK_F2);
      ASSERT_EQ(Editor().IsEditing(), 1);
      Edit(0)->SetValue("Typed Co");
      command.run();
      if (command.staysOpen) {
        EXPECT_EQ(Editor().IsEditing(), 1);
        EXPECT_EQ(List()->GetItemData(Editor().GetEditRow()), edited);
      } else {
        EXPECT_EQ(Editor().IsEditing(), 0);
      }
      if (Editor().IsEditing()) {
        AnswerPrompt answering(shown);
        leaving.leave();
        Editor().CloseEdit(true);
      }
      for (size_t n = 0; n < ids.size(); ++n) {
        if (ids[n] == edited || List()->FindRowOfId(ids[n]) < 0) continue;
        EXPECT_EQ(Stored(ids[n], kFieldOrganization) + "|" + Stored(ids[n], kFieldLastModified), before[n]) << ids[n];
      }
      switch (command.edited) {
        case Edited::kTyped:
          EXPECT_EQ(Stored(edited, kFieldOrganization), "Typed Co");
          break;
        case Edited::kGone:
          EXPECT_EQ(List()->FindRowOfId(edited), -1);
          break;
        case Edited::kAsBefore:
          EXPECT_EQ(Stored(edited, kFieldOrganization) + "|" + Stored(edited, kFieldLastModified),
                    before[static_cast<size_t>(std::find(ids.begin(), ids.end(), edited) - ids.begin())]);
          break;
      }
      if (command.note) {
        EXPECT_EQ(Stored(edited, kFieldNote), command.note);
      }
    }
  }
}

// The kinds of damage an undo book may meet, made in its place.
struct UndoDamage {
  const char* name;
  std::function<void(const std::string&)> make;
};

// Undo meets an undo book that cannot be read: the message names it and the
// name it is kept under, and the other undo book goes on; Undo is never
// blocked with "Unable to complete operation.".
TEST_F(ListEditorTest, AnUnreadableUndoBookIsSetAsideAndUndoGoesOn) {
  const UndoDamage damages[] = {
      {"an empty file", [](const std::string& path) { WriteFileBytes(path, "", 0600); }},
      {"random bytes", [](const std::string& path) { WriteFileBytes(path, std::string(3000, '\x5a'), 0600); }},
      {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
  };
  for (const CABUndoDatabase::Kind kind : {CABUndoDatabase::Kind::kChange, CABUndoDatabase::Kind::kDeletion}) {
    for (const UndoDamage& damage : damages) {
      const bool change = kind == CABUndoDatabase::Kind::kChange;
      SCOPED_TRACE(std::string(damage.name) + (change ? " for the change" : " for the delete"));
      ASSERT_TRUE(OpenAfresh());
      SetColumns({kFieldOrganization});
      const int count = List()->GetCount();
      List()->SelectRow(2);
      ASSERT_TRUE(view_->DeleteSelected(false));
      List()->SelectRow(5);
      const int32_t id = List()->GetItemData(5);
      const std::string organization = Stored(id, kFieldOrganization);
      Key(List(), WXK_F2);
      Edit(0)->SetValue("Changed Co");
      Key(Edit(0), WXK_UP);
      ASSERT_TRUE(Editor().CloseEdit(true));
      std::string undoPath;
      ASSERT_TRUE(CABUndoDatabase::UndoPathFor(doc_->GetBookPath(), undoPath, kind));
      std::filesystem::remove(undoPath);
      damage.make(undoPath);

      if (!change) Command(kCmdUndo);  // the change, newer, goes back first
      ShownMessage shown;
      wxTEST_DIALOG(Command(kCmdUndo), ExpectMessageBox(shown));
      EXPECT_NE(shown.message.utf8_string().find(undoPath), std::string::npos) << shown.message;
      EXPECT_NE(shown.message.utf8_string().find(".damaged"), std::string::npos) << shown.message;
      EXPECT_FALSE(std::filesystem::exists(undoPath));
      // With the change's undo book set aside, the change stays and the
      // delete came back in the same Undo; with the delete's, the change went
      // back first and nothing more is there to give back.
      EXPECT_EQ(Stored(id, kFieldOrganization), change ? "Changed Co" : organization);
      EXPECT_EQ(List()->GetCount(), change ? count : count - 1);
      EXPECT_FALSE(Enabled(kCmdUndo));
    }
  }
}

// A box whose field number is also a command's (Primary Address Line 1 and
// Find Next, which is off until a find) stays enabled with the focus once
// the commands' enabling has run: keys typed through the display go into
// it, not to the list's type-ahead.
TEST_F(ListEditorTest, TheAddressLine1BoxTakesWhatIsTyped) {
  SetColumns({kFieldAddressLine1, kFieldOrganization});
  ASSERT_FALSE(Enabled(kCmdFindNext));
  List()->SelectRow(5);
  List()->SetFocus();
  Key(List(), WXK_F2);
  ASSERT_EQ(Editor().IsEditing(), 1);
  ASSERT_EQ(Edit(0)->GetField(), kFieldAddressLine1);
  ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == Edit(0); }));
  Edit(0)->SelectAll();
  wxUIActionSimulator user;
  user.Text("zq9 lane");
  EXPECT_TRUE(WaitFor([this] { return Edit(0)->GetValue() == "zq9 lane"; })) << Edit(0)->GetValue();
  EXPECT_TRUE(Edit(0)->IsEnabled());
  EXPECT_EQ(List()->GetSelItems(), std::vector<int>{5});
}

// The same for the card tracker's year boxes: the box of Received 1995
// (field 61) is no part of the first-column sort, which is off in the
// tracker.
TEST_F(ListEditorTest, AYearBoxIsNotTurnedOffWithTheSortCommandOfItsNumber) {
  CABAddressList* tracker = ShowTracker({kFieldName, kFieldReceived1995});
  ASSERT_NE(tracker, nullptr);
  ASSERT_FALSE(Enabled(kCmdSort1FirstColumn));
  CABListEditor& editor = tracker->GetEditor();
  ASSERT_TRUE(editor.BeginEdit(0, 2));
  wxWindow* box = editor.GetControls().at(0);
  // What idle time does with every window: its command's enabling.
  box->UpdateWindowUI();
  EXPECT_TRUE(box->IsEnabled());
}

// Cut, Copy and Paste on the view act on the focused box's text, not on the
// addresses, while a row is open.
TEST_F(ListEditorTest, EditCommandsWorkOnTheFocusedBoxText) {
  SetColumns({kFieldOrganization, kFieldJobTitle});
  List()->SelectRow(5);
  Key(List(), WXK_F2);
  ASSERT_EQ(Editor().IsEditing(), 1);
  Edit(0)->SetFocus();
  ASSERT_TRUE(PumpUntil([this] { return wxWindow::FindFocus() == Edit(0); }));
  auto command = [this](int id) {
    wxCommandEvent event(wxEVT_MENU, WxCommandId(id));
    view_->ProcessEvent(event);
  };
  const int records = Db()->GetRecordCount();
  Edit(0)->SetValue("Acme Pianos");
  Edit(0)->SetSelection(0, 4);
  command(kCmdCut);
  EXPECT_EQ(Edit(0)->GetValue(), " Pianos");
  EXPECT_EQ(Db()->GetRecordCount(), records);  // no address was cut
  Edit(0)->SetInsertionPointEnd();
  command(kCmdPaste);
  EXPECT_EQ(Edit(0)->GetValue(), " PianosAcme");
  Edit(0)->SetSelection(1, 7);
  command(kCmdCopy);
  Edit(0)->SetValue("");
  command(kCmdPaste);
  EXPECT_EQ(Edit(0)->GetValue(), "Pianos");
  EXPECT_EQ(Editor().IsEditing(), 1);  // the row stays open
}

// What leaving a changed row costs the book: one read of its record, one
// commit (the change with its undo) and one announcement, whichever key
// leaves it; Undo then takes the change back.
TEST_F(ListEditorTest, LeavingAChangedRowReadsCommitsAndAnnouncesOnce) {
  SetColumns({kFieldOrganization});
  struct Leave {
    const char* name;
    int key;
    bool control;
  };
  for (const Leave& leave : {Leave{"Tab", WXK_TAB, false}, Leave{"Ctrl+Space", WXK_SPACE, true}}) {
    List()->SelectRow(5);
    const int32_t id = List()->GetItemData(5);
    const std::string was = Stored(id, kFieldOrganization);
    Key(List(), WXK_F2);
    ASSERT_EQ(Editor().IsEditing(), 1) << leave.name;
    Edit(0)->SetValue("Counted Ltd");
    int commits = 0, announced = 0;
    // The book's own commits (the undo book's part joins the book's).
    CEditBatch::SetPhaseHook([this, &commits](CEditBatch::Phase phase, const CABDatabase& db) {
      if (phase == CEditBatch::Phase::kCommitted && &db == Db()) ++commits;
    });
    const CBookEditNotice::Subscription told =
        CBookEditNotice::Subscribe([&announced](CABDatabase&, const BookEdit&) { ++announced; });
    const std::int64_t reads = Db()->GetRecordReads();
    Key(Edit(0), leave.key, leave.control);
    const std::int64_t read = Db()->GetRecordReads() - reads;
    CEditBatch::SetPhaseHook(nullptr);
    EXPECT_EQ(Editor().IsEditing(), 0) << leave.name;
    EXPECT_EQ(read, 1) << leave.name;
    EXPECT_EQ(commits, 1) << leave.name;
    EXPECT_EQ(announced, 1) << leave.name;
    EXPECT_EQ(Stored(id, kFieldOrganization), "Counted Ltd") << leave.name;
    view_->UndoLastEdit();
    EXPECT_EQ(Stored(id, kFieldOrganization), was) << leave.name;
  }
}

}  // namespace

// A book that another program holds locked as a whole: the windows wait for
// it once at most and say why nothing happened.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/testing.h>

#include <string>
#include <vector>

#include "browser/lists/ABListEditor.h"
#include "core/record/FieldIds.h"
#include "core/services/ABUtility.h"
#include "core/services/StatusPanes.h"
#include "core/store/KelvorDocData.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/books/BookWriteLock.h"

namespace {

constexpr const char* kBookHeld = "The address book file is in use by another program.";

// The status bar's panes as the program sets them.
class RecordedPanes : public StatusPanes {
 public:
  RecordedPanes() : before_(Install(this)) {}
  ~RecordedPanes() override { Install(before_); }
  RecordedPanes(const RecordedPanes&) = delete;
  RecordedPanes& operator=(const RecordedPanes&) = delete;

  void SetPaneText(int pane, const std::string& text) override {
    if (pane == CABUtility::kMessagePane) message = text;
  }
  void SetDispatchAll(bool) override {}
  void SetMeter(int, bool) override {}

  std::string message;

 private:
  StatusPanes* before_;
};

class HeldBookTest : public OpenBookTest {
 protected:
  void SetUp() override {
    OpenBookTest::SetUp();
    ASSERT_TRUE(Open());
    SetColumns({kFieldOrganization});
  }

  std::vector<int32_t> Rows() const {
    std::vector<int32_t> ids;
    for (int row = 0; row < List()->GetCount(); ++row) ids.push_back(List()->GetItemData(row));
    return ids;
  }

  // Paints the first rows of the list into a bitmap; the records read.
  std::int64_t PaintFirstRows(int rows) {
    const std::int64_t before = Db()->GetRecordReads();
    wxBitmap bitmap(600, 300);
    wxMemoryDC dc(bitmap);
    List()->PaintRows(dc, wxRect(0, 0, 600, rows * List()->GetItemRect(0).height));
    return Db()->GetRecordReads() - before;
  }
};

// The rows of one paint wait for the lock once, not once each: the first
// read that finds the book held ends the reading and the message pane says
// why the rows are blank. Once the book is free the rows are read again.
TEST_F(HeldBookTest, APaintWaitsForTheHeldBookOnceAndSaysWhy) {
  constexpr int kRows = 3;
  RecordedPanes panes;
  {
    BookWriteLock other(book_, BookWriteLock::Hold::kWhole);
    ASSERT_TRUE(other.Held());
    EXPECT_EQ(PaintFirstRows(kRows), 1);
  }
  EXPECT_EQ(panes.message, kBookHeld);
  EXPECT_EQ(PaintFirstRows(kRows), kRows);
}

// Delete with its question: the address to name cannot be read, and the
// user is told so; nothing is deleted.
TEST_F(HeldBookTest, DeleteThatCannotReadTheAddressSaysWhy) {
  List()->SelectRow(5);
  // The address is read from the book for the question, not taken from the
  // current record.
  Db()->GetCurrent()->id = CABDatabase::kStaleRecordId;
  const std::vector<int32_t> rows = Rows();
  const int count = Db()->GetRecordCount();
  ShownMessage shown;
  {
    BookWriteLock other(book_, BookWriteLock::Hold::kWhole);
    ASSERT_TRUE(other.Held());
    wxTEST_DIALOG(EXPECT_FALSE(view_->DeleteSelected(true)), ExpectMessageBox(shown));
  }
  EXPECT_EQ(shown.message, kBookHeld);
  EXPECT_EQ(Rows(), rows);
  EXPECT_EQ(Db()->GetRecordCount(), count);
}

// F2 on a row whose record cannot be read opens no editor on a blank record
// (which a Tab would then store over the address): the row stays closed and
// the user is told why.
TEST_F(HeldBookTest, ARowThatCannotBeReadIsNotOpenedForEditing) {
  List()->SelectRow(5);
  CABListEditor& editor = List()->GetEditor();
  ShownMessage shown;
  {
    BookWriteLock other(book_, BookWriteLock::Hold::kWhole);
    ASSERT_TRUE(other.Held());
    wxTEST_DIALOG(EXPECT_FALSE(editor.BeginEdit(5, 1)), ExpectMessageBox(shown));
  }
  EXPECT_EQ(shown.message, kBookHeld);
  EXPECT_EQ(editor.IsEditing(), 0);
  EXPECT_LT(editor.GetEditRow(), 0);
  // Free again, the row opens on its address.
  ASSERT_TRUE(editor.BeginEdit(5, 1));
  const std::int32_t id = editor.GetWorkingRecord().id;  // a copy: the record's fields are packed
  EXPECT_EQ(id, List()->GetItemData(5));
}

}  // namespace

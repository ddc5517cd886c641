// The book's windows follow its announced edits: a path that writes
// addresses through the book's record edits, and calls no window, leaves
// the lists showing the addresses as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "browser/KelvorViewImport.h"
#include "browser/lists/AddressRowModel.h"
#include "browser/panes/ABDetailView.h"
#include "core/record/CardMark.h"
#include "core/record/CommandIds.h"
#include "core/record/FieldIds.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/BookEdits.h"
#include "core/store/KelvorDocData.h"
#include "exchange/io/DelimitedImporter.h"
#include "exchange/io/ImportRun.h"
#include "exchange/io/MergeRun.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/comms/verify/MatchedWriteBack.h"
#include "tests/exchange/io/ExchangeTestKit.h"

namespace {

class AnnouncedEditsTest : public OpenBookTest {
 protected:
  void SetUp() override {
    OpenBookTest::SetUp();
    ASSERT_TRUE(Open());
    SetColumns({kFieldOrganization});
    Command(kCmdSort1Organization);
  }

  // The organisation the list's rows show, in their order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    const auto buffer = std::make_unique<AddrRecBuffer>();
    for (int row = 0; row < List()->GetCount(); ++row) {
      std::string text;
      if (Db()->LoadRecordInto(List()->GetItemData(row), &buffer->rec))
        Data().GetFieldTextFor(&buffer->rec, nullptr, kFieldOrganization, text, false, false, false);
      shown.push_back(text);
    }
    return shown;
  }

  // The organisations of every address of the book, sorted as the list
  // sorts them.
  std::vector<std::string> Stored() const {
    std::vector<std::string> stored;
    const auto buffer = std::make_unique<AddrRecBuffer>();
    Db()->ForEachRecord(1, false, &buffer->rec, [&](const AddrRec& rec) {
      std::string text;
      Data().GetFieldTextFor(&rec, nullptr, kFieldOrganization, text, false, false, false);
      stored.push_back(text);
      return true;
    });
    std::stable_sort(stored.begin(), stored.end(), CAddressRowModel::SortsBefore);
    return stored;
  }
};

struct Writer {
  const char* name;
  std::function<void(CABDatabase& db, const std::vector<int32_t>& rows)> write;
};

const Writer kWriters[] = {
    {"rename one (as the in-place row and the Edit sheet)",
     [](CABDatabase& db, const std::vector<int32_t>& rows) {
       AddrRecBuffer buffer;
       ASSERT_TRUE(db.LoadRecordInto(rows[5], &buffer.rec));
       CABDatabase::SetFieldIn(kFieldOrganization, "Zz Renamed Last", &buffer.rec);
       ASSERT_EQ(CBookEdits(db).Change(buffer.rec), EditResult::kDone);
     }},
    {"rename many (as Search and Replace and the verification's write-back)",
     [](CABDatabase& db, const std::vector<int32_t>& rows) {
       int n = 0;
       ASSERT_EQ(CBookEdits(db).UpdateEach({rows[1], rows[2], rows[3]},
                                           [&n](AddrRec& rec) {
                                             char text[32];
                                             std::snprintf(text, sizeof text, "Aa Renamed %d", 3 - n++);
                                             CABDatabase::SetFieldIn(kFieldOrganization, text, &rec);
                                             return true;
                                           }),
                 EditResult::kDone);
     }},
    {"delete, then add (as Cut and Paste, Import, Merge)",
     [](CABDatabase& db, const std::vector<int32_t>& rows) {
       ASSERT_EQ(CBookEdits(db).Delete({rows[7], rows[8]}).result, EditResult::kDone);
       AddrRecBuffer buffer;
       CBookEdits::BlankAddress(buffer.rec);
       CABDatabase::SetFieldIn(kFieldOrganization, "Mm Added", &buffer.rec);
       ASSERT_EQ(CBookEdits(db).Add(buffer.rec), EditResult::kDone);
     }},
    {"delete, then undo",
     [](CABDatabase& db, const std::vector<int32_t>& rows) {
       ASSERT_EQ(CBookEdits(db).Delete({rows[9]}).result, EditResult::kDone);
       ASSERT_EQ(CBookEdits(db).Undo().result, EditResult::kDone);
     }},
};

TEST_F(AnnouncedEditsTest, AWriterWithoutAWindowCallLeavesTheListShowingTheBook) {
  for (const Writer& writer : kWriters) {
    std::vector<int32_t> rows;
    for (int row = 0; row < List()->GetCount(); ++row) rows.push_back(List()->GetItemData(row));
    ASSERT_GT(rows.size(), 10u);
    writer.write(*Db(), rows);
    EXPECT_EQ(List()->GetCount(), Db()->GetRecordCount()) << writer.name;
    EXPECT_EQ(Shown(), Stored()) << writer.name;
  }
}

// The writers of the windows' own layers (the import and merge loops with
// the view's import glue, the verification's write-back, the Card Tracker's
// marks), none of which refreshes a list or pane itself: the list holds one
// row of each address, in the order a fresh fill gives, and the preview shows
// the remembered address as the book holds it.
class ViewWritersTest : public AnnouncedEditsTest {
 protected:
  void SetUp() override {
    AnnouncedEditsTest::SetUp();
    if (HasFatalFailure()) return;
    // Room for the addresses that the import and merge add.
    std::vector<int32_t> spare;
    for (int row = 0; row < 6; ++row) spare.push_back(List()->GetItemData(row));
    ASSERT_EQ(CBookEdits(*Db()).Delete(spare).result, EditResult::kDone);
    // Sorted by organisation, then by the last name that tells every address
    // of the book apart, so that the order of the rows is one order.
    SetColumns({kFieldOrganization, kFieldLastName});
    ASSERT_TRUE(List()->Reload(kFieldColumn1, kFieldColumn2, -1, false, true));
  }

  // The list's ids in their order.
  std::vector<int32_t> ListedIds() const {
    std::vector<int32_t> ids;
    for (int row = 0; row < List()->GetCount(); ++row) ids.push_back(List()->GetItemData(row));
    return ids;
  }
  // The list's ids as the list has them, and as a fresh fill of it gives them.
  std::pair<std::vector<int32_t>, std::vector<int32_t>> ListedAndRefilled(int32_t key2) {
    const std::vector<int32_t> listed = ListedIds();
    EXPECT_TRUE(List()->Reload(kFieldColumn1, key2, -1, false, true));
    return {listed, ListedIds()};
  }
  // The organisation of an address as the book holds it.
  std::string Organization(int32_t id) const {
    AddrRecBuffer buffer;
    std::string text;
    if (Db()->LoadRecordInto(id, &buffer.rec))
      Data().GetFieldTextFor(&buffer.rec, nullptr, kFieldOrganization, text, false, false, false);
    return text;
  }
  // Selects the row of the address alone, and the view remembers it.
  void Remember(int row) {
    List()->SelectRow(row);
    Db()->SetRemembered(List()->GetItemData(row));
    view_->RememberCurrentRecord(true);
  }
  void ExpectTheListAndPanesShowTheBook(const char* writer) {
    EXPECT_EQ(List()->GetCount(), Db()->GetRecordCount()) << writer;
    EXPECT_EQ(Shown(), Stored()) << writer;
    const auto [listed, refilled] = ListedAndRefilled(kFieldColumn2);
    EXPECT_EQ(listed, refilled) << writer << ": the rows are not where a fresh fill puts them";
  }

  NotedPrompts prompts_{wxYES};
};

TEST_F(ViewWritersTest, AnImportsAddressesAreListedOnceEach) {
  NameMatcher columns({{"Company", kFieldOrganization}, {"Last", kFieldLastName}});
  WriteBytes(home_.Path("people.csv"), "Company,Last\r\nAa Imported,Ia\r\nMm Imported,Im\r\nZz Imported,Iz\r\n");
  ProgramOptions options;
  CDelimitedImporter reader(options, ',');
  CKelvorViewImport into(*view_);
  CImportRun run(Data(), into);
  run.RunImport(reader, home_.Path("people.csv"));
  ASSERT_EQ(run.GetAddedIds().size(), 3u) << testing::PrintToString(prompts_.shown);
  ExpectTheListAndPanesShowTheBook("import");
}

TEST_F(ViewWritersTest, AMergesAddressesAreListedOnceEach) {
  const std::string source = home_.Path("Other.AB2");
  {
    CABAddressDatabase other;
    ASSERT_TRUE(other.StartSession(true) && other.CreateFile(source));
    for (const char* name : {"Bb Merged", "Yy Merged"}) {
      AddrRecBuffer rec;
      CBookEdits::BlankAddress(rec.rec);
      CABDatabase::SetFieldIn(kFieldOrganization, name, &rec.rec);
      ASSERT_EQ(CBookEdits(other).Add(rec.rec), EditResult::kDone);
    }
    other.CloseFile();
  }
  CKelvorViewImport into(*view_);
  CMergeRun run(Data(), into);
  ASSERT_TRUE(run.Run(source));
  ASSERT_EQ(run.GetMergedCount(), 2);
  ExpectTheListAndPanesShowTheBook("merge");
}

TEST_F(ViewWritersTest, TheVerificationsWriteBackIsShownInTheListAndThePreview) {
  Remember(3);
  ASSERT_NO_FATAL_FAILURE(WriteBackMatched(*Db(), Data(), List()->GetItemData(3)));
  EXPECT_NE(view_->GetPreviewPane()->GetShownBody().find(kMatchedLine1), std::string::npos)
      << view_->GetPreviewPane()->GetShownBody();
  ExpectTheListAndPanesShowTheBook("verification");
}

// The Card Tracker sorted by a year's marks, then by name: a marked address
// moves to where its mark sorts it, and a cleared list puts it back.
TEST_F(ViewWritersTest, TheCardTrackersMarksMoveTheirRows) {
  Data().SetCardList(0);
  Data().SwitchColumnSet(false);
  int32_t columns[kDocColumnCount] = {};
  columns[1] = kFieldSent1995;
  columns[2] = kFieldLastName;
  Data().SetTrackerColumns(columns, 2);
  Panes().SetActiveTracker();
  ASSERT_TRUE(List()->Reload(kFieldColumn1, kFieldColumn2, -1, false, true));
  ASSERT_GT(List()->GetCount(), 10);
  const std::vector<int32_t> marked{List()->GetItemData(List()->GetCount() - 1), List()->GetItemData(5)};
  ASSERT_EQ(CBookEdits(*Db()).ChangeMarks(marked,
                                          [this](CardMarksRec& marks) {
                                            Db()->SetCardMark(0, 1995, CardMark::kSent, &marks);
                                            return true;
                                          }),
            EditResult::kDone);
  const auto [listed, refilled] = ListedAndRefilled(kFieldColumn2);
  EXPECT_EQ(listed, refilled) << "marked";
  ASSERT_EQ(CBookEdits(*Db()).ClearCardList(0), EditResult::kDone);
  const auto [cleared, clearedRefilled] = ListedAndRefilled(kFieldColumn2);
  EXPECT_EQ(cleared, clearedRefilled) << "cleared";
}

}  // namespace

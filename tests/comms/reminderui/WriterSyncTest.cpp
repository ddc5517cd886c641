// Every unit that writes addresses keeps the reminder program right, against
// the real reminder program on a private bus: whichever writer renames a
// person, sets, changes or clears a birthday or gives an anniversary (and
// whichever Undo takes it back), the address ends with exactly one pushed
// event per date with its current name, and the event the user made for
// the person stays as the user left it.

#include <gtest/gtest.h>
#include <wx/testing.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "browser/lists/ABListPanes.h"
#include "browser/search/FieldKindTable.h"
#include "browser/search/ReplaceEngine.h"
#include "comms/reminderui/ReminderPushService.h"
#include "comms/reminders/BookEventSync.h"
#include "comms/reminders/QueuedSyncs.h"
#include "comms/reminders/ReminderDriver.h"
#include "core/record/CardMark.h"
#include "core/record/FieldIds.h"
#include "core/services/Clock.h"
#include "core/services/ReminderPush.h"
#include "core/document/NewBookPrompt.h"
#include "core/services/UserPrompts.h"
#include "entry/sheet/DlgAddSheet.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/BookEdits.h"
#include "exchange/io/DelimitedImporter.h"
#include "exchange/io/ImportRun.h"
#include "exchange/io/ImportUi.h"
#include "exchange/io/MergeRun.h"
#include "browser/KelvorViewImport.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/comms/reminderui/ReminderBookFixture.h"
#include "tests/comms/verify/MatchedWriteBack.h"
#include "tests/reminder/PrivateBus.h"
#include "tests/support/CaseName.h"
#include "tests/support/LocalMoment.h"

namespace {

// The unit that writes the address.
enum class Writer {
  kAddSheet,      // a new address, as the Add sheet stores it
  kEditSheet,     // the Edit sheet's OK
  kInPlaceRow,    // a row changed in the list
  kReplace,       // Search and Replace over the book
  kImport,        // a text file imported
  kMerge,         // another book merged in
  kCopyPaste,     // the address copied and pasted (a second address)
  kCutPaste,      // the address cut and pasted back
  kDelete,        // the address deleted
  kCardTracker,   // card marks given to the address
  kCut,           // the address cut (and not pasted)
  kVerify,        // the verification's write-back of its matched address
  kCardClear,     // the Card Tracker's Clear List of a list that marks it
  kTrackerRow,    // a row changed in the Card Tracker's list
  kNewBookImport, // a file imported into a book made by File New after start
};

// What the writer does to the person's dates and name.
enum class Change {
  kRename,           // Zed Quill becomes Zed Quillon
  kBirthdaySet,      // a person without a birthday gets 3/5/1970
  kBirthdayChanged,  // 3/5/1970 becomes 3/9/1970
  kBirthdayCleared,  // the birthday emptied
  kAnniversary,      // an anniversary, 6/7/1995, beside the birthday
  kNone,             // names and dates as they were
};

struct WriterCase {
  Writer writer;
  Change change;
  bool undo;  // Undo follows the writer
};

std::string WriterName(Writer writer) {
  static const char* const kNames[] = {"AddSheet", "EditSheet", "InPlaceRow", "Replace",  "Import",
                                       "Merge",    "CopyPaste", "CutPaste",   "Delete",   "CardTracker",
                                       "Cut",      "Verify",    "CardClear",  "TrackerRow", "NewBookImport"};
  return kNames[static_cast<int>(writer)];
}
std::string ChangeName(Change change) {
  static const char* const kNames[] = {"Rename", "BirthdaySet", "BirthdayChanged", "BirthdayCleared", "Anniversary",
                                       "None"};
  return kNames[static_cast<int>(change)];
}
void PrintTo(const WriterCase& c, std::ostream* out) {
  *out << WriterName(c.writer) << ChangeName(c.change) << (c.undo ? "Undone" : "");
}

constexpr char kFirst[] = "Zed";
constexpr char kLast[] = "Quill";
constexpr char kRenamedLast[] = "Quillon";
constexpr char kBirthday[] = "3/5/1970";
constexpr char kChangedBirthday[] = "3/9/1970";
constexpr char kAnniversaryDate[] = "6/7/1995";

// What a person holds: name and dates (empty when none).
struct PersonState {
  std::string last = kLast;
  std::string birthday = kBirthday;
  std::string anniversary;
};

// Answers every question with Yes and notes nothing.
class YesPrompts : public UserPrompts {
 public:
  YesPrompts() : previous_(Install(this)) {}
  ~YesPrompts() override { Install(previous_); }
  int ShowMessage(const std::string&, long style) override { return (style & wxYES_NO) ? wxYES : wxOK; }
  void BeginBusy() override {}
  void EndBusy() override {}

 private:
  UserPrompts* previous_;
};

// Matches the import file's columns by their names.
class ColumnsByName : public ImportUi {
 public:
  ColumnsByName() : previous_(Install(this)) {}
  ~ColumnsByName() override { Install(previous_); }
  bool MatchFields(CKelvorDocData&, const std::vector<std::string>& names, ColumnMap& map) override {
    const std::map<std::string, int> byName{{"First", kFieldFirstName},
                                            {"Last", kFieldLastName},
                                            {"Birthday", kFieldBirthday},
                                            {"Anniversary", kFieldAnniversary}};
    for (size_t column = 0; column < names.size(); ++column) {
      const auto it = byName.find(names[column]);
      if (it == byName.end()) continue;
      for (int k = 0; k < kExchangeFieldCount; ++k)
        if (ImportFieldOrder[k] == it->second && map[k] == -1) map[k] = static_cast<int16_t>(column);
    }
    return true;
  }
  bool ChooseFile(std::string&, const std::string&) override { return false; }

 private:
  ImportUi* previous_;
};

// File New's question answered with one path.
class NewBookAt : public NewBookPrompt {
 public:
  explicit NewBookAt(std::string path) : path_(std::move(path)), previous_(Install(this)) {}
  ~NewBookAt() override { Install(previous_); }
  bool AskNewBookPath(std::string& path) override {
    path = path_;
    return true;
  }

 private:
  std::string path_;
  NewBookPrompt* previous_;
};

// Cancels the Add Address sheet that File New opens on the new book, noting
// that it came.
class CancelAddSheet : public wxExpectModalBase<CDlgAddSheet, CancelAddSheet> {
 public:
  explicit CancelAddSheet(bool* shown) : shown_(shown) {}

 protected:
  int OnInvoked(CDlgAddSheet*) const override {
    *shown_ = true;
    return wxID_CANCEL;
  }

 private:
  bool* shown_;
};

class WriterSyncTest : public OpenBookTest, public testing::WithParamInterface<WriterCase> {
 protected:
  void SetUp() override {
    OpenBookTest::SetUp();
    ASSERT_TRUE(bus_.Started());
    ASSERT_TRUE(Open());
    // Room for the addresses that writers add.
    List()->SetSel(-1, false);
    for (int row = 1; row <= 3; ++row) List()->SetSel(row, true);
    ASSERT_TRUE(view_->DeleteSelected(false));
    options_.remindBirthdays = true;
    options_.remindAnniversaries = true;
    ReminderPush::Install(&push_);
    ASSERT_TRUE(CReminderPushService::BookOf(*view_, book_));
    ASSERT_TRUE(bus_.StartReminder());
    ASSERT_EQ(driver_.Connect(), CReminderDriver::ConnectResult::kConnected);
    ASSERT_TRUE(Db()->LoadRecordInto(List()->GetItemData(0), &person_.rec));
    if (GetParam().writer != Writer::kAddSheet && GetParam().writer != Writer::kImport &&
        GetParam().writer != Writer::kMerge && GetParam().writer != Writer::kNewBookImport) {
      if (GetParam().change == Change::kBirthdaySet) state_.birthday.clear();
      Store(state_);
      ASSERT_TRUE(view_->SaveEditedRecord(person_.rec, nullptr));
      // The user's own birthday card for the person, a week early.
      users_ = StoreOnePersonBirthday(driver_, Text(person_.rec), book_.path, {2027, 2, 26}, true);
      ASSERT_GT(users_, 0);
      usersImage_ = Image(users_);
    }
  }
  void TearDown() override {
    driver_.Disconnect();
    ReminderPush::Install(nullptr);
    OpenBookTest::TearDown();
  }

  static std::string Text(const AddrRec& rec) {
    return std::string(rec.firstName) + " " + rec.lastName + "\r" + std::to_string(rec.id) + "\r";
  }
  std::string Image(std::int32_t key) {
    ReminderDate::LocalTime date;
    driver_.LoadDate(key, date);
    return driver_.LoadReminder(key) + "|" + driver_.LoadOccasion(key) + "|" + driver_.LoadNote(key) + "|" +
           std::to_string(date.month) + "/" + std::to_string(date.day) + " " + std::to_string(date.hour) + ":" +
           std::to_string(date.minute);
  }
  void Store(const PersonState& state) {
    std::snprintf(person_.rec.firstName, sizeof person_.rec.firstName, "%s", kFirst);
    std::snprintf(person_.rec.lastName, sizeof person_.rec.lastName, "%s", state.last.c_str());
    std::snprintf(person_.ext.birthday, sizeof person_.ext.birthday, "%s", state.birthday.c_str());
    std::snprintf(person_.ext.anniversary, sizeof person_.ext.anniversary, "%s", state.anniversary.c_str());
  }
  // The state the change leads to.
  PersonState Changed() const {
    PersonState after = state_;
    switch (GetParam().change) {
      case Change::kRename:
        after.last = kRenamedLast;
        break;
      case Change::kBirthdaySet:
        after.birthday = kBirthday;
        break;
      case Change::kBirthdayChanged:
        after.birthday = kChangedBirthday;
        break;
      case Change::kBirthdayCleared:
        after.birthday.clear();
        break;
      case Change::kAnniversary:
        after.anniversary = kAnniversaryDate;
        break;
      case Change::kNone:
        break;
    }
    return after;
  }

  // The row of an id selected alone.
  void SelectOnly(std::int32_t id) {
    List()->SetSel(-1, false);
    List()->SetSel(List()->FindRowOfId(id), true);
  }
  // The id of the only selected row, the address a paste or Undo added.
  std::int32_t SelectedId() {
    const std::vector<int> selected = List()->GetSelItems();
    return selected.size() == 1 ? List()->GetItemData(selected.front()) : 0;
  }

  void Replace(int kindEntry, const std::string& find, const std::string& replacement) {
    CReplaceEngine engine;
    ASSERT_TRUE(engine.Init(Data()));
    ReplaceRequest request;
    request.replaceKind = kindEntry;
    request.findText = find;
    request.replacement = replacement;
    request.confirm = false;
    engine.Setup(request);
    ASSERT_GT(engine.Run(nullptr), 0);
  }
  static int NameEntry() {
    for (size_t entry = 0; entry < FieldKindTable::Count(); ++entry)
      if (FieldKindTable::At(static_cast<int>(entry)).code == FieldKindTable::kNameAndOrganization)
        return static_cast<int>(entry);
    return -1;
  }
  void ReplaceChange() {
    switch (GetParam().change) {
      case Change::kRename:
        return Replace(NameEntry(), kLast, kRenamedLast);
      case Change::kBirthdayChanged:
        return Replace(FieldKindTable::kDateEntry, kBirthday, kChangedBirthday);
      default:
        FAIL() << "no such replacement";
    }
  }
  void Import(const PersonState& state) {
    const std::string file = home_.Path("people.csv");
    std::ofstream(file) << "First,Last,Birthday,Anniversary\n"
                        << kFirst << "," << state.last << "," << state.birthday << "," << state.anniversary << "\n";
    YesPrompts yes;
    ColumnsByName columns;
    CDelimitedImporter reader(options_, ',');
    CKelvorViewImport into(*view_);
    CImportRun run(Data(), into);
    run.RunImport(reader, file);
    ASSERT_EQ(run.GetAddedIds().size(), 1u);
    personId_ = run.GetAddedIds().front();
  }
  // File New makes a second book, in a window of its own, which the
  // writers go on with.
  void NewBook() {
    NewBookAt answer(home_.Path("Second.AB2"));
    bool sheetShown = false;
    wxTEST_DIALOG(
        {
          doc_ = dynamic_cast<CKelvorDoc*>(manager_.CreateDocument(wxString(), wxDOC_NEW));
          ASSERT_NE(doc_, nullptr) << "File New made no book";
          ASSERT_TRUE(PumpUntil([&sheetShown] { return sheetShown; })) << "waited for the new book's Add Address";
        },
        CancelAddSheet(&sheetShown));
    view_ = dynamic_cast<CKelvorView*>(doc_->GetFirstView());
    ASSERT_NE(view_, nullptr);
    WaitForBookWindow();
    ASSERT_TRUE(CReminderPushService::BookOf(*view_, book_));
  }
  void Merge(const PersonState& state) {
    const std::string source = home_.Path("Other.AB2");
    {
      CABAddressDatabase other;
      ASSERT_TRUE(other.StartSession(true) && other.CreateFile(source));
      AddrRecBuffer rec;
      CBookEdits::BlankAddress(rec.rec);
      person_.rec.id = 0;
      Store(state);
      CABDatabase::CopyRecord(&rec.rec, &person_.rec);
      ASSERT_EQ(CBookEdits(other).Add(rec.rec), EditResult::kDone);
      other.CloseFile();
    }
    YesPrompts yes;
    CKelvorViewImport into(*view_);
    CMergeRun run(Data(), into);
    ASSERT_TRUE(run.Run(source));
    ASSERT_EQ(run.GetMergedCount(), 1);
    personId_ = LastAddedId();
  }
  std::int32_t LastAddedId() {
    std::int32_t highest = 0;
    for (int row = 0; row < List()->GetCount(); ++row)
      highest = std::max(highest, static_cast<std::int32_t>(List()->GetItemData(row)));
    return highest;
  }

  void Write() {
    const PersonState after = Changed();
    const std::int32_t id = person_.rec.id;
    personId_ = id;
    switch (GetParam().writer) {
      case Writer::kAddSheet:
        person_.rec.id = 0;
        CBookEdits::BlankAddress(person_.rec);
        Store(after);
        ASSERT_TRUE(view_->SaveNewRecord(person_.rec, nullptr));
        personId_ = person_.rec.id;
        break;
      case Writer::kEditSheet:
        Store(after);
        ASSERT_TRUE(view_->SaveEditedRecord(person_.rec, nullptr));
        break;
      case Writer::kInPlaceRow:
        Store(after);
        ASSERT_TRUE(view_->SaveEditedRow(person_.rec, nullptr));
        break;
      case Writer::kReplace:
        ASSERT_NO_FATAL_FAILURE(ReplaceChange());
        break;
      case Writer::kImport:
        ASSERT_NO_FATAL_FAILURE(Import(after));
        break;
      case Writer::kNewBookImport:
        ASSERT_NO_FATAL_FAILURE(NewBook());
        ASSERT_NO_FATAL_FAILURE(Import(after));
        break;
      case Writer::kMerge:
        ASSERT_NO_FATAL_FAILURE(Merge(after));
        break;
      case Writer::kCopyPaste:
        SelectOnly(id);
        ASSERT_TRUE(view_->CopySelected());
        view_->PasteAddresses();
        copyId_ = SelectedId();
        ASSERT_GT(copyId_, 0);
        break;
      case Writer::kCutPaste:
        SelectOnly(id);
        view_->CutSelected();
        view_->PasteAddresses();
        personId_ = SelectedId();
        ASSERT_GT(personId_, 0);
        break;
      case Writer::kDelete:
        SelectOnly(id);
        ASSERT_TRUE(view_->DeleteSelected(false));
        personId_ = 0;
        break;
      case Writer::kCardTracker:
        ASSERT_NO_FATAL_FAILURE(MarkSent(id));
        break;
      case Writer::kCut:
        SelectOnly(id);
        view_->CutSelected();
        personId_ = 0;
        break;
      case Writer::kVerify:
        ASSERT_NO_FATAL_FAILURE(WriteBackMatched(*Db(), Data(), id));
        break;
      case Writer::kCardClear:
        ASSERT_NO_FATAL_FAILURE(MarkSent(id));
        ASSERT_EQ(CBookEdits(*Db()).ClearCardList(0), EditResult::kDone);
        break;
      case Writer::kTrackerRow:
        ShowTracker();
        ASSERT_GE(List()->FindRowOfId(id), 0);
        Store(after);
        ASSERT_TRUE(view_->SaveEditedRow(person_.rec, nullptr));
        break;
    }
    if (personId_) expected_[personId_] = after;
    if (copyId_) expected_[copyId_] = after;
    if (GetParam().writer == Writer::kDelete) deleted_.push_back(id);
    if (GetParam().writer == Writer::kCutPaste || GetParam().writer == Writer::kCut) deleted_.push_back(id);
    if (!GetParam().undo) return;
    view_->UndoLastEdit();
    if (GetParam().writer == Writer::kDelete || GetParam().writer == Writer::kCut) {
      personId_ = SelectedId();
      ASSERT_GT(personId_, 0);
    }
    expected_.clear();
    expected_[personId_] = state_;
  }

  void MarkSent(std::int32_t id) {
    ASSERT_EQ(CBookEdits(*Db()).ChangeMarks({id},
                                             [](CardMarksRec& marks) {
                                               marks.marks[0] = CardMark::kSent;
                                               return true;
                                             }),
              EditResult::kDone);
  }
  // The Card Tracker's list of card list 1, filled and active.
  void ShowTracker() {
    Data().SetCardList(0);
    Data().SwitchColumnSet(false);
    view_->GetListPanes().SetActiveTracker();
    ASSERT_TRUE(List()->Reload(kFieldColumn1, -1, -1, false, true));
  }

  // The pushed events of the book of one record id.
  std::vector<std::int32_t> PushedOf(std::int32_t id) {
    std::vector<std::int32_t> keys;
    for (std::int32_t position = 0; position < driver_.GetNumberofEvents(); ++position) {
      const std::int32_t key = driver_.GetKeyFromPosition(position);
      if (key == users_ || driver_.LoadDataBaseName(key) != book_.path) continue;
      if (CBookEventSync::RecordIdOf(driver_.LoadReminder(key)) == id) keys.push_back(key);
    }
    return keys;
  }
  void ExpectEvents(std::int32_t id, const PersonState& state) {
    AddrRecBuffer stored;
    ASSERT_TRUE(Db()->LoadRecordInto(id, &stored.rec)) << id;
    std::map<std::string, std::string> wanted;  // occasion -> date text
    if (!state.birthday.empty()) wanted["Birthday"] = state.birthday;
    if (!state.anniversary.empty()) wanted["Anniversary"] = state.anniversary;
    std::map<std::string, int> found;
    for (const std::int32_t key : PushedOf(id)) {
      const std::string occasion = driver_.LoadOccasion(key);
      ++found[occasion];
      ReminderDate::LocalTime date;
      ASSERT_TRUE(driver_.LoadDate(key, date));
      EXPECT_EQ(driver_.LoadReminder(key), Text(stored.rec)) << occasion << ": not the current name";
      std::uint8_t day = 0, month = 0;
      std::int16_t year = 0;
      if (!wanted.count(occasion)) continue;
      ASSERT_TRUE(theUtility.ParseDate(wanted[occasion].c_str(), day, month, year, false));
      EXPECT_EQ(date.month, month) << occasion;
      EXPECT_EQ(date.day, day) << occasion;
    }
    for (const auto& [occasion, date] : wanted) EXPECT_EQ(found[occasion], 1) << occasion << " events of " << id;
    for (const auto& [occasion, count] : found)
      EXPECT_TRUE(wanted.count(occasion)) << count << " " << occasion << " events left of " << id;
  }

  Clock::Fixed now_{LocalMoment(2026, 6, 10, 10)};
  PrivateBus bus_;
  CReminderPushService push_{options_};
  ReminderBook book_;
  CReminderDriver driver_;
  AddrRecBuffer person_;
  PersonState state_;
  std::int32_t personId_ = 0;
  std::int32_t copyId_ = 0;
  std::int32_t users_ = 0;
  std::string usersImage_;
  std::map<std::int32_t, PersonState> expected_;
  std::vector<std::int32_t> deleted_;
};

TEST_P(WriterSyncTest, OneEventPerDateWithTheCurrentNameAndTheUsersEventAsItWas) {
  ASSERT_NO_FATAL_FAILURE(Write());
  // A changed address's sync runs when the window's thread is idle.
  ASSERT_TRUE(PumpUntil([] { return CQueuedSyncs::Waiting() == 0; })) << "waited for the queued syncs to run";
  for (const auto& [id, state] : expected_) ExpectEvents(id, state);
  for (const std::int32_t id : deleted_) {
    if (!expected_.count(id)) {
      EXPECT_TRUE(PushedOf(id).empty()) << "events left of the deleted address " << id;
    }
  }
  if (users_) {
    EXPECT_EQ(Image(users_), usersImage_) << "the user's event was changed";
  }
}

std::vector<WriterCase> AllCases() {
  std::vector<WriterCase> cases;
  const Change kEdits[] = {Change::kRename, Change::kBirthdaySet, Change::kBirthdayChanged, Change::kBirthdayCleared,
                           Change::kAnniversary};
  for (const Change change : kEdits) {
    // The Edit sheet's OK keeps no undo of its own: Ctrl+Z after it gives
    // back the last deletion, so it has no Undo row.
    cases.push_back({Writer::kEditSheet, change, false});
    cases.push_back({Writer::kInPlaceRow, change, false});
    cases.push_back({Writer::kInPlaceRow, change, true});
    cases.push_back({Writer::kTrackerRow, change, false});
    cases.push_back({Writer::kTrackerRow, change, true});
  }
  for (const Writer adder : {Writer::kAddSheet, Writer::kImport, Writer::kMerge, Writer::kNewBookImport}) {
    cases.push_back({adder, Change::kBirthdaySet, false});
    cases.push_back({adder, Change::kAnniversary, false});
  }
  cases.push_back({Writer::kReplace, Change::kRename, false});
  cases.push_back({Writer::kReplace, Change::kBirthdayChanged, false});
  for (const Writer mover : {Writer::kCopyPaste, Writer::kCutPaste, Writer::kDelete})
    cases.push_back({mover, Change::kNone, false});
  cases.push_back({Writer::kDelete, Change::kNone, true});
  cases.push_back({Writer::kCut, Change::kNone, false});
  cases.push_back({Writer::kCut, Change::kNone, true});
  cases.push_back({Writer::kCardTracker, Change::kNone, false});
  cases.push_back({Writer::kCardClear, Change::kNone, false});
  cases.push_back({Writer::kVerify, Change::kNone, false});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Writers, WriterSyncTest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<WriterCase>& info) {
                           return WriterName(info.param.writer) + ChangeName(info.param.change) +
                                  (info.param.undo ? "Undone" : "");
                         });

}  // namespace

namespace {

// The verification's write-back changes an address in place: what a
// deletion kept of another address's events stays with that deletion. Here
// a twin of the person (a pasted copy, same name and birthday) has a note on
// its birthday and is deleted; the person's write-back leaves the person's
// birthday without the twin's note, and Undo of the deletion gives the twin
// its note back.
class WriteBackBesideADeletionTest : public WriterSyncTest {
 protected:
  static constexpr char kTwinsNote[] = "Bring the lemon cake";

  std::string NoteOfPushed(std::int32_t id) {
    const std::vector<std::int32_t> keys = PushedOf(id);
    EXPECT_EQ(keys.size(), 1u) << "pushed events of " << id;
    return keys.empty() ? std::string() : driver_.LoadNote(keys.front());
  }
};

TEST_P(WriteBackBesideADeletionTest, TheDeletedTwinsNoteStaysWithItsDeletion) {
  const std::int32_t id = person_.rec.id;
  SelectOnly(id);
  ASSERT_TRUE(view_->CopySelected());
  view_->PasteAddresses();
  const std::int32_t twin = SelectedId();
  ASSERT_GT(twin, 0);
  const std::vector<std::int32_t> twinsKeys = PushedOf(twin);
  ASSERT_EQ(twinsKeys.size(), 1u);
  ASSERT_TRUE(driver_.LoadEvent(twinsKeys.front()));
  ASSERT_TRUE(driver_.SetNote(kTwinsNote));
  ASSERT_EQ(driver_.StoreEvent(), twinsKeys.front());
  SelectOnly(twin);
  ASSERT_TRUE(view_->DeleteSelected(false));

  ASSERT_NO_FATAL_FAILURE(WriteBackMatched(*Db(), Data(), id));
  EXPECT_EQ(NoteOfPushed(id), "") << "the person's birthday took the deleted twin's note";

  view_->UndoLastEdit();
  const std::int32_t back = SelectedId();
  ASSERT_GT(back, 0) << "the twin did not come back";
  EXPECT_EQ(NoteOfPushed(back), kTwinsNote) << "the twin came back without its note";
}

INSTANTIATE_TEST_SUITE_P(Verify, WriteBackBesideADeletionTest,
                         testing::Values(WriterCase{Writer::kVerify, Change::kNone, false}),
                         [](const testing::TestParamInfo<WriterCase>&) { return std::string("VerifyNone"); });

}  // namespace

namespace {

// The program ends right after an edit, before its thread was idle: the
// edit's queued sync goes all the same.
class SyncAtTheEndTest : public WriterSyncTest {};

TEST_P(SyncAtTheEndTest, AnEditJustBeforeTheProgramEndsIsPushed) {
  {
    CReminderPushService ending{options_};
    ReminderPush::Install(&ending);
    ASSERT_NO_FATAL_FAILURE(Write());
    EXPECT_EQ(CQueuedSyncs::Waiting(), 1) << "the edit waited for the reminder program";
    ReminderPush::Install(nullptr);
  }
  EXPECT_EQ(CQueuedSyncs::Waiting(), 0) << "syncs left queued when the program ended";
  ReminderPush::Install(&push_);
  for (const auto& [id, state] : expected_) ExpectEvents(id, state);
}

INSTANTIATE_TEST_SUITE_P(Ending, SyncAtTheEndTest,
                         testing::Values(WriterCase{Writer::kEditSheet, Change::kRename, false},
                                         WriterCase{Writer::kInPlaceRow, Change::kBirthdayChanged, false}),
                         [](const testing::TestParamInfo<WriterCase>& info) {
                           return WriterName(info.param.writer) + ChangeName(info.param.change);
                         });

}  // namespace

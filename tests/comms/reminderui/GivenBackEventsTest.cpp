// Addresses taken away and given back keep their reminders, against the
// real reminder program on a private bus: Undo of a Delete, and Paste of a
// Cut, give back each pushed event as the user left it (its note, sent mark
// and lead), one event per date; deleting addresses without dates does not
// ask the reminder program; and a push of many addresses shows its progress
// with Cancel, which stops the push and says how far it came.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/timer.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "browser/KelvorViewImport.h"
#include "comms/reminderui/DlgUpdateReminder.h"
#include "comms/reminderui/PushProgress.h"
#include "comms/reminderui/ReminderPushService.h"
#include "comms/reminders/BookEventSync.h"
#include "comms/reminders/QueuedSyncs.h"
#include "comms/reminders/ReminderDriver.h"
#include "core/record/FieldIds.h"
#include "core/services/Clock.h"
#include "core/services/ReminderPush.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/BookEdits.h"
#include "exchange/io/DelimitedImporter.h"
#include "exchange/io/ImportRun.h"
#include "exchange/io/ImportUi.h"
#include "exchange/io/MergeRun.h"
#include "reminder/ReminderMethods.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/comms/reminderui/ReminderBookFixture.h"
#include "tests/reminder/PrivateBus.h"
#include "tests/support/LocalMoment.h"
#include "tests/support/RecordedPrompts.h"

// Its own namespace: the test programs are built as one unit.
namespace given_back {
namespace {

constexpr char kFirst[] = "Zed";
constexpr char kBirthday[] = "3/5/1970";
constexpr char kAnniversary[] = "6/7/1995";
constexpr char kNote[] = "Bring the lemon cake";
constexpr std::int16_t kSent = 1;
constexpr std::int16_t kLead = 21;

// A recipient text's name line.
std::string NameOf(const std::string& reminder) { return reminder.substr(0, reminder.find('\r')); }

// The people of the book the reminders follow: a private bus with the
// reminder program, both reminder options on, and a driver to read the
// events back as other clients do.
class RemindedBookTest : public OpenBookTest {
 protected:
  void SetUp() override {
    OpenBookTest::SetUp();
    ASSERT_TRUE(bus_.Started());
    ASSERT_TRUE(Open());
    ReminderPush::Install(&push_);
    ASSERT_TRUE(CReminderPushService::BookOf(*view_, reminded_));
  }
  void TearDown() override {
    driver_.Disconnect();
    ReminderPush::Install(nullptr);
    OpenBookTest::TearDown();
  }
  void RemindOf(bool on) {
    options_.remindBirthdays = on;
    options_.remindAnniversaries = on;
  }

  std::vector<std::int32_t> FirstIds(int count) {
    std::vector<std::int32_t> ids;
    for (int row = 0; row < count; ++row) ids.push_back(static_cast<std::int32_t>(List()->GetItemData(row)));
    return ids;
  }
  void Select(const std::vector<std::int32_t>& ids) {
    List()->SetSel(-1, false);
    for (const std::int32_t id : ids) List()->SetSel(List()->FindRowOfId(id), true);
  }
  // Gives each address a name of its own and the dates, through the view's
  // Edit.
  void GiveDates(const std::vector<std::int32_t>& ids, bool anniversary) {
    for (std::size_t n = 0; n < ids.size(); ++n) {
      AddrRecBuffer person;
      ASSERT_TRUE(Db()->LoadRecordInto(ids[n], &person.rec));
      std::snprintf(person.rec.firstName, sizeof person.rec.firstName, "%s", kFirst);
      std::snprintf(person.rec.lastName, sizeof person.rec.lastName, "Quill%zu", n);
      std::snprintf(person.ext.birthday, sizeof person.ext.birthday, "%s", kBirthday);
      std::snprintf(person.ext.anniversary, sizeof person.ext.anniversary, "%s", anniversary ? kAnniversary : "");
      ASSERT_TRUE(view_->SaveEditedRecord(person.rec, nullptr));
    }
  }
  std::vector<CReminderDriver::BookEvent> BookEvents(std::int32_t record = -1) {
    std::vector<CReminderDriver::BookEvent> events;
    EXPECT_TRUE(driver_.GetBookEvents(reminded_.path, record, events));
    return events;
  }

  Clock::Fixed now_{LocalMoment(2026, 6, 10, 10)};
  PrivateBus bus_;
  CReminderPushService push_{options_};
  ReminderBook reminded_;
  CReminderDriver driver_;
};

// ---- Undo of a Delete, Paste of a Cut ------------------------------------------------

// How the addresses go and come back; "Left" when the program ended after
// the deletion's commit and before it removed their events (the events are
// left in the reminder program, what was kept in memory is gone); "Ended"
// when it ended after their events were removed, before the Undo or Paste.
enum class Move { kDeleteUndo, kCutPaste, kDeleteUndoLeft, kCutPasteLeft, kDeleteUndoEnded, kCutPasteEnded };
enum class Shape { kBirthday, kBothDates, kGroupOfThree };
enum class Given { kNote, kSentMark, kLead, kNothing };

struct MoveCase {
  Move move;
  Shape shape;
  Given given;
};

std::string CaseName(const MoveCase& c) {
  static const char* const kMoves[] = {"DeleteUndo",     "CutPaste",         "DeleteUndoLeft",
                                       "CutPasteLeft",   "DeleteUndoEnded",  "CutPasteEnded"};
  static const char* const kShapes[] = {"Birthday", "BothDates", "GroupOfThree"};
  static const char* const kGiven[] = {"Note", "SentMark", "Lead", "Nothing"};
  return std::string(kMoves[static_cast<int>(c.move)]) + kShapes[static_cast<int>(c.shape)] +
         kGiven[static_cast<int>(c.given)];
}
void PrintTo(const MoveCase& c, std::ostream* out) { *out << CaseName(c); }

class GivenBackEventsTest : public RemindedBookTest, public testing::WithParamInterface<MoveCase> {
 protected:
  void SetUp() override {
    RemindedBookTest::SetUp();
    RemindOf(true);
    ASSERT_TRUE(bus_.StartReminder());
    ASSERT_EQ(driver_.Connect(), CReminderDriver::ConnectResult::kConnected);
    ids_ = FirstIds(GetParam().shape == Shape::kGroupOfThree ? 3 : 1);
    ASSERT_NO_FATAL_FAILURE(GiveDates(ids_, GetParam().shape != Shape::kBirthday));
    for (const std::int32_t id : ids_)
      for (const CReminderDriver::BookEvent& event : BookEvents(id)) ASSERT_NO_FATAL_FAILURE(Give(event.key));
    before_ = Images();
    ASSERT_EQ(before_.size(), ids_.size() * (GetParam().shape == Shape::kBirthday ? 1 : 2));
  }

  // What the user gives the pushed event in the Event Reminder.
  void Give(std::int32_t key) {
    ASSERT_TRUE(driver_.LoadEvent(key));
    switch (GetParam().given) {
      case Given::kNote:
        ASSERT_TRUE(driver_.SetNote(kNote));
        break;
      case Given::kSentMark:
        driver_.SetSent(kSent);
        break;
      case Given::kLead:
        ASSERT_TRUE(driver_.SetRange(kLead));
        break;
      case Given::kNothing:
        break;
    }
    ASSERT_EQ(driver_.StoreEvent(), key);
  }

  // Each event of the people, by name and occasion: what the user sees of
  // it; a second event of one date shows as a second image.
  std::multimap<std::string, std::string> Images() {
    std::multimap<std::string, std::string> images;
    for (const CReminderDriver::BookEvent& event : BookEvents()) {
      const std::string name = NameOf(event.reminder);
      if (name.rfind(kFirst, 0) != 0) continue;
      images.emplace(name + " " + event.occasion,
                     driver_.LoadNote(event.key) + "|sent " + std::to_string(driver_.LoadSent(event.key)) + "|lead " +
                         std::to_string(driver_.LoadRange(event.key)) + "|" + std::to_string(event.date.month) + "/" +
                         std::to_string(event.date.day) + " " + std::to_string(event.date.hour) + ":" +
                         std::to_string(event.date.minute));
    }
    return images;
  }
  // Every event of the people names an address of the book of that name.
  void ExpectEventsOfTheAddresses() {
    for (const CReminderDriver::BookEvent& event : BookEvents()) {
      const std::string name = NameOf(event.reminder);
      if (name.rfind(kFirst, 0) != 0) continue;
      AddrRecBuffer person;
      const std::int32_t id = CBookEventSync::RecordIdOf(event.reminder);
      ASSERT_TRUE(Db()->LoadRecordInto(id, &person.rec)) << name << " of the gone address " << id;
      EXPECT_EQ(std::string(kFirst) + " " + person.rec.lastName, name);
    }
  }

  void MoveAndGiveBack() {
    const Move move = GetParam().move;
    const bool left = move == Move::kDeleteUndoLeft || move == Move::kCutPasteLeft;
    const bool ended = move == Move::kDeleteUndoEnded || move == Move::kCutPasteEnded;
    const bool deleted = move == Move::kDeleteUndo || move == Move::kDeleteUndoLeft || move == Move::kDeleteUndoEnded;
    Select(ids_);
    if (left) ReminderPush::Install(nullptr);
    if (deleted)
      ASSERT_TRUE(view_->DeleteSelected(false));
    else
      view_->CutSelected();
    if (!left) {
      EXPECT_TRUE(BookEvents(ids_.front()).empty()) << "the address taken away keeps its events";
    }
    // The program started again knows only what is on disk.
    if (left || ended) ReminderPush::Install(&afterTheEnd_);
    if (deleted)
      view_->UndoLastEdit();
    else
      view_->PasteAddresses();
  }

  // The push service of the program started again.
  CReminderPushService afterTheEnd_{options_};
  std::vector<std::int32_t> ids_;
  std::multimap<std::string, std::string> before_;
};

TEST_P(GivenBackEventsTest, EachEventComesBackAsTheUserLeftItOncePerDate) {
  ASSERT_NO_FATAL_FAILURE(MoveAndGiveBack());
  EXPECT_EQ(Images(), before_);
  ExpectEventsOfTheAddresses();
}

std::vector<MoveCase> MoveCases() {
  std::vector<MoveCase> cases;
  for (const Move move : {Move::kDeleteUndo, Move::kCutPaste, Move::kDeleteUndoLeft, Move::kCutPasteLeft,
                          Move::kDeleteUndoEnded, Move::kCutPasteEnded})
    for (const Shape shape : {Shape::kBirthday, Shape::kBothDates, Shape::kGroupOfThree})
      for (const Given given : {Given::kNote, Given::kSentMark, Given::kLead, Given::kNothing})
        cases.push_back({move, shape, given});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Moves, GivenBackEventsTest, testing::ValuesIn(MoveCases()),
                         [](const testing::TestParamInfo<MoveCase>& info) { return CaseName(info.param); });

// ---- Deleting addresses without dates --------------------------------------------------

class DeletedWithoutDatesTest : public RemindedBookTest, public testing::WithParamInterface<bool> {};

// With the reminder program's service broken, a deletion of addresses
// without dates, and its Undo, say nothing; those of addresses with dates
// say the Event Reminder could not be started. A working service is not started for
// addresses without dates (one started for dates ends with its last client).
TEST_P(DeletedWithoutDatesTest, TheReminderProgramIsAskedOnlyForDates) {
  const bool dated = GetParam();
  const std::vector<std::int32_t> ids = FirstIds(3);
  if (dated) {
    ASSERT_NO_FATAL_FAILURE(GiveDates(ids, true));
  }
  RemindOf(true);
  ASSERT_TRUE(bus_.WaitUntilGone(ReminderMethods::kBusName));
  ASSERT_TRUE(bus_.KeepServersOffTheDisplay());

  Select({ids[0]});
  ASSERT_TRUE(view_->DeleteSelected(false));
  if (!dated) {
    EXPECT_FALSE(bus_.HasOwner(ReminderMethods::kBusName)) << "the reminder program was started";
  }

  ASSERT_TRUE(bus_.WaitUntilGone(ReminderMethods::kBusName));
  ASSERT_TRUE(bus_.BreakReminderService());
  RecordedPrompts prompts(PromptAnswer::kGoOn);
  Select({ids[1], ids[2]});
  ASSERT_TRUE(view_->DeleteSelected(false));
  const auto told = [&prompts] {
    return std::count_if(prompts.shown.begin(), prompts.shown.end(), [](const std::string& m) {
      return m.find("the Event Reminder could not be started") != std::string::npos;
    });
  };
  EXPECT_EQ(told(), dated ? 1 : 0) << "after the deletion: " << testing::PrintToString(prompts.shown);

  // The addresses given back by Undo are alike: dates to push, or nothing.
  prompts.shown.clear();
  view_->UndoLastEdit();
  EXPECT_EQ(told(), dated ? 1 : 0) << "after Undo: " << testing::PrintToString(prompts.shown);
}

INSTANTIATE_TEST_SUITE_P(Dates, DeletedWithoutDatesTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "WithDates" : "WithoutDates";
                         });

// ---- The bus calls of a sync ------------------------------------------------------------

// What the reminder program is asked for an edit, counted on the bus: one
// address's sync waits for three answers on the connection already made
// (its registration, its events, their change), and a Delete waits for as
// many answers for forty addresses as for four (the book's events are read
// once, with what the user gave them, and removed in one call). The
// addresses given back by Undo of a Delete or Paste of a Cut get their
// events back, with what the user gave them, in as few answers for forty
// addresses as for four, and each address is read from the book once.
enum class Counted {
  kOneEdit,
  kDeleteOfFour,
  kDeleteOfForty,
  kUndoOfDeleteOfFour,
  kUndoOfDeleteOfForty,
  kPasteOfFourAfterCut,
  kPasteOfFortyAfterCut
};

class SyncBusCallsTest : public RemindedBookTest, public testing::WithParamInterface<Counted> {
 protected:
  void SetUp() override {
    RemindedBookTest::SetUp();
    RemindOf(true);
    ASSERT_TRUE(bus_.StartReminder());
    ASSERT_EQ(driver_.Connect(), CReminderDriver::ConnectResult::kConnected);
    ids_ = FirstIds(40);
    ASSERT_NO_FATAL_FAILURE(GiveDates(ids_, true));
    CQueuedSyncs::RunAll();
  }
  // The calls waited for by the work, and the connections it opened.
  template <typename Work>
  CReminderDriver::Traffic Count(Work work) {
    const CReminderDriver::Traffic before = CReminderDriver::TotalTraffic();
    work();
    const CReminderDriver::Traffic after = CReminderDriver::TotalTraffic();
    return {after.connections - before.connections, after.waited - before.waited, after.sent - before.sent};
  }
  CReminderDriver::Traffic DeleteOf(std::size_t count) {
    Select(std::vector<std::int32_t>(ids_.begin(), ids_.begin() + static_cast<std::ptrdiff_t>(count)));
    return Count([this] { EXPECT_TRUE(view_->DeleteSelected(false)); });
  }
  // The addresses taken away and given back; the traffic of giving them
  // back, and its reads of addresses from the book.
  CReminderDriver::Traffic GiveBackOf(const std::vector<std::int32_t>& ids, bool undo, std::int64_t& reads) {
    Select(ids);
    if (undo) {
      EXPECT_TRUE(view_->DeleteSelected(false));
    } else {
      view_->CutSelected();
    }
    const std::int64_t before = Db()->GetRecordReads();
    const CReminderDriver::Traffic given = Count([this, undo] {
      if (undo)
        view_->UndoLastEdit();
      else
        view_->PasteAddresses();
    });
    reads = Db()->GetRecordReads() - before;
    return given;
  }
  // The reads of the sync when count addresses are given back: those of
  // the whole move less those of the same move of as many addresses
  // without dates while no reminder sync follows the book.
  CReminderDriver::Traffic GiveBackCounted(std::size_t count, bool undo, std::int64_t& syncReads) {
    const std::vector<std::int32_t> undated = FirstIds(static_cast<int>(ids_.size() + count));
    std::int64_t moveReads = 0;
    ReminderPush::Install(nullptr);
    GiveBackOf(std::vector<std::int32_t>(undated.end() - static_cast<std::ptrdiff_t>(count), undated.end()), undo,
               moveReads);
    ReminderPush::Install(&push_);
    std::int64_t reads = 0;
    const CReminderDriver::Traffic given =
        GiveBackOf(std::vector<std::int32_t>(ids_.begin(), ids_.begin() + static_cast<std::ptrdiff_t>(count)), undo,
                   reads);
    syncReads = reads - moveReads;
    return given;
  }
  std::vector<std::int32_t> ids_;
};

TEST_P(SyncBusCallsTest, AnEditWaitsForAFewAnswersWhateverItsSize) {
  switch (GetParam()) {
    case Counted::kOneEdit: {
      ASSERT_NO_FATAL_FAILURE(GiveDates({ids_[5]}, false));
      CQueuedSyncs::RunAll();
      // The edit itself waits for no answer; its sync, queued, for a few.
      const CReminderDriver::Traffic edit = Count([this] { ASSERT_NO_FATAL_FAILURE(GiveDates({ids_[6]}, false)); });
      const CReminderDriver::Traffic sync = Count([] { CQueuedSyncs::RunAll(); });
      EXPECT_EQ(edit.waited + edit.sent, 0) << "calls of the reminder program before the edit returned";
      EXPECT_EQ(sync.connections, 0);
      EXPECT_EQ(sync.waited, 3);
      break;
    }
    case Counted::kDeleteOfFour:
    case Counted::kDeleteOfForty: {
      const std::size_t count = GetParam() == Counted::kDeleteOfFour ? 4 : 40;
      const CReminderDriver::Traffic deletion = DeleteOf(count);
      // The registration, begin, the book's events, their removal, end, close.
      EXPECT_EQ(deletion.waited, 6) << count << " addresses";
      EXPECT_TRUE(BookEvents(ids_.front()).empty());
      break;
    }
    case Counted::kUndoOfDeleteOfFour:
    case Counted::kUndoOfDeleteOfForty:
    case Counted::kPasteOfFourAfterCut:
    case Counted::kPasteOfFortyAfterCut: {
      const bool undo = GetParam() == Counted::kUndoOfDeleteOfFour || GetParam() == Counted::kUndoOfDeleteOfForty;
      const std::size_t count =
          GetParam() == Counted::kUndoOfDeleteOfFour || GetParam() == Counted::kPasteOfFourAfterCut ? 4 : 40;
      std::int64_t reads = 0;
      const CReminderDriver::Traffic given = GiveBackCounted(count, undo, reads);
      // The registration, begin, the book's events, their change, what the
      // user gave them, end, close.
      EXPECT_EQ(given.waited, 7) << count << " addresses";
      EXPECT_LE(reads, static_cast<std::int64_t>(count)) << "addresses read from the book for the sync";
      EXPECT_EQ(BookEvents().size(), 2 * ids_.size()) << "events of the addresses after they came back";
      break;
    }
  }
}

std::string CountedName(const testing::TestParamInfo<Counted>& info) {
  static const char* const kNames[] = {"OneEdit",          "DeleteOfFour",      "DeleteOfForty",
                                       "UndoOfDeleteOfFour", "UndoOfDeleteOfForty", "PasteOfFourAfterCut",
                                       "PasteOfFortyAfterCut"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Edits, SyncBusCallsTest,
                         testing::Values(Counted::kOneEdit, Counted::kDeleteOfFour, Counted::kDeleteOfForty,
                                         Counted::kUndoOfDeleteOfFour, Counted::kUndoOfDeleteOfForty,
                                         Counted::kPasteOfFourAfterCut, Counted::kPasteOfFortyAfterCut),
                         CountedName);

// ---- Progress and Cancel of a push of the whole book -------------------------------------

// Presses Cancel on the "Updating Event Reminder" window once it shows.
class CancelWhenShown {
 public:
  static constexpr int kLookEveryMs = 10;

  CancelWhenShown() {
    timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
      for (wxWindow* window : wxTopLevelWindows) {
        auto* progress = dynamic_cast<CDlgUpdateReminder*>(window);
        if (!progress || !progress->IsShown() || progress->WasCancelled()) continue;
        Click(*progress, wxID_CANCEL);
        ++pressed;
      }
    });
    timer_.Start(kLookEveryMs);
  }

  int pressed = 0;

 private:
  wxTimer timer_;
};

// Matches the columns of the import file by their names.
class FirstLastBirthday : public ImportUi {
 public:
  FirstLastBirthday() : previous_(Install(this)) {}
  ~FirstLastBirthday() override { Install(previous_); }
  bool MatchFields(CKelvorDocData&, const std::vector<std::string>&, ColumnMap& map) override {
    const int fields[] = {kFieldFirstName, kFieldLastName, kFieldBirthday};
    for (int column = 0; column < 3; ++column)
      for (int k = 0; k < kExchangeFieldCount; ++k)
        if (ImportFieldOrder[k] == fields[column] && map[k] == -1) map[k] = static_cast<int16_t>(column);
    return true;
  }
  bool ChooseFile(std::string&, const std::string&) override { return false; }

 private:
  ImportUi* previous_;
};

enum class Push { kPaste, kUndoOfDelete, kImport, kMerge, kUpdatingEventReminder };

class PushCancelTest : public RemindedBookTest, public testing::WithParamInterface<Push> {
 protected:
  void SetUp() override {
    RemindedBookTest::SetUp();
    // The window shows at once: a push of the whole book may end within the
    // half second it waits for otherwise.
    shownAfterMs_ = CPushProgress::showAfterMs;
    CPushProgress::showAfterMs = 0;
    RemindOf(false);
    all_ = FirstIds(List()->GetCount());
    ASSERT_EQ(all_.size(), static_cast<std::size_t>(kMaxBookRecords));
    ASSERT_EQ(CBookEdits(*Db()).UpdateEach(all_,
                                           [](AddrRec& rec) {
                                             std::snprintf(rec.ext->birthday, sizeof rec.ext->birthday, "%s", kBirthday);
                                             return true;
                                           }),
              EditResult::kDone);
  }

  void TearDown() override {
    CPushProgress::showAfterMs = shownAfterMs_;
    RemindedBookTest::TearDown();
  }

  // The whole book pushed by the path, the reminders on only for the push.
  void PushAll() {
    Select(all_);
    switch (GetParam()) {
      case Push::kPaste:
        view_->CutSelected();
        RemindOf(true);
        view_->PasteAddresses();
        break;
      case Push::kUndoOfDelete:
        ASSERT_TRUE(view_->DeleteSelected(false));
        RemindOf(true);
        view_->UndoLastEdit();
        break;
      case Push::kImport: {
        ASSERT_TRUE(view_->DeleteSelected(false));
        const std::string file = home_.Path("people.csv");
        {
          std::ofstream out(file);
          out << "First,Last,Birthday\n";
          for (int n = 0; n < kMaxBookRecords; ++n) out << "Ann,Lee" << n << "," << kBirthday << "\n";
        }
        RemindOf(true);
        FirstLastBirthday columns;
        CDelimitedImporter reader(options_, ',');
        CKelvorViewImport into(*view_);
        CImportRun run(Data(), into);
        run.RunImport(reader, file);
        break;
      }
      case Push::kMerge: {
        // The book as it is on disk, merged into the book emptied.
        const std::string other = home_.Path("Other.AB2");
        std::filesystem::copy_file(book_, other);
        ASSERT_TRUE(view_->DeleteSelected(false));
        RemindOf(true);
        CKelvorViewImport into(*view_);
        CMergeRun run(Data(), into);
        ASSERT_TRUE(run.Run(other));
        break;
      }
      case Push::kUpdatingEventReminder:
        RemindOf(true);
        push_.RunEventReminderUpdate(*view_);
        break;
    }
  }

  std::vector<std::int32_t> all_;
  long shownAfterMs_ = 0;
};

TEST_P(PushCancelTest, CancelStopsThePushBetweenAddressesAndSaysHowFarItCame) {
  RecordedPrompts prompts(PromptAnswer::kGoOn);
  int pressed = 0;
  {
    CancelWhenShown cancel;
    ASSERT_NO_FATAL_FAILURE(PushAll());
    pressed = cancel.pressed;
  }
  EXPECT_EQ(pressed, 1) << "waited for the Updating Event Reminder window to show and pressed its Cancel";
  EXPECT_EQ(Db()->GetRecordCount(), kMaxBookRecords) << "the book changed";
  ASSERT_EQ(driver_.Connect(), CReminderDriver::ConnectResult::kConnected);
  std::map<std::int32_t, int> pushed;
  for (const CReminderDriver::BookEvent& event : BookEvents()) ++pushed[CBookEventSync::RecordIdOf(event.reminder)];
  EXPECT_LT(pushed.size(), static_cast<std::size_t>(kMaxBookRecords)) << "the push went on after Cancel";
  const std::string told = "Cancelled: the Event Reminder has the dates of " + std::to_string(pushed.size()) +
                           " of the " + std::to_string(kMaxBookRecords) + " addresses.";
  const auto found = std::count_if(prompts.shown.begin(), prompts.shown.end(),
                                   [&](const std::string& m) { return m.find(told) != std::string::npos; });
  EXPECT_EQ(found, 1) << told << "\nshown: " << testing::PrintToString(prompts.shown);
}

std::string PushName(const testing::TestParamInfo<Push>& info) {
  static const char* const kNames[] = {"Paste", "UndoOfDelete", "Import", "Merge", "UpdatingEventReminder"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Pushes, PushCancelTest,
                         testing::Values(Push::kPaste, Push::kUndoOfDelete, Push::kImport, Push::kMerge,
                                         Push::kUpdatingEventReminder),
                         PushName);

}  // namespace
}  // namespace given_back

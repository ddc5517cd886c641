// The call log's store: how a call maps onto a record of PHONELOG.FIL, the
// order of the calls, the limit, and each change written at once.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "comms/phone/PhoneCall.h"
#include "comms/phone/PhoneCallList.h"
#include "comms/phone/PhoneLog.h"
#include "core/store/ABAddressDatabase.h"
#include "platform/durable/DurableFile.h"
#include "resources/StringIds.h"
#include "tests/comms/phone/CallLogFixture.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/PermissionsBind.h"
#include "tests/support/FileBytes.h"

namespace {

// Tests of the store run in the fixture's temporary home: they set the dialog's answer in
// windows_, drive a list or a log, and often open the same file again with another list to see
// what was stored. Tests of the mapping skip the store and pass a call through an AddrRecBuffer.
// Where a message is expected, the call is wrapped in ANSWER_PROMPT and the text is read from a
// ShownMessage. The lists and logs of a test share windows_, so its answer and its noted requests
// last until the test changes or clears them.
class CallLogTest : public CallLogFixture {};

TEST_F(CallLogTest, EachFieldIsWrittenWhereTheLogKeepsIt) {
  CPhoneCall call;
  // The seven texts go to five places: the number is split over two fields, and date, time and
  // duration share custom1, joined by "_". The blanks around the name are there to be trimmed.
  call.Set(CallLogRow{"  Ann Lee  ", "555-0100 x12", "Called back", "1/20/2026", "10:30 AM", "00:05:07", "Offer"});
  AddrRecBuffer buffer;
  call.ToRecord(buffer.rec);
  const AddrRec& rec = buffer.rec;
  EXPECT_STREQ(rec.organization, "Ann Lee");
  EXPECT_STREQ(rec.customPhone1, "555-0100");
  EXPECT_STREQ(rec.customPhone1Ext, "12");
  EXPECT_STREQ(rec.customPhone1Label, "Number");
  EXPECT_STREQ(rec.custom1, "1/20/2026_10:30 AM_00:05:07");
  EXPECT_STREQ(rec.custom1Label, "Date and Time");
  EXPECT_STREQ(rec.custom2, "Offer");
  EXPECT_STREQ(rec.custom2Label, "Topic");
  EXPECT_STREQ(rec.note, "Called back");

  CPhoneCall back;
  // FromRecord refuses a record of kind 2, so the kind is set to 1 before reading back.
  buffer.rec.kind = 1;
  ASSERT_TRUE(back.FromRecord(buffer.rec));
  // The round trip gives back every text as it was set, except for the name, which stays trimmed.
  EXPECT_EQ(back.GetTexts(),
            (CallLogRow{"Ann Lee", "555-0100 x12", "Called back", "1/20/2026", "10:30 AM", "00:05:07", "Offer"}));
}

// The extension is split at the first "x"; each part loses its blanks and
// is cut to its field.
TEST_F(CallLogTest, TheNumberIsSplitAtItsExtension) {
  struct Case {
    std::string number, phone, extension, readBack;
  };
  // Only the first small "x" splits, so "12 x 3" stays whole as an extension and a capital "X"
  // stays in the number. Reading back joins the parts with " x", which is why an empty number with
  // extension 99 gives " x99" with its leading blank. In the last case 45 digits are cut to 39 and
  // 12 to 9.
  const Case cases[] = {
      {"555-0100 x12", "555-0100", "12", "555-0100 x12"},
      {"555-0100", "555-0100", "", "555-0100"},
      {"555-0100x 12 x 3", "555-0100", "12 x 3", "555-0100 x12 x 3"},
      {"  x99", "", "99", " x99"},
      {"555-0100 X12", "555-0100 X12", "", "555-0100 X12"},
      {std::string(45, '5') + " x" + std::string(12, '1'), std::string(39, '5'), std::string(9, '1'),
       std::string(39, '5') + " x" + std::string(9, '1')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    CPhoneCall call;
    call.Set(CallLogRow{"N", c.number, "", "", "", "", ""});
    AddrRecBuffer buffer;
    buffer.rec.kind = 1;
    call.ToRecord(buffer.rec);
    EXPECT_EQ(std::string(buffer.rec.customPhone1), c.phone);
    EXPECT_EQ(std::string(buffer.rec.customPhone1Ext), c.extension);
    // Reading into the same call replaces the number it was set with, so GetNumber shows what the
    // record holds and not the text given above.
    ASSERT_TRUE(call.FromRecord(buffer.rec));
    EXPECT_EQ(call.GetNumber(), c.readBack);
  }
}

// Custom Field 1 holds date, time and duration between "_": none, one and
// two separators, and more.
TEST_F(CallLogTest, TheDateTimeAndDurationAreReadBetweenSeparators) {
  struct Case {
    const char* stamp;
    const char* date;
    const char* time;
    const char* duration;
  };
  // Without a separator nothing is taken, not even a date. With one, only the date before it
  // counts and the rest is dropped. With two or more, the first two divide the text and whatever
  // follows belongs to the duration, so "a_b_c_d" gives the duration "c_d".
  const Case cases[] = {
      {"", "", "", ""},
      {"1/20/26 10:30", "", "", ""},
      {"1/20/26_10:30", "1/20/26", "", ""},
      {"1/20/26_10:30_00:01:02", "1/20/26", "10:30", "00:01:02"},
      {" 1/20/26 _ 10:30 _ 00:01:02 ", "1/20/26", "10:30", "00:01:02"},
      {"__", "", "", ""},
      {"a_b_c_d", "a", "b", "c_d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stamp);
    AddrRecBuffer buffer;
    buffer.rec.kind = 1;
    // The stamp is put straight into the field, past ToRecord, which would always write both
    // separators.
    Put(buffer.rec.custom1, c.stamp);
    CPhoneCall call;
    ASSERT_TRUE(call.FromRecord(buffer.rec));
    EXPECT_EQ(call.GetDate(), c.date);
    EXPECT_EQ(call.GetTime(), c.time);
    EXPECT_EQ(call.GetDuration(), c.duration);
  }
}

TEST_F(CallLogTest, TheStampKeepsTwentyCharactersOfTheDateAndFitsItsField) {
  CPhoneCall call;
  call.Set(CallLogRow{"N", "", "", std::string(25, 'D'), std::string(15, 'T'), std::string(10, 'S'), ""});
  AddrRecBuffer buffer;
  call.ToRecord(buffer.rec);
  // The date is cut from 25 to 20 characters first. With two separators and 15 characters of time
  // that makes 37, so only two of the ten "S" still fit, for 39 in all.
  EXPECT_EQ(std::string(buffer.rec.custom1), std::string(20, 'D') + "_" + std::string(15, 'T') + "_" + "SS");
}

TEST_F(CallLogTest, OnlyAddressRecordsAreCalls) {
  AddrRecBuffer buffer;
  buffer.rec.kind = 2;
  Put(buffer.rec.organization, "Ann");
  CPhoneCall call;
  EXPECT_FALSE(call.FromRecord(buffer.rec));
  // The refusal leaves the call untouched: the "Ann" of the record does not reach its name.
  EXPECT_EQ(call.GetName(), "");
}

TEST_F(CallLogTest, CallsAreWrittenAtOnceAndReadBackInOrder) {
  // The order depends on how the dates are read, so the month-first form is fixed here and not
  // left to the settings of the machine.
  SetDatePicture("M/d/yy");
  {
    CPhoneCallList list(windows_);
    ASSERT_TRUE(list.Open(Path()));
    // Add returns the place where the call lands, the earliest call being at 0. Baker is earlier
    // than Cole and goes to 0; Able has Baker's very moment and goes before it; Dunn is one second
    // earlier still. A date or a time that cannot be read sends the call to the end, so Eve gets 4
    // and Fay, at 25:00, gets 5. Gil comes after Cole at 3 and before Eve, which is 4.
    EXPECT_EQ(Add(list, Call("Cole", "2/5/2026", "9:00")), 0);
    EXPECT_EQ(Add(list, Call("Baker", "1/20/2026", "9:00")), 0);
    EXPECT_EQ(Add(list, Call("Able", "1/20/2026", "9:00")), 0);
    EXPECT_EQ(Add(list, Call("Dunn", "1/20/2026", "8:59:59")), 0);
    EXPECT_EQ(Add(list, Call("Eve", "not a date", "9:00")), 4);
    EXPECT_EQ(Add(list, Call("Fay", "2/5/2026", "25:00")), 5);
    EXPECT_EQ(Add(list, Call("Gil", "2/5/2026", "9:00 PM")), 4);  // before the calls that cannot be read
  }
  // The first list is gone by the end of the block above, so these names can come only from the
  // file.
  CPhoneCallList reopened(windows_);
  ASSERT_TRUE(reopened.Open(Path()));
  std::vector<std::string> names = Names(reopened);
  ASSERT_EQ(names.size(), 7u);
  // Just places 5 and 6 are sorted, because the order of Eve and Fay after reading is not being
  // tested. The five dated calls are compared in the list's own order, with Able before Baker
  // again although their times are equal.
  std::sort(names.begin() + 5, names.end());  // the two that cannot be read, in the order read
  EXPECT_EQ(names, (std::vector<std::string>{"Dunn", "Able", "Baker", "Cole", "Gil", "Eve", "Fay"}));
}

// A call is on disk when Add returns: the log commits through a write-ahead
// log beside its file (one sync per call), which another reader sees.
TEST_F(CallLogTest, EachCallGoesThroughTheWriteAheadLogAndIsOnDiskAtOnce) {
  CPhoneCallList list(windows_);
  ASSERT_TRUE(list.Open(Path()));
  ASSERT_EQ(Add(list, Call("Cole", "2/5/2026", "9:00")), 0);
  EXPECT_TRUE(std::filesystem::exists(Path() + "-wal"));
  // The list stays open while a second session reads the same file, so the count of 1 comes from
  // what was committed and not from the list's memory.
  CABAddressDatabase reader;
  ASSERT_TRUE(reader.StartSession(false));
  ASSERT_TRUE(reader.OpenFile(Path(), ""));
  EXPECT_EQ(reader.GetRecordCount(), 1);
  EXPECT_TRUE(reader.CloseFile());
}

// The same calls in the user's day-month-year form.
TEST_F(CallLogTest, TheOrderFollowsTheUsersShortDateForm) {
  SetDatePicture("d.M.yyyy", ".");
  CPhoneCallList list(windows_);
  ASSERT_TRUE(list.Open(Path()));
  Add(list, Call("March", "1.3.2026", "12:00"));
  Add(list, Call("February", "5.2.2026", "12:00"));
  Add(list, Call("December", "31.12.2025", "23:59"));
  Add(list, Call("Same", "5.2.2026", "12:00"));
  // Read day first, 5.2.2026 is in February and comes before 1.3.2026. Read month first it would
  // be in May, after January, and 31.12.2025 would be no date at all. Same has the moment of
  // February and was added later, yet stands right after it, unlike the tie of Able and Baker.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"December", "February", "Same", "March"}));
}

TEST_F(CallLogTest, TheTwoThousandAndSecondCallIsTheLast) {
  // One batch fills the log to one below the limit, which avoids a commit for each call. The next
  // Add must still succeed and the one after it must not.
  Fill(Path(), CPhoneCallList::kMaxCalls - 1);
  CPhoneCallList list(windows_);
  ASSERT_TRUE(list.Open(Path()));
  EXPECT_EQ(list.GetCount(), CPhoneCallList::kMaxCalls - 1);
  EXPECT_GE(Add(list, Call("Last", "1/2/25", "11:00")), 0);
  EXPECT_EQ(list.GetCount(), CPhoneCallList::kMaxCalls);

  // The successful Add has left its request here. It is cleared so that an empty list below can
  // only mean that the dialog was not opened again.
  windows_.requests.clear();
  ShownMessage shown;
  // Starts at 0 so that the -1 checked below has to come from Add.
  int index = 0;
  ANSWER_PROMPT(index = Add(list, Call("One too many", "1/2/25", "12:00")), AnswerPrompt(shown));
  EXPECT_EQ(index, -1);
  EXPECT_TRUE(windows_.requests.empty());  // refused before the dialog opens
  EXPECT_TRUE(shown.message.StartsWith("You've entered the maximum number of call log records."));
  EXPECT_EQ(shown.helpId, kMsgCallLogFull);
  EXPECT_EQ(list.GetCount(), CPhoneCallList::kMaxCalls);
}

TEST_F(CallLogTest, EditAtRewritesTheCallInPlaceAndMovesIt) {
  CPhoneCallList list(windows_);
  ASSERT_TRUE(list.Open(Path()));
  Add(list, Call("Able", "1/1/26", "9:00"));
  Add(list, Call("Baker", "1/2/26", "9:00"));
  // The record id is noted to tell a rewrite of the same record from a delete followed by an add.
  const int32_t id = list.GetAt(0)->GetRecordId();
  windows_.answer = Call("Able", "1/3/26", "9:00");
  // Able moves from 1/1 to 1/3, past Baker on 1/2, so the edit returns its new place, 1.
  EXPECT_EQ(list.EditAt(0, true, false, "12"), 1);
  EXPECT_EQ(list.GetAt(1)->GetRecordId(), id);
  const CallEditRequest& request = windows_.requests.back();
  EXPECT_TRUE(request.moveDown);
  EXPECT_FALSE(request.clockRunning);
  EXPECT_EQ(request.extension, "12");
  EXPECT_TRUE(request.editMode);
  // The dialog was opened with the old date; the new one came from the answer.
  EXPECT_EQ(windows_.opened.back().date, "1/1/26");
  // Still two records: the edit has left no second copy of the call behind.
  EXPECT_EQ(list.GetDatabase()->GetRecordCount(), 2);

  // With no answer set, the scripted dialog returns false, and EditAt gives -1. Index 2 is past
  // the end of the two calls and gives -1 as well.
  windows_.answer.reset();  // Cancel, or OK without a change
  EXPECT_EQ(list.EditAt(1, true, false, ""), -1);
  EXPECT_EQ(list.EditAt(2, true, false, ""), -1);

  CPhoneCallList reopened(windows_);
  ASSERT_TRUE(reopened.Open(Path()));
  EXPECT_EQ(Names(reopened), (std::vector<std::string>{"Baker", "Able"}));
  EXPECT_EQ(reopened.GetAt(1)->GetDate(), "1/3/26");
}

// A database whose rewrites fail while told to.
class RefusingDatabase : public CABAddressDatabase {
 public:
  // The list makes its database itself, so a static flag lets the test turn the refusal on without
  // reaching for that object. It is shared by all databases of this class and stays set until it
  // is cleared.
  static inline bool refuse = false;
  // When refusing, the base is not called, so nothing is written. Only rewrites are affected;
  // AddRecord is inherited, and calls can still be added.
  bool UpdateRecord() override { return !refuse && CABAddressDatabase::UpdateRecord(); }
};
class RefusingList : public CPhoneCallList {
 public:
  using CPhoneCallList::CPhoneCallList;

 protected:
  // The list takes its database from here, which puts the refusing one under otherwise unchanged
  // list code.
  std::unique_ptr<CABDatabase> MakeDatabase() override { return std::make_unique<RefusingDatabase>(); }
};

// A failed save of an edited call leaves the old call in the list and in
// the file.
TEST_F(CallLogTest, AFailedEditKeepsTheOldCall) {
  {
    RefusingList list(windows_);
    ASSERT_TRUE(list.Open(Path()));
    Add(list, Call("Able", "1/1/26", "9:00"));
    Add(list, Call("Baker", "1/2/26", "9:00"));
    // Set only after both calls are stored, and cleared again right after the edit so that nothing
    // later is refused.
    RefusingDatabase::refuse = true;
    // Both the name and the date differ from the old call, and 1/3 would move it behind Baker. A
    // half-done edit would therefore show in the names, in their order or in the date.
    windows_.answer = Call("Zed", "1/3/26", "9:00");
    ShownMessage shown;
    int index = 0;
    ANSWER_PROMPT(index = list.EditAt(0, true, false, ""), AnswerPrompt(shown));
    RefusingDatabase::refuse = false;
    EXPECT_EQ(index, -1);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Able", "Baker"}));
    EXPECT_EQ(list.GetAt(0)->GetDate(), "1/1/26");
  }
  // An ordinary list reads the file, to show that the old call is kept there too and not just in
  // memory.
  CPhoneCallList reopened(windows_);
  ASSERT_TRUE(reopened.Open(Path()));
  EXPECT_EQ(Names(reopened), (std::vector<std::string>{"Able", "Baker"}));
}

TEST_F(CallLogTest, NotesAndDeletesAreWrittenAtOnce) {
  {
    CPhoneCallList list(windows_);
    ASSERT_TRUE(list.Open(Path()));
    Add(list, Call("Able", "1/1/26", "9:00"));
    Add(list, Call("Baker", "1/2/26", "9:00"));
    Add(list, Call("Cole", "1/3/26", "9:00"));
    EXPECT_TRUE(list.SetNotesAt(2, "Call again"));
    // Deleting Able moves the others down by one. Two calls are left, so index 2, which was Cole a
    // moment ago, is refused by the next line, and Cole's notes are found at 1 after reopening.
    EXPECT_TRUE(list.DeleteAt(0));
    EXPECT_FALSE(list.DeleteAt(2));
    EXPECT_FALSE(list.SetNotesAt(-1, "x"));
  }
  {
    CPhoneCallList reopened(windows_);
    ASSERT_TRUE(reopened.Open(Path()));
    EXPECT_EQ(Names(reopened), (std::vector<std::string>{"Baker", "Cole"}));
    EXPECT_EQ(reopened.GetAt(1)->GetNotes(), "Call again");
    // Calls read back are written to their own records.
    EXPECT_TRUE(reopened.SetNotesAt(1, "Cole's notes"));
    EXPECT_TRUE(reopened.DeleteAt(0));
  }
  CPhoneCallList again(windows_);
  ASSERT_TRUE(again.Open(Path()));
  EXPECT_EQ(Names(again), (std::vector<std::string>{"Cole"}));
  EXPECT_EQ(again.GetAt(0)->GetNotes(), "Cole's notes");
}

TEST_F(CallLogTest, CallsAreFoundByFirstAndLastName) {
  CPhoneCallList list(windows_);
  ASSERT_TRUE(list.Open(Path()));
  Add(list, Call("John Q Smith", "1/1/26", "9:00"));
  Add(list, Call("Smith, Ann", "1/2/26", "9:00"));
  Add(list, Call("Acme Corp", "1/3/26", "9:00"));
  Add(list, Call("Bob Smithers", "1/4/26", "9:00"));
  struct Case {
    const char* first;
    const char* last;
    int start;
    bool forward;
    int found;
  };
  // The list holds John Q Smith at 0, "Smith, Ann" at 1, Acme Corp at 2 and Bob Smithers at 3.
  // Case is ignored, and "Smithers" is not the word "Smith". Searching back from 3 for the last
  // name alone passes "Smith, Ann" and stops at 0, while "Ann" with "Smith" does find it. A search
  // does not wrap, so from 2 onwards that pair gives -1; two empty names match the call at the
  // start; a start of 9 is past the end.
  const Case cases[] = {
      {"John Q", "Smith", 0, true, 0}, {"john q", "SMITH", 0, true, 0}, {"Ann", "Smith", 0, true, 1},
      {"", "Smith", 0, true, 0},       {"", "Smith", 3, false, 0},      {"Acme Corp", "", 0, true, 2},
      {"Bob", "Smith", 0, true, -1},   {"Ann", "Smith", 2, true, -1},   {"", "", 2, true, 2},
      {"", "Smith", 9, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + "/" + c.last + "@" + std::to_string(c.start));
    EXPECT_EQ(list.Find(c.first, c.last, c.start, c.forward, true, false), c.found);
  }
  // The last two arguments ask for whole words and for matching case. Without whole words "Smith"
  // is found within "Smithers"; with matching case a small "smith" finds nothing.
  EXPECT_EQ(list.Find("Bob", "Smith", 0, true, false, false), 3);  // not as a whole word
  EXPECT_EQ(list.Find("", "smith", 0, true, false, true), -1);
}

TEST_F(CallLogTest, TheLogGivesCallsByIndexOnly) {
  CPhoneLog log(windows_);
  ASSERT_TRUE(log.Open(Path()));
  windows_.answer = Call("Able", "1/1/26", "9:00");
  // Without an address Enter Call still opens, and its answer is stored like any other.
  log.LogCallForAddress(nullptr);
  EXPECT_NE(log.GetCallAt(0), nullptr);
  EXPECT_EQ(log.GetCallAt(-1), nullptr);
  EXPECT_EQ(log.GetCallAt(1), nullptr);
  EXPECT_TRUE(log.FindCall("", "Able"));
  EXPECT_FALSE(log.FindCall("", "Baker"));
}

// While it lives the log is the one the call-log report reads: every call's
// texts by its place, nothing outside the log or while the log is closed.
TEST_F(CallLogTest, TheLogIsTheCallLogTheReportReads) {
  // Noted before the log exists, because the log installs itself when it is made and must put the
  // former source back when it goes.
  CallLogRowSource* before = CallLogRowSource::Installed();
  {
    CPhoneLog log(windows_);
    EXPECT_EQ(CallLogRowSource::Installed(), &log);
    CallLogRow row;
    EXPECT_EQ(log.GetCallCount(), 0);
    EXPECT_FALSE(log.GetCallAt(0, row));
    ASSERT_TRUE(log.Open(Path()));
    const CallLogRow baker{"Baker", "555-0100 x12", "Call back", "1/2/26", "9:00", "00:01:00", "Budget"};
    windows_.answer = baker;
    log.LogCallForAddress(nullptr);
    // Baker was logged first, but Able is a day earlier and takes place 0, so the full row is
    // looked for at 1.
    windows_.answer = Call("Able", "1/1/26", "9:00");
    log.LogCallForAddress(nullptr);
    ASSERT_EQ(log.GetCallCount(), 2);
    ASSERT_TRUE(log.GetCallAt(1, row));
    EXPECT_EQ(row, baker);
    // The places just outside a log of two calls, on either side.
    for (int index : {-1, 2}) EXPECT_FALSE(log.GetCallAt(index, row)) << index;
  }
  EXPECT_EQ(CallLogRowSource::Installed(), before);
}

TEST_F(CallLogTest, AClosedLogDoesNothing) {
  CPhoneLog log(windows_);
  // The folders do not exist, so the log can neither be opened nor started anew.
  const std::string path = home_.Path("no/such/folder/PHONELOG.FIL");
  ShownMessage shown;
  bool opened = true;
  ANSWER_PROMPT(opened = log.Open(path), AnswerPrompt(shown));
  ASSERT_FALSE(opened);
  EXPECT_EQ(shown.message.utf8_string(), "The call log\n" + path +
                                             "\ncould not be opened.  Calls are not entered in the call log until "
                                             "it can be.");
  // An answer is ready, so a dialog opened in spite of the closed log would be noted in requests.
  windows_.answer = Call("Able", "1/1/26", "9:00");
  log.LogCallForAddress(nullptr);
  log.ShowCallLog("", "");
  EXPECT_TRUE(windows_.requests.empty());
  EXPECT_EQ(windows_.callLogRuns, 0);
  EXPECT_FALSE(log.FindCall("", ""));
  EXPECT_EQ(log.GetCallAt(0), nullptr);
}

// The bytes of an address book of the engine holding one address (not a
// call), as it would be when a book is saved under the call log's name.
std::string AddressBookBytes(const std::string& path) {
  // Removed first so that CreateFile starts without an old file at this path.
  std::filesystem::remove(path);
  {
    CABAddressDatabase book;
    EXPECT_TRUE(book.StartSession(false));
    EXPECT_TRUE(book.CreateFile(path));
    EXPECT_TRUE(book.BlankRecord());
    // A call keeps its name in organization. Only lastName is filled here, which makes the record
    // an address and not a call.
    std::strcpy(book.GetCurrent()->lastName, "Carter");
    EXPECT_TRUE(book.AddRecord());
    EXPECT_TRUE(book.CloseFile());
  }
  // Read after the block has closed and destroyed the book, so that the bytes are not taken from
  // an open one.
  return ReadFileBytes(path);
}

// A call log the engine cannot read, or a book that holds addresses and no
// calls, is kept, byte for byte, under a dated name beside it, the user is
// told which file, why and where it went, and a new log takes the calls from
// then on.
TEST_F(CallLogTest, AnUnreadableLogIsSetAsideAndANewOneStarted) {
  const std::string addressBook = AddressBookBytes(Path());
  // The book was made under the log's own path and has to go before a real log can be started
  // there.
  std::filesystem::remove(Path());
  std::string soundLog;
  {
    CPhoneCallList list(windows_);
    ASSERT_TRUE(list.Open(Path()));
    ASSERT_GE(Add(list, Call("Able", "1/2/25", "10:00")), 0);
  }
  soundLog = ReadFileBytes(Path());
  struct Case {
    const char* what;
    std::string bytes;
    const char* cause;
  };
  const char* const damaged = "could not be read: it is damaged or is not a file of this program";
  // The second case keeps the first half of a sound log. The third keeps its length and first 100
  // bytes, so that neither the size nor the start of the file gives the damage away. The address
  // book can be read and is refused for what it holds, hence its different cause.
  const Case cases[] = {
      {"no book at all", "These are not the bytes of an address book.\n", damaged},
      {"cut short", soundLog.substr(0, soundLog.size() / 2), damaged},
      {"pages overwritten", soundLog.substr(0, 100) + std::string(soundLog.size() - 100, '\x5a'), damaged},
      {"an address book", addressBook, "could not be used: it is another kind of file of this program"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears away the new log that the case before has left at this path.
    std::filesystem::remove(Path());
    ASSERT_TRUE(CDurableFile::WriteWhole(Path(), c.bytes));
    CPhoneLog log(windows_);
    ShownMessage shown;
    bool opened = false;
    ANSWER_PROMPT(opened = log.Open(Path()), AnswerPrompt(shown));
    ASSERT_TRUE(opened);
    const std::string message = shown.message.utf8_string();
    const std::string head = "The call log " + Path() + " " + c.cause + ".  It was kept as\n";
    const std::string tail = "\nand a new call log was started.";
    ASSERT_EQ(message.rfind(head, 0), 0u) << message;
    ASSERT_GT(message.size(), head.size() + tail.size());
    // The name of the kept file holds a date and cannot be written out here. It is cut from the
    // message as what lies between the known head and tail, then checked by its start, its ending
    // and the bytes it holds.
    const std::string aside = message.substr(head.size(), message.size() - head.size() - tail.size());
    EXPECT_EQ(message.substr(head.size() + aside.size()), tail);
    EXPECT_EQ(aside.rfind(Path() + ".", 0), 0u) << aside;
    EXPECT_EQ(aside.substr(aside.size() - 8), ".damaged");
    EXPECT_EQ(ReadFileBytes(aside), c.bytes);
    EXPECT_EQ(log.GetCallCount(), 0);
    windows_.answer = Call("Baker", "1/3/25", "11:00");
    log.LogCallForAddress(nullptr);
    EXPECT_EQ(log.GetCallCount(), 1);
    CPhoneCallList reopened(windows_);
    ASSERT_TRUE(reopened.Open(Path()));
    // Only Baker is there: even the log cut short, which began as a sound one with Able in it,
    // passes no calls on to the new log.
    EXPECT_EQ(Names(reopened), std::vector<std::string>{"Baker"});
  }
}

// A call log that cannot be written is shown with its calls, and the user
// is told so at opening and again when a call is to be entered, which the
// Enter Call dialog then does not ask for; the file stays as it was.
TEST_F(CallLogTest, AReadOnlyLogIsShownAndTakesNoCall) {
  {
    CPhoneCallList list(windows_);
    ASSERT_TRUE(list.Open(Path()));
    ASSERT_GE(Add(list, Call("Able", "1/2/25", "10:00")), 0);
  }
  // Leaves the owner only the right to read. The list above is already gone, so it has finished
  // writing.
  chmod(Path().c_str(), 0400);
  const std::string before = ReadFileBytes(Path());
  PermissionsBind bound;
  CPhoneLog log(windows_);
  ShownMessage shown;
  bool opened = false;
  ANSWER_PROMPT(opened = log.Open(Path()), AnswerPrompt(shown));
  ASSERT_TRUE(opened);
  // The same text is expected twice, at opening and when a call is to be entered.
  const std::string told = "The call log " + Path() + " cannot be written: it is read-only.  Its calls are shown, " +
                           "and new calls are not entered in it.";
  EXPECT_EQ(shown.message.utf8_string(), told);
  EXPECT_EQ(log.GetCallCount(), 1);
  windows_.answer = Call("Baker", "1/3/25", "11:00");
  // Emptied so that the check below speaks only for the call logged on the read-only log.
  windows_.requests.clear();
  ShownMessage again;
  ANSWER_PROMPT(log.LogCallForAddress(nullptr), AnswerPrompt(again));
  EXPECT_EQ(again.message.utf8_string(), told);
  EXPECT_TRUE(windows_.requests.empty());
  EXPECT_EQ(log.GetCallCount(), 1);
  EXPECT_EQ(ReadFileBytes(Path()), before);
}

// The name and the telephone of a call logged for an address, by its dial
// choice.
TEST_F(CallLogTest, ACallForAnAddressTakesTheTelephoneOfItsDialChoice) {
  struct Case {
    int choice;
    bool noWork;
    const char* number;
    const char* extension;
  };
  // Choice 0 takes the work number and falls back to the home number when there is no work number,
  // as the second case shows. Choices 4, 7 and 8 have no extension, so no " x" is added. Choice 12
  // stands for none of the telephones and gives an empty number.
  const Case cases[] = {
      {0, false, "W-1 xw", "w"},  {0, true, "H-2 xh", "h"},      {1, false, "W-1 xw", "w"},
      {2, false, "H-2 xh", "h"},  {3, false, "S-3 xs", "s"},     {4, false, "typed", ""},
      {5, false, "C-5 x1", "1"},  {6, false, "C-6 x2", "2"},     {7, false, "P-7", ""},
      {8, false, "M-8", ""},      {9, false, "SP-9 xsp", "sp"},  {12, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    AddrRecBuffer buffer;
    AddrRec& rec = buffer.rec;
    Put(rec.firstName, "John");
    Put(rec.ext->middleInitial, "Q");
    Put(rec.lastName, "Smith");
    if (!c.noWork) {
      Put(rec.workPhone, "W-1");
      Put(rec.workExt, "w");
    }
    Put(rec.homePhone, "H-2");
    Put(rec.homeExt, "h");
    Put(rec.secPhone, "S-3");
    Put(rec.secExt, "s");
    Put(rec.dialNumber, "typed");
    Put(rec.customPhone1, "C-5");
    Put(rec.customPhone1Ext, "1");
    Put(rec.customPhone2, "C-6");
    Put(rec.customPhone2Ext, "2");
    Put(rec.ext->pager, "P-7");
    Put(rec.ext->cellular, "M-8");
    Put(rec.ext->spousePhone, "SP-9");
    Put(rec.ext->spouseExt, "sp");
    rec.phoneToDial = static_cast<uint8_t>(c.choice);
    CallLogRow texts;
    // Starts with an old text so that the cases without an extension prove that it is cleared and
    // not merely left alone.
    std::string extension = "old";
    CPhoneLog::CallForAddress(rec, texts, extension);
    EXPECT_EQ(texts.name, "John Q Smith");
    EXPECT_EQ(texts.number, c.number);
    EXPECT_EQ(extension, c.extension);
  }
}

TEST_F(CallLogTest, AnAddressWithoutNamesIsLoggedUnderItsOrganisationOrJobTitle) {
  AddrRecBuffer buffer;
  Put(buffer.rec.jobTitle, "Plumber");
  CallLogRow texts;
  std::string extension;
  CPhoneLog::CallForAddress(buffer.rec, texts, extension);
  EXPECT_EQ(texts.name, "Plumber");
  // The job title is still set, so this shows that the organisation goes before it, and that a
  // second call replaces the name already in texts.
  Put(buffer.rec.organization, "Acme");
  CPhoneLog::CallForAddress(buffer.rec, texts, extension);
  EXPECT_EQ(texts.name, "Acme");
}

// Logging for an address opens Enter Call with its name and number, the
// clock running, in its place; the call it confirms is stored.
TEST_F(CallLogTest, LoggingACallForAnAddressRunsEnterCall) {
  CPhoneLog log(windows_);
  ASSERT_TRUE(log.Open(Path()));
  AddrRecBuffer buffer;
  Put(buffer.rec.organization, "Acme");
  Put(buffer.rec.customPhone2, "555-0166");
  Put(buffer.rec.customPhone2Ext, "42");
  // Choice 6 takes customPhone2 with its extension, which gives the number "555-0166 x42".
  buffer.rec.phoneToDial = 6;
  windows_.answer = Call("Acme", "1/1/26", "9:00", "555-0166 x42");
  log.LogCallForAddress(&buffer.rec);
  ASSERT_EQ(windows_.requests.size(), 1u);
  // opened holds the texts from before the answer was put in, so these come from the address and
  // not from the scripted answer.
  EXPECT_EQ(windows_.opened[0].name, "Acme");
  EXPECT_EQ(windows_.opened[0].number, "555-0166 x42");
  EXPECT_EQ(windows_.requests[0].extension, "42");
  EXPECT_TRUE(windows_.requests[0].clockRunning);
  EXPECT_FALSE(windows_.requests[0].moveDown);
  EXPECT_FALSE(windows_.requests[0].editMode);
  EXPECT_EQ(log.GetList().GetCount(), 1);

  log.ShowCallLog("Ann", "Lee");
  EXPECT_EQ(windows_.callLogRuns, 1);
  EXPECT_EQ(windows_.first, "Ann");
  EXPECT_EQ(windows_.last, "Lee");
}

}  // namespace

// The card-event list printed from the Event Reminder of a book open in its
// view: Print Events and Make a Card's Print List print on the program's
// printer, the held queue of a print server of the test's own, and the
// spooled PDF is read back with poppler.

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "browser/print/ProgramPrinter.h"
#include "comms/reminderui/DlgEventReminder.h"
#include "comms/reminderui/DlgMakeCard.h"
#include "comms/reminderui/DlgPrintCardEvents.h"
#include "comms/reminderui/ReminderPushService.h"
#include "core/record/AddrRec.h"
#include "core/record/FieldIds.h"
#include "core/store/ABAddressDatabase.h"
#include "printengine/PrintJobSettings.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/comms/reminderui/ReminderBookFixture.h"
#include "tests/reminder/PrivateBus.h"
#include "tests/support/PrivatePrintServer.h"
#include "tests/support/print/PdfText.h"

namespace {

constexpr double kPointsPerInch = 72;
// The tab stops of the printout's columns, in widths of the letter X.
constexpr int kTabStops[] = {0, 4, 12, 27, 45};
constexpr const char* kHeader[] = {"Days", "Date", "Send", "Occasion", "Notes"};

// Works the dialog of the class once it runs modally for real: the print
// without a dialog still runs the print framework's own dialog, which must
// not meet the testing hook of wxTEST_DIALOG.
template <class Dialog>
void WhenModal(wxEvtHandler& poster, std::function<void(Dialog&)> drive, int tries = 500) {
  poster.CallAfter([&poster, drive = std::move(drive), tries] {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<Dialog*>(window);
      if (dialog && dialog->IsModal()) {
        drive(*dialog);
        return;
      }
    }
    if (tries > 0) WhenModal<Dialog>(poster, std::move(drive), tries - 1);
  });
}

// The book made afresh: Ann Lee and Cy Fox in the group "Golf", Bo Ray in
// none.
void MakeBook(const std::string& path, std::vector<std::int32_t>& ids) {
  CABAddressDatabase db;
  ASSERT_TRUE(db.StartSession(true));
  ASSERT_TRUE(db.CreateFile(path));
  ASSERT_TRUE(db.WriteCardLists());
  ASSERT_TRUE(db.AddGroup(kGolf));
  const struct {
    const char *first, *last;
    bool golf;
  } people[] = {{"Ann", "Lee", true}, {"Bo", "Ray", false}, {"Cy", "Fox", true}};
  for (const auto& person : people) {
    ASSERT_TRUE(db.BlankRecord());
    db.SetField(kFieldFirstName, person.first);
    db.SetField(kFieldLastName, person.last);
    SetGroupBit(db.GetCurrent(), db.FindGroup(kGolf), person.golf);
    ASSERT_TRUE(db.AddRecord());
    ids.push_back(+db.GetCurrent()->id);  // copied out of the packed record
  }
  ASSERT_TRUE(db.CloseFile());
}

// The Event Reminder of a small book open in its view, the reminder program
// on a private bus, and the program's printer on a print server of the
// test's own.
class CardEventPrintTest : public OpenBookTest {
 protected:
  void SetUp() override {
    OpenBookTest::SetUp();
    ASSERT_TRUE(bus_.Started());
    std::filesystem::remove(book_);
    MakeBook(book_, ids_);
    ASSERT_TRUE(Open());
    CaptureDefaultPrinter();
    ASSERT_EQ(ProgramPrinter::Queue(), PrivatePrintServer::kHeldQueue);
    ASSERT_TRUE(bus_.StartReminder());
    ASSERT_EQ(driver_.Connect(), CReminderDriver::ConnectResult::kConnected);
  }
  void TearDown() override {
    driver_.Disconnect();
    thePrintJob = PrintJobSettings{};
    OpenBookTest::TearDown();
  }

  std::int32_t AddEvent(const std::string& reminder, int choice, const ReminderDate::LocalTime& date,
                        const std::string& occasion, const std::string& note) {
    driver_.ClearEvent();
    driver_.SetReminder(reminder);
    driver_.SetChoice(static_cast<std::int16_t>(choice));
    driver_.SetOccasion(occasion);
    driver_.SetNote(note);
    driver_.SetDatabaseName(book_);
    EXPECT_TRUE(driver_.SetDate(date));
    return driver_.StoreEvent();
  }

  std::string Person(int n, const std::string& name) const { return name + "\r" + std::to_string(ids_[n]) + "\r"; }

  // What Print Card Events is given.
  struct Choice {
    int range;
    std::string occasionOrFrom;
    std::string to;
  };

  // Print Events with the print range chosen, OK; the PDF it spooled.
  PdfText PrintEvents(CDlgEventReminder& reminder, const Choice& choice) {
    WhenModal<CDlgPrintCardEvents>(reminder, [choice](CDlgPrintCardEvents& dialog) {
      const int radios[] = {CDlgPrintCardEvents::kAll, CDlgPrintCardEvents::kRange, CDlgPrintCardEvents::kOccasion};
      Find<wxRadioButton>(dialog, radios[choice.range])->SetValue(true);
      if (choice.range == CDlgPrintCardEvents::kRangeOccasion) {
        Find<wxComboBox>(dialog, CDlgPrintCardEvents::kOccasionCombo)->SetValue(choice.occasionOrFrom);
      } else if (choice.range == CDlgPrintCardEvents::kRangeDates) {
        Find<wxTextCtrl>(dialog, CDlgPrintCardEvents::kFrom)->SetValue(choice.occasionOrFrom);
        Find<wxTextCtrl>(dialog, CDlgPrintCardEvents::kTo)->SetValue(choice.to);
      }
      Click(dialog, wxID_OK);
    });
    Click(reminder, CDlgEventReminder::kPrintEvents);
    return Spooled();
  }

  PdfText Spooled() {
    const std::vector<std::string> files = server_.SpooledFiles();
    EXPECT_EQ(files.size(), 1u);
    return PdfText(files.empty() ? std::string() : files.back());
  }

  ReminderBook Book() {
    ReminderBook book;
    EXPECT_TRUE(CReminderPushService::BookOf(*view_, book));
    return book;
  }

  PrivateBus bus_;
  PrivatePrintServer server_;
  CReminderDriver driver_;
  std::vector<std::int32_t> ids_;
};

// The first word of page 1 with the text on the line of `line`.
const PdfText::Word* OnLine(const PdfText& pdf, const PdfText::Word& line, const std::string& text) {
  for (const PdfText::Word& word : pdf.Words())
    if (word.page == 1 && word.text == text && std::abs(word.yMin - line.yMin) < 1) return &word;
  return nullptr;
}

TEST_F(CardEventPrintTest, PrintEventsPrintsTheCardEventsAtTheTabStops) {
  AddEvent(Person(0, "Ann Lee"), 1, {2030, 3, 5}, "Birthday", "Cake");
  AddEvent(Person(0, "Ann Lee") + Person(1, "Bo Ray"), 1, {2030, 3, 6}, "Wedding", "Gift");
  AddEvent(" ", 3, {2030, 3, 7}, "Other", "Dentist");
  CDlgEventReminder reminder(view_->GetFrame(), Book(), true);
  ASSERT_TRUE(reminder.Open());
  // March 2030 holds these three and none of the reminder program's holidays.
  const PdfText pdf = PrintEvents(reminder, {CDlgPrintCardEvents::kRangeDates, "3/1/2030", "3/31/2030"});
  ASSERT_EQ(pdf.Pages(), 1);
  EXPECT_NE(pdf.Find(1, "Card"), nullptr);
  EXPECT_NE(pdf.Find(1, "Events"), nullptr);
  EXPECT_EQ(pdf.Find(1, "Group"), nullptr);
  EXPECT_NE(pdf.Find(1, "1"), nullptr);  // the page number

  // The header's columns start at the five tab stops, half an inch from the
  // paper's left edge; w is the width of the letter X.
  const PdfText::Word* days = pdf.Find(1, kHeader[0]);
  ASSERT_NE(days, nullptr);
  EXPECT_NEAR(days->xMin, kPointsPerInch / 2, 1);
  const PdfText::Word* notes = pdf.Find(1, kHeader[4]);
  ASSERT_NE(notes, nullptr);
  const double w = (notes->xMin - days->xMin) / kTabStops[4];
  EXPECT_GT(w, 4.0);  // a 10-point capital
  EXPECT_LT(w, 10.0);
  std::vector<double> columns;
  for (int column = 0; column < 5; ++column) {
    const PdfText::Word* header = pdf.Find(1, kHeader[column]);
    ASSERT_NE(header, nullptr) << kHeader[column];
    EXPECT_NEAR(header->xMin, days->xMin + kTabStops[column] * w, 0.5) << kHeader[column];
    columns.push_back(header->xMin);
  }

  // Each row: the date, the recipients ("Ann" of one person, "Several" of
  // two, nothing of a blank), the occasion and the note at their columns,
  // below the header.
  const struct {
    const char* date;
    const char* recipients;
    const char* occasion;
    const char* note;
  } rows[] = {{"3/5/2030", "Ann", "Birthday", "Cake"},
              {"3/6/2030", "Several", "Wedding", "Gift"},
              {"3/7/2030", nullptr, "Other", "Dentist"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.date);
    const PdfText::Word* date = pdf.Find(1, row.date);
    ASSERT_NE(date, nullptr);
    EXPECT_GT(date->yMin, days->yMax);
    EXPECT_NEAR(date->xMin, columns[1], 0.5);
    const PdfText::Word* occasion = OnLine(pdf, *date, row.occasion);
    ASSERT_NE(occasion, nullptr);
    EXPECT_NEAR(occasion->xMin, columns[3], 0.5);
    const PdfText::Word* note = OnLine(pdf, *date, row.note);
    ASSERT_NE(note, nullptr);
    EXPECT_NEAR(note->xMin, columns[4], 0.5);
    if (row.recipients) {
      const PdfText::Word* recipients = OnLine(pdf, *date, row.recipients);
      ASSERT_NE(recipients, nullptr);
      EXPECT_NEAR(recipients->xMin, columns[2], 0.5);
    }
  }
  EXPECT_EQ(pdf.Find(1, "Bo"), nullptr);
}

TEST_F(CardEventPrintTest, PrintEventsOfOneOccasion) {
  AddEvent(Person(0, "Ann Lee"), 1, {2030, 3, 5}, "Birthday", "Cake");
  AddEvent(Person(2, "Cy Fox"), 1, {2030, 4, 5}, "Anniversary", "Flowers");
  CDlgEventReminder reminder(view_->GetFrame(), Book(), true);
  ASSERT_TRUE(reminder.Open());
  const PdfText pdf = PrintEvents(reminder, {CDlgPrintCardEvents::kRangeOccasion, "Anniversary", ""});
  ASSERT_EQ(pdf.Pages(), 1);
  EXPECT_NE(pdf.Find(1, "Flowers"), nullptr);
  EXPECT_EQ(pdf.Find(1, "Cake"), nullptr);
}

// No event in the range: one page with the title, the column header and
// the page number.
TEST_F(CardEventPrintTest, NoRowsPrintOnePageWithTitleHeaderAndPageNumber) {
  AddEvent(Person(0, "Ann Lee"), 1, {2030, 3, 5}, "Birthday", "Cake");
  CDlgEventReminder reminder(view_->GetFrame(), Book(), true);
  ASSERT_TRUE(reminder.Open());
  const PdfText pdf = PrintEvents(reminder, {CDlgPrintCardEvents::kRangeDates, "1/1/1990", "1/31/1990"});
  ASSERT_EQ(pdf.Pages(), 1);
  for (const char* text : {"Card", "Events", "Days", "Date", "Send", "Occasion", "Notes", "1"})
    EXPECT_NE(pdf.Find(1, text), nullptr) << text;
  EXPECT_EQ(pdf.Find(1, "Cake"), nullptr);
}

// Make a Card's Print List prints the group's members under "Group
// Members", their names in the recipients' column.
TEST_F(CardEventPrintTest, PrintListPrintsTheGroupMembers) {
  const std::int32_t key = AddEvent(kGolf, CDlgEventReminder::kChoiceCardList, {2030, 12, 25}, "Christmas", "");
  CDlgEventReminder reminder(view_->GetFrame(), Book(), true);
  ASSERT_TRUE(reminder.Open());
  reminder.SelectEventRow(key);
  WhenModal<CDlgMakeCard>(reminder, [](CDlgMakeCard& dialog) {
    Click(dialog, CDlgMakeCard::kPrintList);
    Click(dialog, wxID_CANCEL);
  });
  Click(reminder, CDlgEventReminder::kMakeCard);
  const PdfText pdf = Spooled();
  ASSERT_EQ(pdf.Pages(), 1);
  ASSERT_NE(pdf.Find(1, "Group"), nullptr);
  EXPECT_NE(pdf.Find(1, "Members"), nullptr);
  EXPECT_EQ(pdf.Find(1, "Events"), nullptr);
  const PdfText::Word* send = pdf.Find(1, "Send");
  ASSERT_NE(send, nullptr);
  for (const char* first : {"Ann", "Cy"}) {
    const PdfText::Word* name = pdf.Find(1, first);
    ASSERT_NE(name, nullptr) << first;
    EXPECT_NEAR(name->xMin, send->xMin, 0.5) << first;
  }
  EXPECT_EQ(pdf.Find(1, "Bo"), nullptr);
}

}  // namespace

// Many events over several pages, their notes short and long: every note
// prints whole (its first and last word on the paper), no word lies
// outside its page, and the type is the list's own.
TEST_F(CardEventPrintTest, EveryEventsNotePrintsWholeInsideThePage) {
  constexpr int kEvents = 45;
  const std::string filler = "bring the photographs from the lake house and the recipe book ";
  std::vector<std::string> markers;
  for (int n = 0; n < kEvents; ++n) {
    const std::string tag = "n" + std::to_string(n);
    std::string note = tag + "a ";
    for (int part = 0; part < n % 4; ++part) note += filler;
    note += tag + "z";
    markers.push_back(tag + "a");
    markers.push_back(tag + "z");
    const std::string people = n % 3 == 0 ? Person(0, "Ann Lee") + Person(1, "Bo Ray") : Person(n % 3, "Cy Fox");
    AddEvent(people, 1, {2030, 3, 1 + n % 28}, n % 2 ? "Birthday" : "Golden Wedding Anniversary", note);
  }
  CDlgEventReminder reminder(view_->GetFrame(), Book(), true);
  ASSERT_TRUE(reminder.Open());
  const PdfText pdf = PrintEvents(reminder, {CDlgPrintCardEvents::kRangeDates, "3/1/2030", "3/31/2030"});
  ASSERT_GT(pdf.Pages(), 1);
  int missing = 0, outside = 0;
  for (const std::string& marker : markers) {
    bool found = false;
    for (const PdfText::Word& w : pdf.Words()) found = found || w.text == marker;
    missing += found ? 0 : 1;
  }
  for (const PdfText::Word& w : pdf.Words())
    outside += w.xMin >= 0 && w.yMin >= 0 && w.xMax <= pdf.PageWidth() && w.yMax <= pdf.PageHeight() ? 0 : 1;
  const PdfText::Run smallest = pdf.SmallestRun();
  std::cout << "| card events | letter | " << kEvents << " events, notes up to four lines | - / - / " << pdf.Pages()
            << " | " << missing << " | " << outside << " | " << smallest.points << " | - |" << std::endl;
  EXPECT_EQ(missing, 0) << "note ends not printed";
  EXPECT_EQ(outside, 0) << "words outside the page";
  EXPECT_GE(smallest.points, 6) << smallest.text;
}

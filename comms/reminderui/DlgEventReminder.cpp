/*
 * Shows the events held by the reminder program and runs the commands on them: add, edit, make a
 * card, mark sent, delete and print. Open connects the driver, completes an interrupted Mark Sent
 * and sizes a virtual list, whose rows are read from the driver when first asked for and then kept
 * in rows_. A command works on the selected row's key, changes the event through the driver and
 * then brings rows_ and the list into line. Marking an event sent also changes card marks in the
 * open book, guarded by a note on disk. For printing, the dialog serves as the row source,
 * offering either chosen events or a group's members.
 */
#include "comms/reminderui/DlgEventReminder.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstdio>

#include "browser/KelvorView.h"
#include "comms/reminderui/CardMaker.h"
#include "comms/reminderui/DlgEditEvent.h"
#include "comms/reminderui/DlgMakeCard.h"
#include "comms/reminderui/DlgNewCardEvent.h"
#include "comms/reminderui/DlgPrintCardEvents.h"
#include "comms/reminders/CardProgramFinder.h"
#include "comms/reminders/PendingMarkSent.h"
#include "comms/reminders/BookEventSync.h"
#include "comms/reminders/RecipientText.h"
#include "comms/reminders/ReminderStoreNotice.h"
#include "comms/reminders/ShortFileName.h"
#include "core/record/AddrRec.h"
#include "core/record/CardMark.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/HelpLayer.h"
#include "core/services/StoreFileNotice.h"
#include "core/services/TableText.h"
#include "core/services/WindowText.h"
#include "core/document/KelvorHint.h"
#include "core/record/UpdateHints.h"
#include "core/store/ABDatabase.h"
#include "core/store/BookEdits.h"
#include "entry/controls/ReportColumnFit.h"
#include "platform/durable/DurableFile.h"
#include "printengine/PrintJobSettings.h"
#include "resources/StringIds.h"

namespace {

// A note that cannot be written is still read and the command completed
// from it, so only the setting aside is told.
constexpr StoreFileTexts kMarkNoteTexts{kMsgMarkNoteSetAside, kMsgMarkNoteSetAside};

struct Column {
  const char* name;
  int width;
  int align;
};
constexpr Column kColumns[CDlgEventReminder::kColumnCount] = {
    {"Sent", 35, wxLIST_FORMAT_CENTRE},    {"Days", 35, wxLIST_FORMAT_RIGHT},
    {"Date", 75, wxLIST_FORMAT_LEFT},      {"Send Card To:", 114, wxLIST_FORMAT_LEFT},
    {"Occasion", 100, wxLIST_FORMAT_LEFT}, {"Note", 80, wxLIST_FORMAT_LEFT},
};
// The order must stay that of kColumns, since the list passes a column's position there to
// GetCellText and OnGetItemText.
enum ColumnIndex { kColSent, kColDays, kColDate, kColRecipients, kColOccasion, kColNote };

// Server values of an event.
constexpr std::int32_t kSentMark = 1;
constexpr std::int32_t kChoiceEverybody = 0;
constexpr std::int32_t kChoiceSelected = 1;
constexpr std::int32_t kChoiceGroup = 2;
// More carriage returns than this name several people: the list says "Several".
constexpr int kSeveralAfterLines = 3;
constexpr std::size_t kShortestRecipient = 3;
// Card marks span ten years, from kFirstCardYear to this one inclusive; MarkCards writes no marks
// for an event dated outside them.
constexpr int kLastCardYear = kFirstCardYear + 9;
// The sent mark the list draws in the Sent column (UTF-8, not record text).
constexpr const char* kSentMarkText = "\xE2\x9C\x93";  // a check mark

// The "Send Card To:" text of a recipient text.
std::string Recipients(const std::string& reminder, std::int32_t choice) {
  // One to three carriage returns show the text before the first one, so "Ann\rBob\r" shows "Ann";
  // a fourth makes it "Several". A text that starts with a carriage return shows as empty.
  const auto lines = std::count(reminder.begin(), reminder.end(), '\r');
  if (lines > kSeveralAfterLines) return "Several";
  if (lines > 0) {
    const std::size_t end = reminder.find('\r');
    return end == 0 ? std::string() : reminder.substr(0, end);
  }
  // This comes before the choice is looked at, so an event for everybody reads "All" only when its
  // text has at least three bytes; a shorter one shows a blank.
  if (reminder.size() < kShortestRecipient) return " ";
  return choice == kChoiceEverybody ? "All" : reminder;
}

}  // namespace

// The event list: rows come from the dialog's rows, read once per open.
class CEventRowList : public wxListCtrl {
 public:
  CEventRowList(CDlgEventReminder* owner, wxWindow* parent)
      : wxListCtrl(parent, CDlgEventReminder::kList, wxDefaultPosition, wxSize(460, 220),
                   wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxBORDER_SUNKEN),
        owner_(owner) {
    for (int column = 0; column < CDlgEventReminder::kColumnCount; ++column)
      AppendColumn(kColumns[column].name, static_cast<wxListColumnFormat>(kColumns[column].align),
                   FromDIP(kColumns[column].width));
    due_.SetTextColour(*wxRED);
    // Skip lets the control's own size handling run too, after the last column has been stretched.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
      ReportColumnFit::StretchLast(*this);
      event.Skip();
    });
  }

 protected:
  wxString OnGetItemText(long item, long column) const override {
    const auto row = static_cast<std::size_t>(item);
    if (column == kColSent) return owner_->IsSentRow(row) ? wxString::FromUTF8(kSentMarkText) : wxString();
    return WindowText(owner_->GetCellText(row, static_cast<int>(column)));
  }
  // The list control does not take ownership of the attribute, so one member serves all due rows.
  // It is mutable because this const method has to hand out a non-const pointer.
  wxItemAttr* OnGetItemAttr(long item) const override {
    return owner_->IsDueRow(static_cast<std::size_t>(item)) ? &due_ : nullptr;
  }

 private:
  CDlgEventReminder* owner_;
  mutable wxItemAttr due_;
};

CDlgEventReminder::CDlgEventReminder(wxWindow* parent, ReminderBook book, bool showAtStartup)
    : wxDialog(parent, wxID_ANY, "Event Reminder"), book_(std::move(book)) {
  CreateControls(showAtStartup);
}

// The dialog takes itself out as print row source, so no pointer to it outlives it, but leaves a
// source installed by someone else in place.
CDlgEventReminder::~CDlgEventReminder() {
  if (CardEventRowSource::Installed() == this) CardEventRowSource::Install(nullptr);
  driver_.Disconnect();
}

void CDlgEventReminder::CreateControls(bool showAtStartup) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  list_ = new CEventRowList(this, this);
  top->Add(list_, 1, wxEXPAND | wxALL, 8);
  databaseLine_ = new wxStaticText(this, kDatabaseLine, wxString(), wxDefaultPosition, wxDefaultSize,
                                   wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
  top->Add(databaseLine_, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  const struct {
    int id;
    const char* label;
  } kButtons[] = {{wxID_OK, "OK"},          {kAddNew, "&Add New"},        {kEdit, "&Edit"},
                  {kMakeCard, "&Make Card"}, {kPrintEvents, "&Print Events"}, {kMarkSent, "Mark &Sent"},
                  {kDelete, "&Delete"},      {kHelpButton, "Help"}};
  for (const auto& b : kButtons) buttons->Add(new wxButton(this, b.id, b.label), 0, wxALL, 3);
  dynamic_cast<wxButton*>(FindWindow(wxID_OK))->SetDefault();
  top->Add(buttons, 0, wxALIGN_CENTRE | wxALL, 5);
  startup_ = new wxCheckBox(this, kStartup, "Show Event &Reminder on Address Book Start Up");
  startup_->SetValue(showAtStartup);
  top->Add(startup_, 0, wxALL, 8);
  SetSizerAndFit(top);
  Centre();
  Bind(wxEVT_BUTTON, &CDlgEventReminder::OnMakeCard, this, kMakeCard);
  Bind(wxEVT_BUTTON, &CDlgEventReminder::OnAddNew, this, kAddNew);
  Bind(wxEVT_BUTTON, &CDlgEventReminder::OnEdit, this, kEdit);
  Bind(wxEVT_BUTTON, &CDlgEventReminder::OnMarkSent, this, kMarkSent);
  Bind(wxEVT_BUTTON, &CDlgEventReminder::OnDelete, this, kDelete);
  Bind(wxEVT_BUTTON, &CDlgEventReminder::OnPrintEvents, this, kPrintEvents);
  Bind(wxEVT_BUTTON, &CDlgEventReminder::OnHelp, this, kHelpButton);
  list_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { OnSelectEvent(); });
  list_->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnRowActivated(); });
  list_->Bind(wxEVT_KEY_DOWN, &CDlgEventReminder::OnListKey, this);
}

// Enter in the list is the dialog's default button, as in any list of a
// dialog (the list would take it as a double-click on the row); a
// double-click edits the row.
void CDlgEventReminder::OnListKey(wxKeyEvent& event) {
  auto* button = dynamic_cast<wxButton*>(GetDefaultItem());
  const int key = event.GetKeyCode();
  // Other keys, and Enter while the default button is missing or disabled, go on to the list's own
  // handling.
  if ((key != WXK_RETURN && key != WXK_NUMPAD_ENTER) || !button || !button->IsEnabled()) {
    event.Skip();
    return;
  }
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
}

// With quiet set, a failed connection is reported only through the return value. Otherwise the
// user is told whether the reminder program is missing or did not start.
bool CDlgEventReminder::Open(bool quiet) {
  const CReminderDriver::ConnectResult result = driver_.Connect();
  if (result != CReminderDriver::ConnectResult::kConnected) {
    if (quiet) return false;
    theUtility.MessageBoxId(
        result == CReminderDriver::ConnectResult::kNoServer ? kMsgNoReminderProgram : kMsgReminderNotStarted,
        wxOK | wxICON_EXCLAMATION, kHelpDialogBase + kTemplateId);
    return false;
  }
  // Done before the rows are set up, so that an event completed here is read with its new sent
  // state.
  FinishPendingMark();
  const std::int32_t count = driver_.GetNumberofEvents();
  // A negative count is taken as zero. The rows start out unloaded, and RowAt reads each one when
  // it is first needed.
  rows_.assign(static_cast<std::size_t>(std::max<std::int32_t>(count, 0)), Row());
  list_->SetItemCount(static_cast<long>(rows_.size()));
  ReportColumnFit::Fit(*list_);
  GetSizer()->SetSizeHints(this);
  Centre();
  if (!rows_.empty()) list_->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED);
  // Called directly because an empty list sends no selection event, and the buttons and the
  // database line still have to be set.
  OnSelectEvent();
  return true;
}

int CDlgEventReminder::Run(bool quiet) { return Open(quiet) ? ShowModal() : kNoReminder; }

bool CDlgEventReminder::GetShowAtStartup() const { return startup_->GetValue(); }

// An unloaded row is looked up by its index, which therefore has to equal the event's position in
// the reminder program; InsertEventRow and RemoveEventRow keep the two in step. The reference
// holds only until rows_ is next inserted into or erased from.
const CDlgEventReminder::Row& CDlgEventReminder::RowAt(std::size_t index) const {
  Row& row = rows_[index];
  if (!row.loaded) row = ReadRow(driver_.GetKeyFromPosition(static_cast<std::int32_t>(index)));
  return row;
}

// Reads the event afresh from the driver without looking at rows_, which lets MarkEventSent and
// RefreshRow get the current state. Setting loaded keeps RowAt from reading the row again.
CDlgEventReminder::Row CDlgEventReminder::ReadRow(std::int32_t key) const {
  Row row;
  row.loaded = true;
  row.key = key;
  row.sent = driver_.LoadSent(key);
  row.daysUntil = driver_.LoadOverdue(key);
  row.choice = driver_.LoadChoice(key);
  driver_.LoadDate(key, row.date);
  row.reminder = driver_.LoadReminder(key);
  row.occasion = driver_.LoadOccasion(key);
  row.note = driver_.LoadNote(key);
  row.database = driver_.LoadDataBaseName(key);
  return row;
}

std::string CDlgEventReminder::GetCellText(std::size_t index, int column) const {
  if (index >= rows_.size()) return {};
  const Row& row = RowAt(index);
  switch (column) {
    case kColSent:
      return {};  // the list draws the mark
    case kColDays:
      // The day count is blank for a sent event and for one whose day has passed: 0 shows "0", -1
      // shows nothing.
      return row.sent == kSentMark || row.daysUntil < 0 ? std::string() : std::to_string(row.daysUntil);
    case kColDate:
      return DateText(row.date);
    case kColRecipients:
      return Recipients(row.reminder, row.choice);
    case kColOccasion:
      return row.occasion;
    case kColNote:
      return row.note;
    default:
      return {};
  }
}

bool CDlgEventReminder::IsSentRow(std::size_t index) const {
  return index < rows_.size() && RowAt(index).sent == kSentMark;
}

bool CDlgEventReminder::IsDueRow(std::size_t index) const {
  // Due means exactly zero days left and not yet sent; the list draws such rows in red.
  return index < rows_.size() && RowAt(index).daysUntil == 0 && RowAt(index).sent != kSentMark;
}

long CDlgEventReminder::GetSelectedRow() const { return list_->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); }

std::int32_t CDlgEventReminder::GetSelectedKey() const {
  const long row = GetSelectedRow();
  return row < 0 ? -1 : RowAt(static_cast<std::size_t>(row)).key;
}

void CDlgEventReminder::SelectEventRow(std::int32_t key) {
  const long row = FindRow(key);
  if (row < 0) return;
  list_->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED);
  list_->EnsureVisible(row);
}

// Searching goes through RowAt, so it loads the rows it passes up to the match, or the whole list
// when the key is not there.
long CDlgEventReminder::FindRow(std::int32_t key) const {
  for (std::size_t index = 0; index < rows_.size(); ++index)
    if (RowAt(index).key == key) return static_cast<long>(index);
  return -1;
}

std::string CDlgEventReminder::GetDatabaseName() const { return ShortFileName(book_.path); }

bool CDlgEventReminder::IsOpenBook(const std::string& database) const {
  // An event without a database name counts as belonging to the open book. The same holds when no
  // row is selected, as OnSelectEvent then passes an empty name.
  return database.empty() || CBookEventSync::IsSameBook(database, book_.path);
}

std::string CDlgEventReminder::DatabaseLine() const {
  char line[512];
  // The string table's text is the format and has to take one string argument. A result longer
  // than the buffer is cut off rather than written past its end.
  std::snprintf(line, sizeof line, TableText(kStrDatabaseLine).c_str(),
                ShortFileName(selectedDatabase_.empty() ? book_.path : selectedDatabase_).c_str());
  return line;
}

// Keeps the buttons, the Mark Sent label and the database line in step with the selection. An
// event of another book can still be deleted, but not edited, marked, printed or made into a card.
// selectedDatabase_ is kept for OnRowActivated to test.
void CDlgEventReminder::OnSelectEvent() {
  const long index = GetSelectedRow();
  const Row* row = index < 0 ? nullptr : &RowAt(static_cast<std::size_t>(index));
  selectedDatabase_ = row ? row->database : std::string();
  const bool ours = IsOpenBook(selectedDatabase_);
  for (int id : {kMakeCard, kPrintEvents, kEdit, kMarkSent}) FindWindow(id)->Enable(ours);
  FindWindow(kMarkSent)->SetLabel(row && row->sent == kSentMark ? "Mark Un&Sent" : "Mark &Sent");
  FindWindow(kDelete)->Enable(row != nullptr);
  databaseLine_->SetLabel(WindowText(DatabaseLine()));
}

void CDlgEventReminder::OnRowActivated() {
  // The Edit button is disabled for an event of another book, but a double-click on its row still
  // arrives here, so the test is repeated and the user told.
  if (!IsOpenBook(selectedDatabase_)) {
    theUtility.MessageBoxId(kMsgBookNotOpen, wxOK | wxICON_EXCLAMATION, kHelpDialogBase + kTemplateId);
    return;
  }
  EditSelectedEvent();
}

// The commands that change events ask for nothing while the reminder file
// cannot be written: the user is told why instead.
void CDlgEventReminder::OnAddNew(wxCommandEvent&) {
  if (ReminderStoreNotice::RefuseIfReadOnly()) return;
  CDlgNewCardEvent dialog(*this);
  dialog.ShowModal();
}

void CDlgEventReminder::OnEdit(wxCommandEvent&) { EditSelectedEvent(); }

// A card-list event's card is made through Make a Card, which can print
// the group's members from this dialog; any other through the card program
// or the online shop. The event is marked sent only when the card was
// handed over and the user asked for it.
void CDlgEventReminder::OnMakeCard(wxCommandEvent&) {
  const long index = GetSelectedRow();
  if (index < 0) return;
  // A copy, because a reference into rows_ would not survive a change of the rows while a dialog
  // is open.
  const Row row = RowAt(static_cast<std::size_t>(index));
  const CardRequest card{row.reminder, row.occasion, row.choice};
  bool markSent = false;
  if (row.choice == kChoiceCardList) {
    CardEventRowSource::Install(this);
    CDlgMakeCard dialog(*this, card, row.reminder, driver_.LoadCardTracker(row.key) != 0);
    markSent = dialog.ShowModal() == wxID_OK && dialog.GetMarkSent();
  } else {
    CCardMaker::Make(this, book_, card, true, markSent);
  }
  if (markSent) MarkEventSent(row.key, false);
}

void CDlgEventReminder::EditSelectedEvent() {
  const std::int32_t key = GetSelectedKey();
  // The selection is tested first, so that the user hears of a read-only reminder file only when
  // there is an event to edit.
  if (key < 0 || ReminderStoreNotice::RefuseIfReadOnly()) return;
  CDlgEditEvent dialog(*this, key);
  dialog.ShowModal();
}

std::string CDlgEventReminder::DateText(const ReminderDate::LocalTime& date) {
  char text[40];
  std::snprintf(text, sizeof text, "%d/%d/%d", date.month, date.day, date.year);
  return text;
}

void CDlgEventReminder::InsertEventRow(std::int32_t key, std::int32_t position) {
  // A position outside the list is moved to the nearer end: with five rows, -1 becomes 0 and 9
  // becomes 5, which appends.
  const std::size_t at = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(position, 0)), 0, rows_.size());
  rows_.insert(rows_.begin() + static_cast<long>(at), ReadRow(key));
  list_->SetItemCount(static_cast<long>(rows_.size()));
  ReportColumnFit::Fit(*list_);
  list_->Refresh();
  SelectEventRow(key);
  // Called directly as well, since selecting a row whose index is already selected need not send
  // an event, though another event may now stand there.
  OnSelectEvent();
}

// Choosing a new selection is left to the caller: DeleteSelectedEvent takes a neighbouring row,
// while the edit dialog inserts the event again at its new place. An unknown key changes nothing.
void CDlgEventReminder::RemoveEventRow(std::int32_t key) {
  const long index = FindRow(key);
  if (index < 0) return;
  rows_.erase(rows_.begin() + index);
  list_->SetItemCount(static_cast<long>(rows_.size()));
  list_->Refresh();
}

// The row must have been loaded before, because its key is taken from rows_ itself. MarkEventSent
// meets this by getting the index from FindRow, which loads the row it returns.
void CDlgEventReminder::RefreshRow(std::size_t index) {
  rows_[index] = ReadRow(rows_[index].key);
  list_->RefreshItem(static_cast<long>(index));
}

void CDlgEventReminder::OnMarkSent(wxCommandEvent&) {
  const std::int32_t key = GetSelectedKey();
  if (key < 0 || !driver_.LoadEvent(key) || ReminderStoreNotice::RefuseIfReadOnly()) return;
  // The state is asked of the driver rather than taken from the cached row, so the question and
  // the change that follows go by what the event holds now.
  const bool sent = driver_.LoadSent(key) == kSentMark;
  if (theUtility.MessageBoxId(sent ? kMsgAskMarkNotSent : kMsgAskMarkSent, wxYES_NO | wxICON_EXCLAMATION,
                              kHelpDialogBase + kTemplateId) != wxYES)
    return;
  MarkEventSent(key, sent);
}

// In both directions the book's card marks are written first, in one
// transaction, and the event is stored only once they are committed: until
// the event is stored it offers the same command, which finds the marks set
// and completes it. The note of the command under way is on disk from
// before the first write until after the second, so that a program ended
// between them has the command completed when this book's Event Reminder
// opens next. A failure the user is told of ends the command and its note.
// Nothing is written while the reminder file cannot be written.
void CDlgEventReminder::MarkEventSent(std::int32_t key, bool sent) {
  // A key of 0 stands for the selected event. The parameter sent is the state the event has now,
  // not the one wanted, so the note records its opposite: sent == false writes a note with sent ==
  // true.
  if (key == 0) key = GetSelectedKey();
  if (!driver_.LoadEvent(key) || ReminderStoreNotice::RefuseIfReadOnly()) return;
  const CPendingMarkSent note{book_.path, key, !sent};
  bool marksChanged = false;
  const std::string notePath = CPendingMarkSent::PathFor(book_.path);
  // Each step runs only if the one before succeeded. A note that cannot be saved leaves the marks
  // untouched, and marks that cannot be written leave the event unstored. MarkCards expects the
  // present state, hence the second negation.
  const bool marked = note.Save(notePath) && MarkCards(ReadRow(note.key), !note.sent, marksChanged);
  const bool stored = marked && StoreSentFlag(note);
  CPendingMarkSent::Remove(notePath);
  // The row is read again after a failure too, so that it shows what the reminder program really
  // holds.
  if (const long index = FindRow(key); index >= 0) {
    RefreshRow(static_cast<std::size_t>(index));
    SelectEventRow(key);
    OnSelectEvent();
  }
  if (!marked)
    theUtility.MessageBoxFailed();
  else if (!stored)
    ReminderStoreNotice::TellNotStored();
  // Tested apart from the outcome, because the marks may have changed even though the event could
  // not be stored.
  if (marksChanged) UpdateTrackerViews();
}

// Repeats the two writes of MarkEventSent from the note alone, in the same order. The note holds
// the state wanted and MarkCards takes the state before, so its flag is turned round.
bool CDlgEventReminder::CompleteMark(const CPendingMarkSent& note, bool& marksChanged) {
  return MarkCards(ReadRow(note.key), !note.sent, marksChanged) && StoreSentFlag(note);
}

bool CDlgEventReminder::StoreSentFlag(const CPendingMarkSent& note) {
  // Loading makes this the driver's current event, which SetSent and StoreEvent then work on
  // without being given a key.
  if (!driver_.LoadEvent(note.key)) return false;
  driver_.SetSent(note.sent ? kSentMark : 0);
  return driver_.StoreEvent() > 0;
}

// A note of this book left by a program that ended in the middle of Mark
// Sent or Mark UnSent: the command is completed (both writes repeat
// harmlessly); an event gone since ends the note. A file that is no note is
// kept aside (or named where it cannot be moved) and the user told.
void CDlgEventReminder::FinishPendingMark() {
  const std::string path = CPendingMarkSent::PathFor(book_.path);
  CPendingMarkSent note;
  const CStoreOpener::Outcome found = CPendingMarkSent::Load(note, path);
  if (!found.open) {
    StoreFileNotice::Tell(path, found, kMarkNoteTexts);
    return;
  }
  // A note that names another book is left where it is and nothing is done with it.
  if (note.book != book_.path) return;
  bool marksChanged = false;
  // The note goes when its event no longer exists or when both writes succeeded. If either write
  // fails it stays, and the next Open tries again.
  if (!driver_.LoadEvent(note.key) || CompleteMark(note, marksChanged)) CPendingMarkSent::Remove(path);
  if (marksChanged) UpdateTrackerViews();
}

// The parameter sent is the state before the command: true takes the sent mark away, false sets
// it. An event that does not track cards, has no known card list or lies outside the mark years
// has nothing to mark. That counts as success, so its sent flag is still stored.
bool CDlgEventReminder::MarkCards(const Row& event, bool sent, bool& changed) {
  if (!driver_.LoadCardTracker(event.key)) return true;
  const int list = FindCardListIndex(event.occasion);
  const int year = event.date.year;
  if (!book_.db || list < 0 || year < kFirstCardYear || year > kLastCardYear) return true;
  CABDatabase& db = *book_.db;
  return CBookEdits(db).ChangeMarks(RecordsToMark(event), [&](CardMarksRec& marks) {
           const char mark = db.GetCardMark(list, year, &marks);
           const char marked = sent ? CardMark::Without(mark, CardMark::kSent) : CardMark::With(mark, CardMark::kSent);
           // A record whose mark is already right is reported as unchanged. A command repeated
           // over marks that are all set therefore leaves changed as it was, and no view is
           // updated for it.
           if (marked == mark) return false;
           db.SetCardMark(list, year, marked, &marks);
           changed = true;
           return true;
         }) == EditResult::kDone;
}

// The Card Tracker shows the marks: every view of the book is told, and a
// tracker sorted by a mark sorts again.
void CDlgEventReminder::UpdateTrackerViews() {
  if (!book_.view || !book_.view->IsCardTrackerMode()) return;
  CKelvorHint hint(kHintLayout);
  if (wxDocument* doc = book_.view->GetDocument()) doc->UpdateAllViews(nullptr, &hint);
}

// Finds the records an event is meant for: the listed ids for selected people, the members for a
// group, and the whole book for everybody. Any other choice gives an empty list. The one buffer is
// overwritten by each record read, so only ids are kept.
std::vector<std::int32_t> CDlgEventReminder::RecordsToMark(const Row& row) {
  std::vector<std::int32_t> ids;
  if (!book_.db) return ids;
  AddrRecBuffer buffer;
  if (row.choice == kChoiceSelected) {
    // Ids the book no longer holds are passed over.
    for (std::int32_t id : CRecipientText::Ids(row.reminder))
      if (book_.db->LoadRecordInto(id, &buffer.rec)) ids.push_back(id);
    return ids;
  }
  int group = -1;
  if (row.choice == kChoiceGroup) {
    const std::string name = CRecipientText::FirstLine(row.reminder);
    group = name.empty() ? -1 : book_.db->FindGroup(name);
    // An unnamed or unknown group has to end here. The loop below takes a negative group to mean
    // everybody, so going on would mark every record in the book.
    if (group < 0) return ids;
  } else if (row.choice != kChoiceEverybody) {
    return ids;
  }
  book_.db->ForEachRecord(0, false, &buffer.rec, [&](const AddrRec& rec) {
    if (group < 0 || IsInGroup(&rec, group)) ids.push_back(rec.id);
    return true;
  });
  return ids;
}

int CDlgEventReminder::FindCardListIndex(const std::string& name) const {
  // Without a lookup function the answer is -1, the same as for no list, and MarkCards then writes
  // no marks.
  return book_.findCardList ? book_.findCardList(name, false) : -1;
}

void CDlgEventReminder::OnDelete(wxCommandEvent&) {
  if (GetSelectedRow() < 0 || ReminderStoreNotice::RefuseIfReadOnly()) return;
  if (theUtility.MessageBoxId(kMsgAskDeleteEvent, wxYES_NO | wxICON_EXCLAMATION, kHelpDialogBase + kTemplateId) !=
      wxYES)
    return;
  DeleteSelectedEvent();
}

void CDlgEventReminder::DeleteSelectedEvent() {
  const long index = GetSelectedRow();
  if (index < 0) return;
  // Taken before the deletion, because the driver and RemoveEventRow both need the key and the row
  // is gone afterwards.
  const std::int32_t key = RowAt(static_cast<std::size_t>(index)).key;
  // The row goes only with the event: one the reminder program kept stays.
  if (!driver_.DeleteEvent(key)) {
    ReminderStoreNotice::TellNotStored();
    return;
  }
  RemoveEventRow(key);
  // The selection stays at the same index, or moves to the new last row. Deleting index 2 of three
  // rows selects index 1; deleting the only row gives -1, so nothing is selected and OnSelectEvent
  // disables Delete.
  const long next = std::min<long>(index, static_cast<long>(rows_.size()) - 1);
  if (next >= 0) list_->SetItemState(next, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED);
  OnSelectEvent();
}

// Both ends of the range are included. The dates are compared as day numbers, which makes the test
// independent of how they were typed. If either bound cannot be parsed no row matches, and the
// printed list comes out empty.
bool CDlgEventReminder::IsInPrintRange(const Row& row, const std::string& from, const std::string& to) const {
  std::uint8_t day = 0, month = 0;
  std::int16_t year = 0;
  long bounds[2] = {};
  const std::string* texts[2] = {&from, &to};
  for (int i = 0; i < 2; ++i) {
    if (!theUtility.ParseDate(texts[i]->c_str(), day, month, year, false)) return false;
    bounds[i] = CABUtility::DateToJulian(month, day, year);
  }
  const long date = CABUtility::DateToJulian(row.date.month, row.date.day, row.date.year);
  return date >= bounds[0] && date <= bounds[1];
}

void CDlgEventReminder::BuildPrintRows(int range, const std::string& occasion, const std::string& from,
                                       const std::string& to) {
  // Resetting the mode makes the print row methods read cardEventRows_ again after a group's
  // members were printed.
  printMode_ = 0;
  cardEventRows_.clear();
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    const Row& row = RowAt(index);
    // Only these two ranges filter; any other value takes in all rows. The recipient text is
    // passed on whole, not in the list's short form such as "Several".
    if (range == kPrintDates && !IsInPrintRange(row, from, to)) continue;
    if (range == kPrintOccasion && row.occasion != occasion) continue;
    cardEventRows_.AddUnique(std::make_unique<CReminderObject>(std::string(), GetCellText(index, kColDays),
                                                               GetCellText(index, kColDate), row.reminder,
                                                               row.occasion, row.note, row.key));
  }
}

const CReminderObject* CDlgEventReminder::GetPrintRow(int index) const {
  // Tested before the cast, which would turn a negative index into a huge one.
  if (index < 0) return nullptr;
  const CReminderList& rows = printMode_ == kGroupMembersMode ? groupMemberRows_ : cardEventRows_;
  return rows.At(static_cast<std::size_t>(index));
}

int CDlgEventReminder::GetPrintRowCount() const {
  return static_cast<int>((printMode_ == kGroupMembersMode ? groupMemberRows_ : cardEventRows_).size());
}

bool CDlgEventReminder::GetPrintRow(int index, CardEventPrintRow& row) const {
  const CReminderObject* object = GetPrintRow(index);
  if (!object) return false;
  row.texts = {object->GetText1(), object->GetSecondString(), object->GetText3(),
               object->GetText4(), object->GetText5(),        object->GetText6()};
  return true;
}

// Takes over the rows and switches the mode before printing. The mode stays set until
// BuildPrintRows resets it, so the member rows remain the ones offered until then.
bool CDlgEventReminder::PrintGroupMembers(CReminderList rows, wxWindow* parent) {
  groupMemberRows_ = std::move(rows);
  printMode_ = kGroupMembersMode;
  return PrintRows(parent);
}

bool CDlgEventReminder::PrintRows(wxWindow* parent) {
  // A second request while a print is under way is turned down, so the rows being printed are not
  // started on twice.
  if (printing_) return false;
  // Has to happen before PrintDirect, so that the rows printed are this dialog's.
  CardEventRowSource::Install(this);
  if (!book_.view) {
    theUtility.MessageBoxFailed();
    return false;
  }
  printing_ = true;
  const bool printed = book_.view->PrintDirect(kDirectPrintCardList, parent);
  printing_ = false;
  return printed;
}

// The events chosen print as the card-event list; with the card program
// installed the dialog may open its calendar instead.
void CDlgEventReminder::OnPrintEvents(wxCommandEvent&) {
  std::string program;
  CCardProgramFinder::FindCardProgram(program);
  CDlgPrintCardEvents dialog(this, program, printRange_);
  // Nothing is printed, and the remembered range stays as it was, when the dialog is cancelled or
  // the user chose something other than the list.
  if (dialog.ShowModal() != wxID_OK || !dialog.PrintsList()) return;
  // Kept in the dialog so that the next Print Events starts with the range used last.
  printRange_ = dialog.GetRange();
  BuildPrintRows(printRange_, dialog.GetOccasion(), dialog.GetFrom(), dialog.GetTo());
  PrintRows(this);
}

void CDlgEventReminder::OnHelp(wxCommandEvent&) {
  if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(kHelpDialogBase + kTemplateId);
}

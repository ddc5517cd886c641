#pragma once

#include <wx/dialog.h>

#include <cstdint>
#include <string>
#include <vector>

#include "comms/reminderui/ReminderBook.h"
#include "comms/reminderui/ReminderObject.h"
#include "comms/reminders/ReminderDriver.h"
#include "printengine/CardEventRowSource.h"

class wxButton;
class wxCheckBox;
class wxStaticText;
class CEventRowList;
class CPendingMarkSent;

// The Event Reminder: every event the reminder program holds, one row each,
// each row read from the server once per open, when it is first shown or
// used (and again when a command changed it); due events not yet sent in
// red; Add New and Edit, Make Card, Mark Sent with the card marks of the
// addresses it names, Delete, and Print Events: the card-event list of the
// events chosen by date or occasion, or, from Make a Card, the members of a
// card list's group, which the card-event printout reads from this dialog
// as its row source. Events of another book leave Make Card, Print Events,
// Edit and Mark Sent disabled. While the reminder file cannot be written,
// Add New, Edit, Mark Sent and Delete change nothing and tell the user why,
// and the list keeps showing what the reminder program holds.
class CDlgEventReminder : public wxDialog, public CardEventRowSource {
 public:
  enum ControlId : int {
    kList = 1122,
    kAddNew = 1548,
    kEdit = 1549,
    kMakeCard = 1546,
    kPrintEvents = 1547,
    kMarkSent = 1545,
    kDelete = 1603,
    kHelpButton = 1390,
    kStartup = 1113,
    kDatabaseLine = 1613,
  };
  static constexpr int kTemplateId = 466;
  // What Run answers when there is no reminder program to show.
  static constexpr int kNoReminder = 3;
  static constexpr int kColumnCount = 6;
  // The choice of an event of a card list, which another program stores:
  // its card is made through the Make a Card dialog.
  static constexpr std::int32_t kChoiceCardList = 99;
  // Print range choices.
  enum PrintRange : int { kPrintAll = 0, kPrintDates = 1, kPrintOccasion = 2 };

  // One event as the list shows it.
  struct Row {
    bool loaded = false;
    std::int32_t key = 0;
    std::int32_t sent = 0;
    std::int16_t daysUntil = 0;
    std::int32_t choice = 0;
    ReminderDate::LocalTime date;
    std::string reminder, occasion, note, database;
  };

  CDlgEventReminder(wxWindow* parent, ReminderBook book, bool showAtStartup);
  ~CDlgEventReminder() override;

  // Connects and fills the list; false when there is no reminder program,
  // after saying why unless quiet.
  bool Open(bool quiet = false);
  // Open, then modal; kNoReminder without a reminder program.
  int Run(bool quiet = false);
  bool GetShowAtStartup() const;

  // The column text of a row (0 Sent, always empty: the list draws the
  // sent mark ... 5 Note).
  std::string GetCellText(std::size_t row, int column) const;
  // A sent event shows the sent mark.
  bool IsSentRow(std::size_t row) const;
  // A due event that is not sent is drawn in red.
  bool IsDueRow(std::size_t row) const;
  std::size_t RowCount() const { return rows_.size(); }
  // The row, read from the server the first time it is asked for.
  const Row& RowAt(std::size_t row) const;
  long GetSelectedRow() const;
  void SelectEventRow(std::int32_t key);
  std::int32_t GetSelectedKey() const;
  // The row of an event key; -1 when none.
  long FindRow(std::int32_t key) const;
  // The short name of the open book, as the events show it.
  std::string GetDatabaseName() const;
  std::string DatabaseLine() const;
  // Marks the event sent, or not sent when it is, and the card marks of the
  // addresses it names (key 0: the selected row's).
  void MarkEventSent(std::int32_t key, bool sent);
  // Deletes the selected event and selects the row that takes its place;
  // an event the reminder program did not delete keeps its row, and the
  // user is told why.
  void DeleteSelectedEvent();
  int FindCardListIndex(const std::string& name) const;

  // The connection and the book, for the event dialogs.
  CReminderDriver& Driver() { return driver_; }
  const ReminderBook& Book() const { return book_; }
  // Adds the row of a stored event at its position in the reminder
  // program's order and selects it.
  void InsertEventRow(std::int32_t key, std::int32_t position);
  // Removes the row of the key at once.
  void RemoveEventRow(std::int32_t key);
  // "month/day/year" of a date.
  static std::string DateText(const ReminderDate::LocalTime& date);

  // Print rows: built from the list by range; read by the card-event
  // printer through GetPrintRow.
  void BuildPrintRows(int range, const std::string& occasion, const std::string& from, const std::string& to);
  // The row at index of the list the print mode chooses; null when none.
  const CReminderObject* GetPrintRow(int index) const;
  // Prints the members of a group (in place of the ones printed before),
  // with parent disabled while it prints; false when nothing was printed.
  bool PrintGroupMembers(CReminderList rows, wxWindow* parent);

  // The row source of the card-event printout.
  int GetPrintMode() const override { return printMode_; }
  int GetPrintRowCount() const override;
  bool GetPrintRow(int index, CardEventPrintRow& row) const override;
  // Round trips to the reminder program so far (for the benchmark).
  int RoundTrips() const { return driver_.RoundTrips(); }

 private:
  void CreateControls(bool showAtStartup);
  Row ReadRow(std::int32_t key) const;
  void OnSelectEvent();
  void OnMarkSent(wxCommandEvent&);
  void OnDelete(wxCommandEvent&);
  void OnPrintEvents(wxCommandEvent&);
  void OnHelp(wxCommandEvent&);
  void OnRowActivated();
  void OnListKey(wxKeyEvent& event);
  void OnAddNew(wxCommandEvent&);
  void OnEdit(wxCommandEvent&);
  void OnMakeCard(wxCommandEvent&);
  // Prints the rows of the print mode as the card-event list on the
  // book's view; "Unable to complete operation." without a view.
  bool PrintRows(wxWindow* parent);
  // The Edit Event dialog for the selected event.
  void EditSelectedEvent();
  void RefreshRow(std::size_t row);
  std::vector<std::int32_t> RecordsToMark(const Row& row);
  // The card marks of the people the event names, for its card list and
  // year, as one transaction of the book; false when it failed (nothing is
  // written then). changed tells whether a mark changed.
  bool MarkCards(const Row& event, bool sent, bool& changed);
  // Both writes of a Mark Sent or Mark UnSent toward the note's flag: the
  // card marks, then the event; false when either failed.
  bool CompleteMark(const CPendingMarkSent& note, bool& marksChanged);
  // The event's sent flag toward the note's; false when it was not stored.
  bool StoreSentFlag(const CPendingMarkSent& note);
  void FinishPendingMark();
  void UpdateTrackerViews();
  bool IsOpenBook(const std::string& database) const;
  bool IsInPrintRange(const Row& row, const std::string& from, const std::string& to) const;

  ReminderBook book_;
  mutable CReminderDriver driver_;
  mutable std::vector<Row> rows_;
  CEventRowList* list_ = nullptr;
  wxStaticText* databaseLine_ = nullptr;
  wxCheckBox* startup_ = nullptr;
  std::string selectedDatabase_;
  int printMode_ = 0;
  // The print range chosen last.
  int printRange_ = kPrintAll;
  CReminderList cardEventRows_;
  CReminderList groupMemberRows_;
  // Set while a print of these rows runs.
  bool printing_ = false;
};

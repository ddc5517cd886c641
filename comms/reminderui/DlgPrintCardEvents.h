#pragma once

#include <wx/dialog.h>

#include <string>

class wxComboBox;
class wxRadioButton;
class wxTextCtrl;

// "Print Card Events": which events of the Event Reminder to print (all,
// a date range or one occasion); with the greeting-card program installed
// it also offers the program's card-event calendar, which OK then opens.
class CDlgPrintCardEvents : public wxDialog {
 public:
  // With the calendar choice; without it.
  static constexpr int kCalendarTemplateId = 460;
  static constexpr int kListTemplateId = 575;
  enum ControlId : int {
    kList = 1583,
    kCalendar = 1039,
    kAll = 1584,
    kRange = 1585,
    kOccasion = 1588,
    kFrom = 1586,
    kTo = 1587,
    kOccasionCombo = 1582,
    kHelpButton = 1589,
  };
  enum Range : int { kRangeAll = 0, kRangeDates = 1, kRangeOccasion = 2 };
  static constexpr const char* kFirstOccasion = "Birthday";

  // calendarProgram: the card program's path, or empty for the dialog
  // without the calendar.
  CDlgPrintCardEvents(wxWindow* parent, std::string calendarProgram, int range);

  // True when the list is to be printed (not the calendar).
  bool PrintsList() const { return !calendar_; }
  int GetRange() const { return range_; }
  const std::string& GetOccasion() const { return occasion_; }
  const std::string& GetFrom() const { return from_; }
  const std::string& GetTo() const { return to_; }

 private:
  void CreateControls();
  // The first of this month, and today when it is the first, else the first
  // of the next month.
  void FillDates();
  void OnListOrCalendar();
  void OnOK(wxCommandEvent&);

  std::string program_;
  bool calendar_ = false;
  int range_;
  std::string occasion_ = kFirstOccasion;
  std::string from_, to_;
  wxRadioButton* calendarChoice_ = nullptr;
  wxRadioButton* ranges_[3] = {};
  wxTextCtrl* fromText_ = nullptr;
  wxTextCtrl* toText_ = nullptr;
  wxComboBox* occasions_ = nullptr;
};

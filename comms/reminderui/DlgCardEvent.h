#pragma once

#include <wx/dialog.h>

#include <cstdint>
#include <string>

#include "reminder/ReminderDate.h"

class wxCheckBox;
class wxComboBox;
class wxRadioButton;
class wxTextCtrl;
class CDlgEventReminder;

// What the New Card Event and Edit Event dialogs share: the controls of a
// card event (who gets the card, the date, yearly, the occasion, the card
// list to update, the note) and the filling of the reminder program's current
// event from them. Each dialog has its own control ids.
class CDlgCardEvent : public wxDialog {
 public:
  // Who the card goes to; the event's choice.
  enum Choice : int { kAll = 0, kSelected = 1, kGroup = 2, kNobody = 3 };

  struct Layout {
    const char* caption;
    const char* okLabel;
    int radio[4];  // by Choice
    int addresses, group, date, yearly, occasion, tracker, note, help;
    int helpId;
  };

  // The longest note.
  static constexpr int kMaxNote = 255;

  // The values the dialog shows and takes.
  struct Values {
    int choice = kAll;
    std::string recipients;  // name and record id lines
    int count = 0;           // people in recipients
    std::string group;
    std::string date;
    std::string occasion;
    std::string note;
    bool yearly = false;
    bool tracker = false;
  };

  const Values& GetValues() const { return values_; }

 protected:
  CDlgCardEvent(CDlgEventReminder& reminder, const Layout& layout);

  // Shows values_ in the controls; the group and occasion are selected
  // as the values name them (an exact name first, else the first that
  // begins with it, letter case ignored).
  void ShowValues();
  // Shows no group in the group list: an event for other people than a
  // group's names none. Choosing "This Group" then selects the group the
  // list selects on opening.
  void ShowNoGroup();
  // Takes the controls into values_.
  void TakeValues();
  // Fills the reminder program's current event from values_ (after
  // ClearEvent for a new event, LoadEvent for an edited one); false, after
  // telling the user, when the date or the card list does not allow it.
  bool FillEvent(bool isNew);
  // Closes the dialog with OK.
  void Close();
  // Gives the date to be stored its time of day; a card event the user
  // makes is stored at midnight.
  virtual void StampTime(ReminderDate::LocalTime&) const {}

  CDlgEventReminder& reminder_;
  Values values_;

 private:
  void CreateControls();
  void FillGroupCombo();
  void OnChoice();
  void OnAddresses(wxCommandEvent&);
  bool ReadDate(int& day, int& month, int& year) const;

  const Layout& layout_;
  wxRadioButton* radio_[4] = {};
  wxComboBox* group_ = nullptr;
  wxString lastGroup_;  // the group the list selects on opening
  wxTextCtrl* date_ = nullptr;
  wxCheckBox* yearly_ = nullptr;
  wxComboBox* occasion_ = nullptr;
  wxCheckBox* tracker_ = nullptr;
  wxTextCtrl* note_ = nullptr;
};

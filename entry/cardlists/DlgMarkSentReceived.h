#pragma once

#include <wx/dialog.h>

#include <array>

class wxListBox;

// "Mark/Unmark Sent or Received": whether to mark or unmark, the Sent or
// Received card (or both), the selected or all records, and the years 1994
// to 2003 to do it for. The caller sets the choices and the chosen years
// before showing it and reads them back after OK.
class CDlgMarkSentReceived : public wxDialog {
 public:
  static constexpr int kId = 1583;
  static constexpr int kIdMark = 1035;
  static constexpr int kIdUnmark = 1036;
  static constexpr int kIdSent = 1292;
  static constexpr int kIdReceived = 1293;
  static constexpr int kIdBoth = 1040;
  static constexpr int kIdSelectedRecords = 1038;
  static constexpr int kIdAllRecords = 1039;
  static constexpr int kIdYears = 1289;
  static constexpr int kFirstYear = 1994;
  static constexpr int kYearCount = 10;
  // The chosen years as positions (0 = 1994), ascending, ended by -1 when
  // fewer than kMaxYears.
  static constexpr size_t kMaxYears = 11;
  using Years = std::array<int, kMaxYears>;

  enum Action { kMark = 0, kUnmark = 1 };
  enum Card { kSent = 0, kReceived = 1, kBoth = 2 };
  enum Records { kSelectedRecords = 0, kAllRecords = 1 };

  explicit CDlgMarkSentReceived(wxWindow* parent);

  // The caller's choices; SetYears selects each position given (a -1 entry
  // is skipped).
  void SetChoices(Action action, Card card, Records records);
  void SetYears(const Years& years);

  Action GetAction() const { return action_; }
  Card GetCard() const { return card_; }
  Records GetRecords() const { return records_; }
  const Years& GetYears() const { return years_; }
  int GetYearCount() const { return yearCount_; }
  // '1' for Sent, '2' for Received, '3' for Both, '0' for anything else.
  char GetMarkChar() const;
  wxListBox* GetYearList() const { return yearList_; }

 private:
  void OnOK(wxCommandEvent& event);
  bool IsChecked(int id) const;
  void Check(int id);

  Action action_ = kMark;
  Card card_ = kSent;
  Records records_ = kSelectedRecords;
  Years years_;
  int yearCount_ = 0;
  wxListBox* yearList_;
};

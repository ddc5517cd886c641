#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "core/record/AddrRec.h"

class CKelvorDocData;
class FindSource;
class wxButton;
class wxComboBox;
class wxListBox;

// "Find": while the user types, the addresses of a list are searched in the
// background, every 10 ms as many addresses as fit in a few milliseconds
// (the rest of the time the window serves its events), and every address holding all the
// typed words is shown in the result list. A text that grows from the last
// one narrows the results and the scan goes on; any other change starts the
// scan over. Choosing a result closes the dialog with wxID_OK and names the
// chosen record. The texts chosen with are kept in the search history.
//
// Without being shown, the object serves Find Next (FindInList). The Call
// Log uses it on its own list of calls.
class CDlgFind : public wxDialog {
 public:
  static constexpr int kId = 1551;
  static constexpr int kIdResults = 1001;
  static constexpr int kIdFind = 1002;
  static constexpr int kIdText = 1003;
  static constexpr int kIdHelp = 1285;
  static constexpr int kTimerPeriodMs = 10;
  // The time a tick (or a step of the Find button's search) goes on testing
  // addresses before the window handles its events again.
  static constexpr std::chrono::milliseconds kSliceTime{4};
  // The Find field's length, and the shortest text that is searched.
  static constexpr size_t kLongestText = 79;
  static constexpr size_t kShortestText = 2;
  // The status pane that shows the search's progress.
  static constexpr int kStatusPane = 0;

  explicit CDlgFind(wxWindow* parent);
  ~CDlgFind() override;

  // The list searched and the book whose record search decides.
  void SetSearchTarget(const FindSource* source, CKelvorDocData* document);
  // Moves the dialog by dx, dy pixels after centring it.
  void SetPositionOffset(int dx, int dy);
  // The rows searched are calls of the call log: a result shows the call's
  // date, a tab and its name.
  void SetCallLogMode() { callLogMode_ = true; }
  // Starts the timer first; without one, shows why and gives wxID_CANCEL.
  int ShowModal() override;

  // The first row from start onwards (forward or backward) whose record
  // holds text; -1 when none (see FindSource::FindMatch).
  int FindInList(const std::string& text, int start, bool forward) const;

  // The results of a use.
  int32_t GetChosenRecord() const { return chosen_; }
  const std::string& GetSearchText() const { return searchText_; }
  int GetFirstMatch() const { return firstMatch_; }
  int GetLastMatch() const { return lastMatch_; }
  bool IsCancelled() const { return cancelled_; }

  // Follows the Find field and tests the next address; false when nothing
  // is left to test for now. Each timer tick does this for kSliceTime.
  bool Tick();
  // The Find button (and a double-click on a result).
  void ChooseOrSearch();
  wxComboBox* GetTextBox() const { return text_; }
  wxListBox* GetResults() const { return results_; }
  const std::vector<int32_t>& GetResultIds() const { return resultIds_; }
  // The source row the search tests next.
  int GetScanPosition() const { return scanPosition_; }

 private:
  void Build();
  void FillHistory();
  void OnTimer(wxTimerEvent& event);
  void OnCancel(wxCommandEvent& event);
  void SetResultsFocused(bool focused);
  void FocusResults();
  bool RestartTimer();

  // The Find field's text (Windows-1252).
  std::string FieldText() const;
  // Follows a change of the Find field; false when it is too short to search.
  bool FollowText();
  void Narrow();
  void ClearResults();
  // Tests the address at the scan position; false when none was tested.
  bool ScanOne();
  // Repeats step (while it gives true) for kSliceTime, its reads sharing
  // one read transaction of the book.
  template <class Step>
  void ForSlice(Step step);
  // Reads the address of id into the dialog's own buffer (the book's
  // current record stays where it is) and looks for the search text in it.
  bool ReadAndSearch(int32_t id);
  void AddResult(int32_t id, int row);
  // The name of the address last read.
  std::string ReadName() const;
  // The text of the result row of the record last read.
  std::string ResultText() const;
  bool ScanDone() const;
  void Choose();
  void SearchNow();

  const FindSource* source_ = nullptr;
  CKelvorDocData* document_ = nullptr;
  std::string searchText_;
  bool cancelled_ = false;
  int firstMatch_ = -1;
  int32_t chosen_ = -1;
  int offsetX_ = 0;
  int offsetY_ = 0;
  wxTimer timer_;
  int scanPosition_ = 0;
  bool busy_ = false;
  int lastMatch_ = -1;
  bool resultsFocused_ = false;
  bool found_ = false;
  bool callLogMode_ = false;

  wxComboBox* text_ = nullptr;
  wxListBox* results_ = nullptr;
  wxButton* find_ = nullptr;
  std::vector<int32_t> resultIds_;
  // The address last read, and whether one was.
  AddrRecBuffer read_;
  bool readOne_ = false;
};

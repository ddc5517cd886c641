#pragma once

#include <wx/dialog.h>

#include <string>

class CCallLogColumnList;
class CPhoneCallList;
class wxStaticText;
class wxTextCtrl;
struct ProgramOptions;

// "Call Log": every call of the call log in six columns, with a note box
// that always belongs to the selected call (notes typed there are written
// into that call before the selection or the list changes, and by Close;
// Esc and the close box drop them). New, edit and delete calls; find them
// by their texts, then find the previous and next ones; print every call
// through the main window's active address view (Print is off for the whole
// run when the dialog opens without one). A log that cannot be written
// refuses new, edit and delete with the reason before anything is typed,
// and its note box takes no typing; a write that fails keeps what was typed
// (in Enter Call, or in the note box) for another try.
class CDlgCallLog : public wxDialog {
 public:
  static constexpr int kId = 163;
  static constexpr int kIdList = 1121;
  static constexpr int kIdNote = 1141;
  static constexpr int kIdNoteLabel = 1245;
  static constexpr int kIdClose = wxID_OK;
  static constexpr int kIdNewCall = 9;
  static constexpr int kIdEditCall = 691;
  static constexpr int kIdDeleteCall = 905;
  static constexpr int kIdFind = 906;
  static constexpr int kIdFindPrevious = 8;
  static constexpr int kIdFindNext = 907;
  static constexpr int kIdPrint = 7;
  static constexpr int kIdHelp = wxID_HELP;
  // The columns' least widths: date, time, name, number, topic, duration.
  static constexpr int kColumnWidths[] = {80, 80, 150, 160, 100, 100};
  static constexpr int kLongestNote = 480;
  static constexpr size_t kLongestSearchText = 40;
  // Where the Find dialog opens, from its centred place.
  static constexpr int kFindOffsetX = 140;
  static constexpr int kFindOffsetY = 40;

  CDlgCallLog(wxWindow* parent, CPhoneCallList& calls, const ProgramOptions& options);

  // The caller whose last call is selected when the dialog opens.
  void SetCaller(const std::string& first, const std::string& last);
  int ShowModal() override;

  CCallLogColumnList& GetList() const { return *list_; }
  const std::string& GetSearchText() const { return searchText_; }

  // The buttons.
  void NewCall();
  void EditCall();
  void DeleteCall();
  void FindCall();
  void FindNextCall(bool forward);
  void Print();
  void Close();
  // A row chosen (by the user or a command): the note box follows it.
  void SelectRow(int row);

 private:
  void Build();
  void FillList();
  void FitList();
  void Preselect();
  int Selected() const;
  void SyncNote();
  // False when the log did not take the notes typed (they stay in the box).
  bool SaveNote();
  void UpdateButtons();
  void ShowFoundRow(int row);
  void Cancel();

  CPhoneCallList& calls_;
  const ProgramOptions& options_;
  std::string first_;
  std::string last_;
  std::string searchText_;
  int noteRow_ = -1;
  bool noPrint_ = true;
  bool printing_ = false;
  bool findPreviousOn_ = false;
  bool findNextOn_ = false;
  int firstMatch_ = -1;
  int lastMatch_ = -1;
  CCallLogColumnList* list_ = nullptr;
  wxTextCtrl* note_ = nullptr;
  wxStaticText* noteLabel_ = nullptr;
};

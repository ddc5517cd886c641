#include "comms/phoneui/DlgCallLog.h"

#include <wx/button.h>
#include <wx/settings.h>
#include <wx/docview.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "browser/KelvorView.h"
#include "browser/find/DialogEnd.h"
#include "browser/find/DialogHelpButton.h"
#include "browser/find/DlgFind.h"
#include "comms/phone/PhoneCallList.h"
#include "comms/phoneui/CallLogColumnList.h"
#include "core/ui/TextLimit.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/WindowText.h"
#include "core/store/KelvorTempDoc.h"
#include "printengine/PrintJobSettings.h"

namespace {

constexpr const char* kDeleteQuestion = "Delete the selected phone call?";
constexpr const char* kSearchTextFound = "Search text found";
constexpr int kStatusPane = 0;
constexpr int kListWidth = 680;
constexpr int kListHeight = 220;

struct ButtonSpec {
  int id;
  const char* label;
};
constexpr ButtonSpec kButtons[] = {{CDlgCallLog::kIdClose, "&Close"},
                                   {CDlgCallLog::kIdNewCall, "&New Call"},
                                   {CDlgCallLog::kIdEditCall, "&Edit Call"},
                                   {CDlgCallLog::kIdDeleteCall, "&Delete Call"},
                                   {CDlgCallLog::kIdFind, "&Find"},
                                   {CDlgCallLog::kIdFindPrevious, "Find Pre&vious"},
                                   {CDlgCallLog::kIdFindNext, "Find Ne&xt"},
                                   {CDlgCallLog::kIdPrint, "&Print"}};

// The address view of the main window's active book; null without one.
CKelvorView* ActiveAddressView() {
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  return manager ? dynamic_cast<CKelvorView*>(manager->GetCurrentView()) : nullptr;
}

}  // namespace

CDlgCallLog::CDlgCallLog(wxWindow* parent, CPhoneCallList& calls, const ProgramOptions& options)
    : wxDialog(parent, kId, "Call Log"), calls_(calls), options_(options) {
  Build();
}

void CDlgCallLog::Build() {
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(new wxStaticText(this, wxID_ANY, "Call &Log:"), 0, wxBOTTOM, 4);
  list_ = new CCallLogColumnList(calls_);
  list_->Create(this, kIdList, wxBORDER_SUNKEN);
  list_->SetMinSize(wxSize(kListWidth, kListHeight));
  left->Add(list_, 1, wxEXPAND);
  auto* noteBox = new wxStaticBoxSizer(wxVERTICAL, this);
  noteLabel_ = new wxStaticText(noteBox->GetStaticBox(), kIdNoteLabel, "N&ote:");
  noteBox->Add(noteLabel_, 0, wxBOTTOM, 4);
  note_ = new wxTextCtrl(noteBox->GetStaticBox(), kIdNote, wxEmptyString, wxDefaultPosition, wxSize(-1, 70),
                         wxTE_MULTILINE);
  LimitMultiLineText(*note_, kLongestNote);
  noteBox->Add(note_, 1, wxEXPAND);
  left->Add(noteBox, 0, wxEXPAND | wxTOP, 8);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  for (const ButtonSpec& spec : kButtons) buttons->Add(new wxButton(this, spec.id, spec.label), 0, wxEXPAND | wxBOTTOM, 6);
  buttons->Add(DialogHelpButton::Make(this, kIdHelp, kHelpCallLog), 0, wxEXPAND);
  static_cast<wxButton*>(FindWindow(kIdClose))->SetDefault();
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(left, 1, wxEXPAND | wxALL, 12);
  row->Add(buttons, 0, wxTOP | wxRIGHT | wxBOTTOM, 12);
  SetSizerAndFit(row);

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); }, kIdClose);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { NewCall(); }, kIdNewCall);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EditCall(); }, kIdEditCall);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteCall(); }, kIdDeleteCall);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FindCall(); }, kIdFind);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FindNextCall(false); }, kIdFindPrevious);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FindNextCall(true); }, kIdFindNext);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Print(); }, kIdPrint);
  list_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { SelectRow(Selected()); });
  list_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { EditCall(); });
  // Esc and the close box end the dialog without storing the notes.
  SetEscapeId(wxID_NONE);
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE)
      Cancel();
    else
      event.Skip();
  });
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Cancel(); });
}

void CDlgCallLog::SetCaller(const std::string& first, const std::string& last) {
  first_ = first;
  last_ = last;
}

int CDlgCallLog::ShowModal() {
  FillList();
  SelectRow(calls_.GetCount() > 0 ? 0 : -1);
  if (!first_.empty() || !last_.empty()) Preselect();
  FitList();
  noPrint_ = ActiveAddressView() == nullptr;
  UpdateButtons();
  Centre();
  return wxDialog::ShowModal();
}

// The columns fit their dates, times, numbers and durations, and the list
// is wide enough for its columns beside a scroll bar.
void CDlgCallLog::FitList() {
  list_->SetColumnWidths(kColumnWidths);
  const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, list_);
  const int frame = list_->GetSize().x - list_->GetClientSize().x;
  list_->SetMinSize(wxSize(std::max(kListWidth, list_->GetTotalColumnWidth() + scrollBar + frame), kListHeight));
  GetSizer()->SetSizeHints(this);
}

// Row i shows call i of the call list; the rows go in at once.
void CDlgCallLog::FillList() {
  std::vector<long> rows;
  rows.reserve(static_cast<size_t>(calls_.GetCount()));
  for (int i = 0; i < calls_.GetCount(); ++i) rows.push_back(calls_.GetAt(i)->GetRecordId());
  list_->SetRows(std::move(rows));
}

// The last call of the caller is selected, and what was looked for is what
// Find Previous and Find Next look for.
void CDlgCallLog::Preselect() {
  const int found = calls_.Find(first_, last_, calls_.GetCount() - 1, false, true, false);
  if (found < 0) return;
  SelectRow(found);
  theUtility.SetStatusText(kStatusPane, kSearchTextFound);
  searchText_ = (last_.empty() ? first_ : first_ + " " + last_).substr(0, kLongestSearchText);
}

int CDlgCallLog::Selected() const { return list_->GetSelection(); }

void CDlgCallLog::SelectRow(int row) {
  if (row >= 0 && row < static_cast<int>(list_->GetItemCount())) {
    list_->SetSelection(row);
    list_->ScrollToRow(static_cast<size_t>(row));
  } else {
    list_->SetSelection(wxNOT_FOUND);
  }
  SyncNote();
  UpdateButtons();
}

// The notes typed for the call the box belongs to are stored; the box then
// shows the selected call's notes. Notes the log did not take stay in the
// box, with their call selected again, for another try.
void CDlgCallLog::SyncNote() {
  if (!SaveNote()) {
    list_->SetSelection(noteRow_);
    return;
  }
  noteRow_ = Selected();
  const CPhoneCall* call = calls_.GetAt(noteRow_);
  note_->ChangeValue(call ? WindowText(call->GetNotes()) : wxString());
  note_->DiscardEdits();
}

// Notes the log did not take were named to the user by the list, and stay
// typed.
bool CDlgCallLog::SaveNote() {
  if (noteRow_ < 0 || !note_->IsModified()) return true;
  if (!calls_.SetNotesAt(noteRow_, BookText(note_->GetValue()))) return false;
  note_->DiscardEdits();
  return true;
}

void CDlgCallLog::UpdateButtons() {
  const bool selection = list_->GetItemCount() > 0 && Selected() >= 0;
  for (int id : {kIdEditCall, kIdDeleteCall, kIdFind}) FindWindow(id)->Enable(selection);
  FindWindow(kIdFindPrevious)->Enable(selection && findPreviousOn_);
  FindWindow(kIdFindNext)->Enable(selection && findNextOn_);
  FindWindow(kIdPrint)->Enable(selection && !noPrint_);
  // Notes typed into a log that cannot be written would be lost: its note
  // box shows the notes, visibly disabled, and takes no focus or typing.
  note_->Enable(selection && !calls_.IsReadOnly());
  noteLabel_->Enable(selection);
  if (selection) return;
  list_->SetFocus();
  note_->ChangeValue(wxString());
  note_->DiscardEdits();
}

void CDlgCallLog::NewCall() {
  if (!SaveNote()) return;
  const int index = calls_.Add(CallLogRow{}, true, true, "");
  if (index < 0) return;
  list_->InsertRow(index, calls_.GetAt(index)->GetRecordId());
  FitList();
  noteRow_ = -1;
  SelectRow(index);
}

void CDlgCallLog::EditCall() {
  if (!SaveNote()) return;
  const int row = Selected();
  if (row < 0) return;
  const int index = calls_.EditAt(row, true, false, "");
  if (index < 0) return;
  list_->DeleteRow(row);
  list_->InsertRow(index, calls_.GetAt(index)->GetRecordId());
  FitList();
  noteRow_ = -1;
  SelectRow(index);
}

// The row's notes typed since are dropped with it; the row at its place, or
// the new last row, is selected.
void CDlgCallLog::DeleteCall() {
  if (calls_.RefuseChange()) return;
  if (theUtility.MessageBoxText(kDeleteQuestion, wxYES_NO | wxICON_QUESTION, kHelpCallLog) != wxYES) return;
  const int row = Selected();
  if (list_->GetItemCount() == 0 || row < 0) return;
  if (!calls_.DeleteAt(row)) return;
  list_->DeleteRow(row);
  noteRow_ = -1;
  SelectRow(std::min(row, static_cast<int>(list_->GetItemCount()) - 1));
}

void CDlgCallLog::FindCall() {
  CKelvorTempDoc document(*calls_.GetDatabase(), options_);
  CDlgFind find(this);
  find.SetSearchTarget(list_, &document);
  find.SetPositionOffset(kFindOffsetX, kFindOffsetY);
  find.SetCallLogMode();
  if (find.ShowModal() != wxID_OK) return;
  firstMatch_ = find.GetFirstMatch();
  lastMatch_ = find.GetLastMatch();
  searchText_ = find.GetSearchText().substr(0, kLongestSearchText);
  for (int row = 0; row < list_->GetCount(); ++row)
    if (list_->GetItemData(row) == find.GetChosenRecord()) {
      ShowFoundRow(row);
      return;
    }
  UpdateButtons();
}

// From the row after (or before) the selection, the next row whose call
// holds the search text; the information beep when there is none.
void CDlgCallLog::FindNextCall(bool forward) {
  const int selected = Selected();
  const int start = selected < 0 ? 0 : selected + (forward ? 1 : -1);
  if (list_->GetCount() == 0 || start < 0 || start >= list_->GetCount()) {
    wxBell();
    return;
  }
  CKelvorTempDoc document(*calls_.GetDatabase(), options_);
  CDlgFind find(this);
  find.SetSearchTarget(list_, &document);
  const int row = find.FindInList(searchText_, start, forward);
  if (row < 0) {
    wxBell();
    return;
  }
  ShowFoundRow(row);
}

void CDlgCallLog::ShowFoundRow(int row) {
  findPreviousOn_ = firstMatch_ >= 0 && firstMatch_ < row;
  findNextOn_ = row < lastMatch_;
  SelectRow(row);
}

// Every call, straight to the program's printer, with this dialog disabled
// while it prints; a second press while it prints is ignored.
void CDlgCallLog::Print() {
  if (printing_) return;
  CKelvorView* view = ActiveAddressView();
  if (!view) {
    theUtility.MessageBoxFailed();
    return;
  }
  printing_ = true;
  view->PrintDirect(kDirectPrintCallLog, this);
  printing_ = false;
}

void CDlgCallLog::Close() {
  if (SaveNote()) EndDialogWith(*this, wxID_OK);
}

void CDlgCallLog::Cancel() { EndDialogWith(*this, wxID_CANCEL); }

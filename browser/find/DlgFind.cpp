/*
 * Runs an incremental search inside a modal dialog, without a thread. A timer tick takes a short
 * slice of time, in which the typed text is compared with the text last searched, and then source
 * rows are read and tested one after another from the scan position. Matches go to the list box
 * and, in the same order, to a vector of record ids, so a row number is valid for both. The Find
 * button stops the timer and either takes the selected result or runs the same scan in the
 * foreground. A search target has to be set before a scan can find anything.
 */
#include "browser/find/DlgFind.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>

#include "browser/find/DialogEnd.h"
#include "browser/find/DialogHelpButton.h"
#include "browser/search/FindSource.h"
#include "browser/search/SearchHistory.h"
#include "comms/phone/PhoneCall.h"
#include "core/record/Cp1252.h"
#include "core/record/FieldTable.h"
#include "core/record/TextCompare.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/UserPrompts.h"
#include "core/services/WindowText.h"
#include "core/store/ABDatabase.h"
#include "core/store/ABReadScope.h"
#include "core/store/KelvorDocData.h"
#include "resources/StringIds.h"

namespace {

// The longest status text, and the longest name of a result row.
constexpr size_t kLongestStatus = 100;
constexpr size_t kLongestName = 79;

std::string Trimmed(std::string text) {
  CABUtility::TrimString(text);
  return text;
}

// Whether a begins with b, letter case ignored.
bool StartsWithNoCase(const std::string& a, const std::string& b) {
  // The size test comes first because only b.size() characters are compared; a text shorter than b
  // can't begin with it.
  return a.size() >= b.size() && CompareNoCase1252(a.c_str(), b.c_str(), b.size()) == 0;
}

}  // namespace

// The focus handlers record which control the Find button acts for, and skip the event so that the
// control still does its own focus handling.
CDlgFind::CDlgFind(wxWindow* parent) : wxDialog(parent, kId, "Find"), timer_(this) {
  Build();
  Bind(wxEVT_TIMER, &CDlgFind::OnTimer, this);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseOrSearch(); }, kIdFind);
  Bind(wxEVT_BUTTON, &CDlgFind::OnCancel, this, wxID_CANCEL);
  results_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { ChooseOrSearch(); });
  results_->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    SetResultsFocused(true);
    event.Skip();
  });
  text_->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    SetResultsFocused(false);
    event.Skip();
  });
}

// The closing status depends only on cancelled_, so a search left by choosing a result also reads
// as complete.
CDlgFind::~CDlgFind() {
  timer_.Stop();
  theUtility.SetStatusTextId(kStatusPane, cancelled_ ? kStrSearchCanceled : kStrSearchComplete);
}

void CDlgFind::Build() {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(this, wxID_ANY, "Fi&nd:"), 0, wxBOTTOM, 4);
  text_ = new wxComboBox(this, kIdText, wxEmptyString, wxDefaultPosition, wxSize(280, -1));
  column->Add(text_, 0, wxEXPAND | wxBOTTOM, 8);
  results_ = new wxListBox(this, kIdResults, wxDefaultPosition, wxSize(280, 200), 0, nullptr, wxLB_SINGLE);
  column->Add(results_, 1, wxEXPAND);
  row->Add(column, 1, wxEXPAND | wxALL, 12);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  find_ = new wxButton(this, kIdFind, "Find");
  find_->SetDefault();
  buttons->Add(find_, 0, wxEXPAND | wxBOTTOM, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL), 0, wxEXPAND | wxBOTTOM, 6);
  buttons->Add(DialogHelpButton::Make(this, kIdHelp, kHelpFind), 0, wxEXPAND);
  row->Add(buttons, 0, wxTOP | wxRIGHT | wxBOTTOM, 12);
  SetSizerAndFit(row);
}

void CDlgFind::SetSearchTarget(const FindSource* source, CKelvorDocData* document) {
  source_ = source;
  document_ = document;
}

void CDlgFind::SetPositionOffset(int dx, int dy) {
  offsetX_ = dx;
  offsetY_ = dy;
}

int CDlgFind::ShowModal() {
  SetResultsFocused(false);
  FillHistory();
  text_->SetMaxLength(kLongestText);
  Centre();
  if (offsetX_ != 0) Move(GetPosition() + wxPoint(offsetX_, offsetY_));
  // The search lives on timer ticks, so without a timer the dialog is not shown at all and the
  // caller gets the same code as for a cancel.
  if (!timer_.Start(kTimerPeriodMs)) {
    theUtility.MessageBoxId(kMsgNoSystemTimer, wxOK | wxICON_EXCLAMATION, kHelpFind);
    return wxID_CANCEL;
  }
  text_->SetFocus();
  const int result = wxDialog::ShowModal();
  // The search belongs to the dialog while it is up: a tick after it ended
  // would change the results the caller reads, or read a book already gone.
  timer_.Stop();
  return result;
}

void CDlgFind::FillHistory() {
  text_->Clear();
  for (const std::string& entry : SearchHistory::Load()) text_->Append(wxString::FromUTF8(entry));
}

int CDlgFind::FindInList(const std::string& text, int start, bool forward) const {
  return source_ && document_ ? source_->FindMatch(*document_, text, start, forward) : -1;
}

// ---- Focus -------------------------------------------------------------------------------------

void CDlgFind::SetResultsFocused(bool focused) {
  resultsFocused_ = focused;
  std::string caption;
  theUtility.LoadText(focused ? kStrFindInResults : kStrFindInField, caption);
  find_->SetLabel(WindowText(caption));
}

void CDlgFind::FocusResults() {
  // Selecting row 0 needs a list that isn't empty; both calls in SearchNow test for that first.
  if (results_->GetSelection() == wxNOT_FOUND) results_->SetSelection(0);
  results_->SetFocus();
  SetResultsFocused(true);
}

// ---- The background search ---------------------------------------------------------------------

void CDlgFind::OnTimer(wxTimerEvent&) {
  // A tick that arrives while another is still being handled is dropped, so two scans never work
  // on the results at once.
  if (busy_) return;
  busy_ = true;
  ForSlice([this] { return Tick(); });
  busy_ = false;
}

template <class Step>
void CDlgFind::ForSlice(Step step) {
  const CABReadScope reads(document_ ? document_->GetDatabase() : nullptr);
  const auto until = std::chrono::steady_clock::now() + kSliceTime;
  // The clock is read after a step, so at least one address is tested per slice, and a slow read
  // can carry the slice past kSliceTime.
  while (step() && std::chrono::steady_clock::now() < until) {
  }
}

bool CDlgFind::Tick() {
  if (FollowText()) return ScanOne() && !ScanDone();
  // The text has become too short: old results go and the scan will start at row 0 again. With no
  // results the position can stay, since the rows passed held no match for searchText_, which is
  // also kept.
  if (!results_->IsEmpty()) {
    ClearResults();
    scanPosition_ = 0;
  }
  return false;
}

std::string CDlgFind::FieldText() const {
  // The cut is made after the conversion, when one character is one byte, so it can't split a
  // character.
  return Cp1252::FromUtf8(text_->GetValue().utf8_string()).substr(0, kLongestText);
}

bool CDlgFind::FollowText() {
  const std::string text = FieldText();
  // Blanks at the ends don't count towards the length: "a " is one character and isn't searched.
  // The text itself is kept untrimmed.
  if (Trimmed(text).size() < kShortestText) return false;
  if (CompareNoCase1252(text.c_str(), searchText_.c_str()) == 0) return true;
  // Going from "smi" to "smit" only narrows: rows passed without a match for "smi" are not read
  // again, and the scan goes on from its position. Going from "smi" to "sma" takes the other
  // branch and starts over.
  if (!searchText_.empty() && StartsWithNoCase(text, searchText_)) {
    searchText_ = text;
    Narrow();
  } else {
    // searchText_ is left as it is here; ScanOne takes over the new text before it tests a row.
    ClearResults();
    scanPosition_ = 0;
  }
  return true;
}

// Results whose record no longer holds the grown text go.
void CDlgFind::Narrow() {
  const CABReadScope reads(document_ ? document_->GetDatabase() : nullptr);
  // Rows are visited from the last to the first, because a deletion shifts the rows after it. The
  // list box row and its id must go together.
  for (size_t row = resultIds_.size(); row-- > 0;) {
    if (document_ && ReadAndSearch(resultIds_[row])) continue;
    results_->Delete(static_cast<unsigned int>(row));
    resultIds_.erase(resultIds_.begin() + static_cast<std::ptrdiff_t>(row));
  }
  if (ScanDone() && resultIds_.empty()) wxBell();
}

void CDlgFind::ClearResults() {
  results_->Clear();
  resultIds_.clear();
}

// Without a source there is nothing to scan, which counts as done; this also guards the uses of
// source_ in ScanOne.
bool CDlgFind::ScanDone() const { return !source_ || scanPosition_ >= source_->GetCount(); }

bool CDlgFind::ScanOne() {
  if (ScanDone()) {
    theUtility.SetStatusTextId(kStatusPane, kStrSearchComplete);
    return false;
  }
  // This must come before ReadAndSearch, which looks for searchText_ and not for the field's text.
  searchText_ = FieldText();
  if (searchText_.empty() || !document_) return false;
  const int32_t id = source_->GetItemData(scanPosition_);
  // The position isn't advanced, so a later call asks for this row again.
  if (id == FindSource::kNoRecord) return false;
  if (ReadAndSearch(id)) AddResult(id, scanPosition_);
  std::string status;
  theUtility.LoadText(kStrSearching, status);
  if (readOne_) status += ReadName();
  theUtility.SetStatusText(kStatusPane, status.substr(0, kLongestStatus));
  ++scanPosition_;
  // The bell sounds once the last row has been tested and no result is held.
  if (ScanDone() && resultIds_.empty()) wxBell();
  return true;
}

// Leaves the address in read_, where ReadName and ResultText pick it up, so they must be called
// before the next read. Callers make sure that document_ is set. A record that can't be read
// counts as no match.
bool CDlgFind::ReadAndSearch(int32_t id) {
  readOne_ = document_->GetDatabase()->LoadRecordInto(id, &read_.rec);
  return readOne_ && document_->SearchRecordIn(searchText_, read_.rec, false, false);
}

// The name of the address last read as "Last,First" orders it; else its
// organisation, else its job title.
std::string CDlgFind::ReadName() const {
  const AddrRec* rec = &read_.rec;
  // One byte more than the longest name, for the terminating zero; zero-filled, so it reads as
  // empty if nothing is written.
  char name[kLongestName + 1] = {};
  theUtility.FormatPersonName(rec, name, sizeof name, false);
  if (name[0]) return name;
  const std::string organization(::GetFieldText(rec, kFieldOrganization));
  return organization.empty() ? std::string(::GetFieldText(rec, kFieldJobTitle)) : organization;
}

std::string CDlgFind::ResultText() const {
  if (!callLogMode_) return ReadName();
  CPhoneCall call;
  call.FromRecord(read_.rec);
  return call.GetDate() + "\t" + call.GetName();
}

void CDlgFind::AddResult(int32_t id, int row) {
  results_->Append(WindowText(ResultText()));
  resultIds_.push_back(id);
  // These are rows of the searched source, not of the result list; -1 stands for no match yet.
  if (firstMatch_ < 0) firstMatch_ = row;
  lastMatch_ = std::max(lastMatch_, row);
}

// ---- Buttons ----------------------------------------------------------------------------------------

void CDlgFind::ChooseOrSearch() {
  // No tick may change the results while a choice or a foreground search uses them. The paths that
  // keep the dialog open start the timer again.
  timer_.Stop();
  if (resultsFocused_)
    Choose();
  else
    SearchNow();
}

void CDlgFind::Choose() {
  const int selected = results_->GetSelection();
  if (selected == wxNOT_FOUND) {
    wxBell();
    RestartTimer();
    return;
  }
  SearchHistory::Save(text_->GetValue().utf8_string());
  // The selected row indexes resultIds_ directly, which holds only while both lists are changed
  // together.
  chosen_ = resultIds_[static_cast<size_t>(selected)];
  EndDialogWith(*this, wxID_OK);
}

// The Find button while the Find field has the focus: the results, or else
// a search up to the first result that lets the window handle its events
// after each slice of addresses.
void CDlgFind::SearchNow() {
  if (!results_->IsEmpty()) {
    FocusResults();
    found_ = true;
  }
  if (FieldText().size() < kShortestText) {
    theUtility.MessageBoxId(kMsgFindTooShort, wxOK | wxICON_EXCLAMATION, kHelpFind);
    RestartTimer();
    return;
  }
  if (FollowText()) {
    BusyScope busy;
    bool scanning = true;
    while (scanning && !ScanDone() && resultIds_.empty()) {
      // scanning keeps ScanOne's last answer for the outer loop. Without it, a row that gives no
      // record would leave the position unchanged and the loop would never end.
      ForSlice([&] { return (scanning = ScanOne()) && !ScanDone() && resultIds_.empty(); });
      wxYield();
    }
    if (!resultIds_.empty() && !found_) {
      FocusResults();
      found_ = true;
    }
  }
  // The foreground search stops at its first result; the timer then carries on from the same scan
  // position to collect the rest.
  RestartTimer();
  if (resultIds_.empty()) theUtility.MessageBoxId(kMsgFindNoMatch, wxOK, kHelpFind);
}

bool CDlgFind::RestartTimer() {
  if (timer_.Start(kTimerPeriodMs)) return true;
  theUtility.MessageBoxId(kMsgNoSystemTimer, wxOK | wxICON_EXCLAMATION, kHelpFind);
  return false;
}

void CDlgFind::OnCancel(wxCommandEvent& event) {
  cancelled_ = true;
  timer_.Stop();
  // Skipping the event lets wxDialog's own cancel handling close the window.
  event.Skip();
}

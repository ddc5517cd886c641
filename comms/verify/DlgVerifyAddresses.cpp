/*
 * Lets the user pick addresses of the open book, has the postal library verify them and writes the
 * results back. The list box holds a row for each listed record that can be reached, with the
 * record id as its client data; OnBegin turns the choice of all, group or rows into ids and loads
 * those records into entries_. RunVerification then keeps a fixed order: database ready, progress,
 * results, write-back. A step that does not end in OK stops the run before the book is written.
 */
#include "comms/verify/DlgVerifyAddresses.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "browser/lists/AddressList.h"
#include "browser/KelvorView.h"
#include "comms/verify/DlgAmsRequired.h"
#include "comms/verify/DlgVerifyOptions.h"
#include "comms/verify/DlgVerifyResults.h"
#include "comms/verify/MorluxLibrary.h"
#include "comms/verify/VerifyWriteBack.h"
#include "core/document/KelvorDoc.h"
#include "core/record/Cp1252.h"
#include "core/record/FieldIds.h"
#include "core/services/ABUtility.h"
#include "core/services/UserPrompts.h"
#include "core/services/WindowText.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/KelvorDocData.h"
#include "platform/Profile.h"
#include "verify/Morlux32.h"
#include "verify/ams/Ams.h"
#include "verify/engine/CassSettings.h"

namespace {

constexpr const char* kNoAddresses = "No addresses selected to verify.";
constexpr const char* kNoGroupAddresses = "No addresses exist in group selected.";
constexpr const char* kLoadFailed = "Failed to load the Morlux library or one of the it's components.";
constexpr const char* kWriteFailed = "Error writing changes to Address Book!";

void Tell(const char* text) { theUtility.MessageBoxText(text, wxOK | wxICON_EXCLAMATION, -1); }

// A part of a row without the separator its field ends in when the field's
// last piece is empty ("Anytown, " for a city without a state or ZIP code).
std::string WithoutTrailingSeparator(const std::string& part) {
  // A part of nothing but commas and blanks comes back empty, and FillList then leaves it out of
  // the row.
  const size_t end = part.find_last_not_of(", ");
  return end == std::string::npos ? std::string() : part.substr(0, end + 1);
}

// The id itself is stored as the pointer's value: nothing is allocated or to be freed, and the
// pointer must not be dereferenced. RowId undoes the same casts.
void* RowData(int32_t id) { return reinterpret_cast<void*>(static_cast<intptr_t>(id)); }
int32_t RowId(const wxListBox& list, unsigned row) {
  return static_cast<int32_t>(reinterpret_cast<intptr_t>(list.GetClientData(row)));
}

// The library's progress messages go to the progress dialog.
void SendToProgress(void* context, int32_t message) {
  // The context is the progress dialog that OnVerifyStart put into the callback, so the cast holds
  // only for that type.
  static_cast<CDlgVerifyProgress*>(context)->OnLibraryMessage(message);
}

}  // namespace

CDlgVerifyAddresses::CDlgVerifyAddresses(wxWindow* parent, CKelvorView& view)
    : wxDialog(parent, kId, "Address Verification", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      view_(view) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new wxStaticText(this, wxID_ANY, "Select the addresses to verify:"), 0, wxLEFT | wxRIGHT | wxTOP, 10);
  list_ = new wxListBox(this, kList, wxDefaultPosition, wxSize(460, 220), 0, nullptr, wxLB_EXTENDED);
  top->Add(list_, 1, wxEXPAND | wxALL, 10);
  // wxRB_GROUP starts the group, and the two radio buttons created after it join it; another order
  // of creation would break up the three choices.
  allRadio_ = new wxRadioButton(this, kAllRadio, "&All addresses displaying in the browser", wxDefaultPosition,
                                wxDefaultSize, wxRB_GROUP);
  top->Add(allRadio_, 0, wxLEFT | wxRIGHT, 10);
  auto* groupRow = new wxBoxSizer(wxHORIZONTAL);
  groupRadio_ = new wxRadioButton(this, kGroupRadio, "Addresses in &group:");
  // The rows chosen in the list are the group's third choice, which has no
  // button of its own: choosing it clears the other two.
  rowsRadio_ = new wxRadioButton(this, wxID_ANY, wxString());
  rowsRadio_->Hide();
  groupRow->Add(groupRadio_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  groups_ = new wxComboBox(this, kGroupCombo, wxString(), wxDefaultPosition, wxSize(220, -1), 0, nullptr,
                           wxCB_READONLY);
  groupRow->Add(groups_, 1);
  top->Add(groupRow, 0, wxEXPAND | wxALL, 10);
  secondary_ = new wxCheckBox(this, kSecondary, "Include &Secondary Address");
  secondary_->SetValue(Profile::Get().GetInt(CassSettings::kSection, CassSettings::kSecond, 0) != 0);
  top->Add(secondary_, 0, wxLEFT | wxRIGHT, 10);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, "&Begin"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, kOptions, "&Options"));
  top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 10);
  SetSizerAndFit(top);
  Centre();
  SetSelection(kAll);
  FillList();
  FillGroups();
  list_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnListSelection(); });
  allRadio_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SetSelection(kAll); });
  groupRadio_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SetSelection(kGroup); });
  // This handler takes the place of the dialog's own handling of OK, so OnBegin has to call
  // EndModal itself.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBegin(); }, wxID_OK);
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        CDlgVerifyOptions options(this);
        options.ShowModal();
      },
      kOptions);
}

CDlgVerifyAddresses::~CDlgVerifyAddresses() = default;

CKelvorDoc* CDlgVerifyAddresses::Book() const { return dynamic_cast<CKelvorDoc*>(view_.GetDocument()); }

// The rows of the view's active list, in its order, each with its record id.
void CDlgVerifyAddresses::FillList() {
  CKelvorDoc* book = Book();
  if (!book) return;
  CKelvorDocData& data = book->GetData();
  for (int32_t id : view_.GetListedRecordIds()) {
    // GetFieldText is given no record id: the move to the record must come first. A record that
    // cannot be reached gets no row, and so is not verified either.
    if (!book->GetDatabase()->GotoRecord(id)) continue;
    std::string name, line, city;
    data.GetFieldText(kFieldNameOrOrganization, name, false, false, false);
    data.GetFieldText(kFieldAddressLine1, line, false, false, false);
    data.GetFieldText(kFieldCityStateZip, city, false, false, false);
    std::string row;
    // Name "Ann Lee", an empty line and city "Anytown, " give the row "Ann Lee, Anytown".
    for (const std::string* part : {&name, &line, &city})
      if (const std::string kept = WithoutTrailingSeparator(*part); !kept.empty())
        row += (row.empty() ? "" : ", ") + kept;
    list_->Append(WindowText(row), RowData(id));
  }
}

void CDlgVerifyAddresses::FillGroups() {
  CKelvorDoc* book = Book();
  const GroupNameTable* table = book ? book->GetDatabase()->GetGroupTable() : nullptr;
  if (!table) return;
  // The length is bounded by the array's size, so a name that fills its array without a closing
  // zero is not read past its end. Empty slots are skipped.
  for (const auto& name : table->names)
    if (name[0]) groups_->Append(WindowText(std::string(name, strnlen(name, sizeof name))));
  if (!groups_->IsListEmpty()) groups_->SetSelection(0);
}

// Keeps selection_ and the buttons in step: setting one button clears the other two. SetValue
// sends no radio button event, so the handlers that call this are not entered again.
void CDlgVerifyAddresses::SetSelection(Selection selection) {
  selection_ = selection;
  (selection == kAll ? allRadio_ : selection == kGroup ? groupRadio_ : rowsRadio_)->SetValue(true);
}

// The rows chosen here become the view's selection too.
void CDlgVerifyAddresses::OnListSelection() {
  SetSelection(kSelected);
  CABAddressList* pane = view_.GetListPanes().GetActiveList();
  // Without an active list the choice still counts, as CollectSelected reads the rows from this
  // dialog's list box.
  if (!pane) return;
  pane->SetSel(-1, false);
  wxArrayInt rows;
  list_->GetSelections(rows);
  for (int row : rows) pane->SetSel(row, true);
  pane->Refresh();
}

// True even without rows, because OnBegin has already dealt with an empty list.
bool CDlgVerifyAddresses::CollectAll(std::vector<int32_t>& ids) {
  for (unsigned row = 0; row < list_->GetCount(); ++row) ids.push_back(RowId(*list_, row));
  return true;
}

bool CDlgVerifyAddresses::CollectSelected(std::vector<int32_t>& ids) {
  wxArrayInt rows;
  list_->GetSelections(rows);
  for (int row : rows) ids.push_back(RowId(*list_, static_cast<unsigned>(row)));
  return !ids.empty();
}

// Tests the rows of the list only, so a member of the group that the view does not list is left
// out. OnBegin must have set groupName_ and found the book open.
bool CDlgVerifyAddresses::CollectGroup(std::vector<int32_t>& ids) {
  CKelvorDoc* book = Book();
  for (unsigned row = 0; row < list_->GetCount(); ++row) {
    const int32_t id = RowId(*list_, row);
    if (book->GetDatabase()->GotoRecord(id) &&
        book->GetData().IsInNamedGroup(book->GetDatabase()->GetCurrent(), groupName_))
      ids.push_back(id);
  }
  if (ids.empty()) Tell(kNoGroupAddresses);
  return !ids.empty();
}

void CDlgVerifyAddresses::OnBegin() {
  entries_ = std::make_unique<CVerifyEntries>();
  const bool second = secondary_->GetValue();
  groupName_ = Cp1252::FromUtf8(groups_->GetStringSelection().utf8_string());
  {
    // Saved before the run: the library reads the profile from its file, in
    // which a database chosen on the way must be found.
    Profile::Batch batch(Profile::Get());
    Profile::Get().WriteInt(CassSettings::kSection, CassSettings::kSelection, selection_);
    Profile::Get().WriteInt(CassSettings::kSection, CassSettings::kSecond, second ? 1 : 0);
  }
  // The modal loop ends only after this handler returns, so the controls can still be read below
  // and the whole verification runs from here. ShowModal gives wxID_OK even when the run stops
  // early.
  EndModal(wxID_OK);
  CKelvorDoc* book = Book();
  if (!book) return;
  if (list_->IsEmpty()) {
    Tell(kNoAddresses);
    return;
  }
  std::vector<int32_t> ids;
  const bool chosen = selection_ == kAll        ? CollectAll(ids)
                      : selection_ == kSelected ? CollectSelected(ids)
                                                : CollectGroup(ids);
  if (!chosen) return;
  // Each record is made current before its entries are added; one that can no longer be reached is
  // passed over.
  for (int32_t id : ids)
    if (book->GetDatabase()->GotoRecord(id)) entries_->AddVerifyRecords(book->GetData(), second);
  RunVerification();
}

bool CDlgVerifyAddresses::RunVerification() {
  // This dialog has already been ended by OnBegin, so the windows that follow belong to its
  // parent.
  wxWindow* owner = GetParent();
  // The status is asked again after each OK. Not resident, then a ready file chosen in Setup, then
  // ready: the loop ends and the run goes on. Cancel, or a status without a text, gives up.
  for (int status = IsAmsReady(); status != kAmsReady; status = IsAmsReady()) {
    const int text = CDlgAmsRequired::StringOf(status);
    if (!text) return false;
    CDlgAmsRequired required(owner, text);
    if (required.ShowModal() != wxID_OK) return false;
  }
  {
    // The inner block destroys the progress dialog before the results are shown.
    CDlgVerifyProgress progress(owner, *this);
    if (progress.ShowModal() != wxID_OK) return false;
  }
  CDlgVerifyResults results(owner, *entries_);
  // Leaving the results with anything but OK drops them, and the book stays as it was.
  if (results.ShowModal() != wxID_OK) return false;
  BusyScope busy;
  if (!WriteBackVerified()) {
    Tell(kWriteFailed);
    return false;
  }
  return true;
}

bool CDlgVerifyAddresses::WriteBackVerified() {
  CKelvorDoc* book = Book();
  // The option is read at the moment of writing; kDefaultOption applies when the profile holds
  // none.
  const int option = Profile::Get().GetInt(CassSettings::kSection, CassSettings::kOption,
                                           CDlgVerifyOptions::kDefaultOption);
  // The book announces the written addresses: the views follow from there.
  return book && CVerifyWriteBack::WriteBackVerified(*book->GetDatabase(), *entries_, option);
}

int CDlgVerifyAddresses::OnVerifyStart(CDlgVerifyProgress& progress) {
  CMorluxLibrary library;
  if (!library.IsLoaded()) {
    Tell(kLoadFailed);
    return 0;
  }
  // The function belongs to the loaded library, so library has to stay in scope until the call
  // returns.
  const auto process = library.Find<ProcessArrayFunction>(Morlux32::kProcessArray);
  if (!process) return 0;
  // The callback lives on the stack and points to progress, so it is valid only during the call to
  // process.
  const VerifyProgress callback{SendToProgress, &progress};
  return process(entries_->Array(), &callback);
}

int CDlgVerifyAddresses::OnVerifyCancel() {
  CMorluxLibrary library;
  if (!library.IsLoaded()) {
    Tell(kLoadFailed);
    return 0;
  }
  // The library object in OnVerifyStart is local to it, so the cancel function is looked up
  // through one of its own here. The result 1 says that the library was loaded, not that the run
  // has stopped.
  if (const auto cancel = library.Find<CancelHitFunction>(Morlux32::kCancelHit)) cancel();
  return 1;
}

/*
 * Lets the user verify one typed address or a whole test file, using the verification job it
 * inherits from. OK gathers the edits into a CAddressFields, calls VerifyAddress, fills the
 * summary form and shows the answer. The file button opens the database itself, then leaves the
 * records to a CCertificationRun. Both paths first name the configured database to the library,
 * show a modeless status window and read its cancel flag between steps. That window has to be
 * removed through EndStatus on every path that created it.
 */
#include "verify/ui/DlgAddressEntry.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "verify/ams/Ams.h"
#include "verify/engine/CertificationRun.h"
#include "verify/engine/VerifyTexts.h"
#include "verify/ui/DlgInquiryResult.h"
#include "verify/ui/DlgProcessStatus.h"
#include "verify/ui/DlgUpdateOptions.h"
#include "verify/ui/LibraryWindows.h"

namespace {

constexpr const char* kCaption = "Please Enter Address for Verification...";
constexpr const char* kPrintQuestion = "Would you like to print CASS summary report(PS FORM 3553)?";
constexpr const char* kSingleInquiry = "N/A - Single Inquiry";
constexpr const char* kTestFileFilter = "All Files (*.*)|*.*";

std::string CancelledText(int changed) {
  if (changed == 0) return "Verification Cancelled.\n\nNo address changes were made.";
  if (changed == 1) return "Verification Cancelled.\n\n1 address change was made.";
  return "Verification Cancelled.\n\n" + std::to_string(changed) + " address changes were made.";
}

}  // namespace

// The job is given a prompt that opens a message box, so notices raised inside VerifyAddress
// appear on screen.
CDlgAddressEntry::CDlgAddressEntry(wxWindow* parent)
    : wxDialog(parent, kId, kCaption),
      CVerifyJob(AmsCalls::Library(), [](const std::string& text) { LibraryWindows::ShowMessage(text, wxOK); }) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(2, 6, 10);
  grid->AddGrowableCol(1);
  // The order here sets both the rows and the tab order, as wxWidgets tabs through controls in the
  // order of their creation.
  const std::pair<const char*, int> edits[] = {
      {"First:", kFirst},          {"MI:", kMiddleInitial},         {"Last:", kLast},
      {"Organization:", kOrganization}, {"Address Line 1:", kAddressLine1}, {"Address Line 2:", kAddressLine2},
      {"City:", kCity},            {"State/Prov:", kState},         {"Zip/Postal Code:", kZip},
      {"Country:", kCountry}};
  for (const auto& [label, id] : edits) AddEdit(this, grid, label, id);
  top->Add(grid, 1, wxEXPAND | wxALL, 10);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, kOptions, "&Options"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, kFile, "F&ile"));
  top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 10);
  SetSizerAndFit(top);
  LibraryWindows::Decorate(*this, kCaption);
  // These handlers do not call Skip, so wxDialog's own closing on OK and Cancel does not run; OnOK
  // and OnCancel must end the dialog themselves.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOptions(); }, kOptions);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnFile(); }, kFile);

  // The summary form of this verifier.
  CPS3553Data& form = PS3553();
  form.Set(CPS3553Data::kCompanyName, "Tovrane");
  form.Set(CPS3553Data::kSoftwareName, "Morlux 1.0");
  form.Set(CPS3553Data::kConfiguration, "MRX");
  form.Set(CPS3553Data::kProcessorName, "Tovrane");
  form.Set(CPS3553Data::kListCount, "1");
  CCertificationRun::FillSummary({}, *this);
}

wxTextCtrl* CDlgAddressEntry::AddEdit(wxWindow* parent, wxSizer* grid, const char* label, int id) {
  grid->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
  auto* edit = new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, wxSize(260, -1));
  grid->Add(edit, 1, wxEXPAND);
  return edit;
}

std::string CDlgAddressEntry::Text(int id) const {
  // The cast gives null both for an id that is not found and for a window that is no text control;
  // either reads as empty text.
  const auto* edit = dynamic_cast<wxTextCtrl*>(FindWindow(id));
  return edit ? edit->GetValue().utf8_string() : std::string();
}

CAddressFields CDlgAddressEntry::GetEnteredAddress() const {
  CAddressFields fields;
  const std::string initial = Text(kMiddleInitial);
  // "Ann", "B" and "Lee" give "Ann B Lee"; without the initial, "Ann Lee". With all three empty a
  // lone space is left, which FillInquiry passes through Trim.
  fields.name = Text(kFirst) + " " + (initial.empty() ? "" : initial + " ") + Text(kLast);
  fields.organisation = Text(kOrganization);
  fields.addressLine1 = Text(kAddressLine1);
  fields.addressLine2 = Text(kAddressLine2);
  fields.city = Text(kCity);
  fields.state = Text(kState);
  return fields;
}

// The pointer is taken by reference so that the caller's copy becomes null too. Destroy is used
// instead of delete because wxWidgets puts off deleting a top-level window until its pending
// events are done.
void CDlgAddressEntry::EndStatus(CDlgProcessStatus*& status) {
  status->Destroy();
  status = nullptr;
}

void CDlgAddressEntry::OnOK() {
  LibraryWindows::UseConfiguredDatabase();
  CPS3553Data& form = PS3553();
  form.Set(CPS3553Data::kDateProcessed, FormatDateProcessed());
  form.Set(CPS3553Data::kListName, kSingleInquiry);
  form.Set(CPS3553Data::kRecordsSubmitted, "1");
  auto* status = new CDlgProcessStatus(this);
  status->Pump();
  // The first pump lets an early click on Cancel arrive, so the inquiry can still be skipped. An
  // inquiry under way is not interrupted; a cancel during it is seen at the second check, and the
  // answer is then not shown.
  if (!status->IsCancelled()) {
    CAddressFields fields = GetEnteredAddress();
    VerifyAddress(fields);
    status->Pump();
    status->Advance();
    CCertificationRun::Counts counts;
    counts.read = 1;
    // GetEnteredAddress leaves ZIP, delivery point and carrier route empty, so a text found here
    // came from the answer. Each test gives 0 or 1, the count for a single record.
    counts.zip4 = counts.zip5 = !fields.zip.empty();
    counts.deliveryPoint = !fields.deliveryPoint.empty();
    counts.carrierRoute = !fields.carrierRoute.empty();
    CCertificationRun::FillSummary(counts, *this);
    if (!status->IsCancelled()) {
      EndStatus(status);
      // Leaving the result window by anything but OK tells the user that nothing was changed; this
      // dialog still ends with wxID_OK.
      if (!ShowInquiryResult(fields)) LibraryWindows::ShowMessage(CancelledText(0), wxOK);
      EndModal(wxID_OK);
      return;
    }
  }
  EndStatus(status);
  OnCancel();
}

void CDlgAddressEntry::OnCancel(int changed) {
  // EndModal may only be called on a dialog shown modally. It does not leave this function, so the
  // notice below is shown in either case.
  if (IsModal()) EndModal(wxID_CANCEL);
  LibraryWindows::ShowMessage(CancelledText(changed), wxOK);
}

void CDlgAddressEntry::OnOptions() {
  CDlgUpdateOptions options(this);
  options.ShowModal();
}

bool CDlgAddressEntry::ShowInquiryResult(const CAddressFields& fields) {
  CDlgInquiryResult result(this, fields);
  return result.ShowModal() == wxID_OK;
}

// Makes the same checks in the same order as VerifyAddress, but tells the user in message boxes,
// as there is no address to carry a message. On success the database stays open for the run that
// follows.
bool CDlgAddressEntry::OpenForRun() {
  if (Ams().getStatus() != kAmsReady) {
    LibraryWindows::ShowMessage(VerifyTexts::kNotReady, wxOK);
    return false;
  }
  if (const int status = Ams().open(); status != kAmsReady) {
    if (const char* text = VerifyTexts::OpenFailure(status)) LibraryWindows::ShowMessage(text, wxOK);
    Ams().close();
    LibraryWindows::ShowMessage(CancelledText(0), wxOK);
    return false;
  }
  PS3553().Set(CPS3553Data::kDatabaseDate, DatabaseDate());
  if (Ams().getDaysToExpire() == -1) {
    LibraryWindows::ShowMessage(VerifyTexts::kExpired, wxOK);
    return false;
  }
  return true;
}

void CDlgAddressEntry::OnFile() {
  LibraryWindows::UseConfiguredDatabase();
  // The dialog is minimised while a file is chosen, and comes back when the choice is cancelled.
  Iconize(true);
  PS3553().Set(CPS3553Data::kDateProcessed, FormatDateProcessed());
  wxFileDialog open(this, "Open", wxString(), wxString(), kTestFileFilter, wxFD_OPEN);
  if (open.ShowModal() != wxID_OK) {
    Iconize(false);
    return;
  }
  const std::string path = open.GetPath().utf8_string();
  if (path.empty()) return;
  PS3553().Set(CPS3553Data::kListName, path);
  if (!OpenForRun()) return;
  auto* status = new CDlgProcessStatus(this);
  status->Pump();
  if (status->IsCancelled()) {
    // OpenForRun has already opened the database, so a cancel before the first record has to end
    // that session here.
    Ams().abort();
    EndStatus(status);
    OnCancel();
    return;
  }
  // The report goes to the current folder, not to the test file's. The file dialog is opened
  // without wxFD_CHANGE_DIR, so picking a file does not change that folder.
  const std::string report = wxFileName(wxFileName::GetCwd(), CCertificationRun::kReportName).GetFullPath().utf8_string();
  // The run uses this dialog as its verification job and the status window as its progress display
  // and source of the cancel flag.
  CCertificationRun run(*this, *status);
  const CCertificationRun::Counts counts = run.Run(path, report, Ams().getDaysToExpire());
  EndStatus(status);
  if (counts.cancelled) {
    // Answers already written to the file stay there, so their number is told: 3 gives "3 address
    // changes were made."
    OnCancel(counts.rewritten);
    return;
  }
  // Reached only by a run that was not cancelled; a cancelled one leaves the form's earlier
  // figures.
  CCertificationRun::FillSummary(counts, *this);
  LibraryWindows::ShowMessage(kPrintQuestion, wxYES_NO);
  EndModal(wxID_OK);
}

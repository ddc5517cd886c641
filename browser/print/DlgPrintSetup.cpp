/*
 * Lists the print server's queues and shows the state, paper and two-sided printing of the chosen
 * one. The constructor asks for the queues once and builds the value controls from two row tables,
 * whose ids later let SetText find each control. A new choice in the list runs ShowChosenQueue,
 * which asks the server again and refills the values. The program's printer changes only in Run,
 * after OK.
 */
#include "browser/print/DlgPrintSetup.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>

#include "browser/print/ProgramPrinter.h"
#include "core/services/HelpIds.h"
#include "platform/cups/CupsQueues.h"
#include "printdefs/ui/DialogHelp.h"

namespace {

// The space between the setup dialog's controls, in pixels.
constexpr int kSetupGap = 6;
constexpr int kValueWidth = 300;

struct Row {
  CDlgPrintSetup::Control control;
  const char* label;
};

const Row kPrinterRows[] = {
    {CDlgPrintSetup::kStatus, "Status:"},
    {CDlgPrintSetup::kType, "Type:"},
    {CDlgPrintSetup::kWhere, "Where:"},
    {CDlgPrintSetup::kComment, "Comment:"},
};
const Row kPropertyRows[] = {
    {CDlgPrintSetup::kSizes, "Paper sizes:"},
    {CDlgPrintSetup::kSources, "Paper sources:"},
    {CDlgPrintSetup::kSides, "Two-sided:"},
};

constexpr char kNoServer[] = "The print server does not answer";
constexpr char kNoAnswer[] = "Not answering";
constexpr char kNotGiven[] = "Not given";
constexpr char kNotOffered[] = "Not offered";

// Puts the state, the reasons and the refusal of jobs into one text: an idle queue with the
// reasons "paper low" that takes no jobs reads "Ready (paper low); not accepting jobs".
std::string StateText(const CupsQueues::QueueStatus& status) {
  std::string text;
  switch (status.state) {
    case CupsQueues::PrinterState::Idle: text = "Ready"; break;
    case CupsQueues::PrinterState::Printing: text = "Printing"; break;
    case CupsQueues::PrinterState::Stopped: text = "Stopped"; break;
    case CupsQueues::PrinterState::Unknown: text = "Unknown"; break;
  }
  if (!status.reasons.empty()) text += " (" + status.reasons + ")";
  if (!status.accepting) text += "; not accepting jobs";
  return text;
}

// The values joined with commas, each as shown by name(); `none` for none.
template <typename Name>
std::string Listed(const std::vector<std::string>& values, const char* none, Name name) {
  std::string text;
  for (const std::string& value : values) {
    const std::string shown = name(value);
    // A value whose name is empty is skipped before a comma is added. So `none` is also the result
    // when there are values but none to show: sides with only "one-sided" give "Not offered".
    if (shown.empty()) continue;
    text += (text.empty() ? "" : ", ") + shown;
  }
  return text.empty() ? none : text;
}

// The two-sided ways of the "sides" values; the one-sided way is no choice.
std::string SideName(const std::string& side) {
  if (side == "two-sided-long-edge") return "Long edge";
  if (side == "two-sided-short-edge") return "Short edge";
  return "";
}

// Lays out label and value pairs in two columns, of which the second takes the spare width. A
// control passed as first gets a row above the table's rows; null leaves that row out.
wxSizer* Rows(wxWindow* parent, const Row* rows, size_t count, wxWindow* first, const char* firstLabel) {
  auto* grid = new wxFlexGridSizer(2, kSetupGap, 2 * kSetupGap);
  grid->AddGrowableCol(1);
  if (first) {
    grid->Add(new wxStaticText(parent, wxID_ANY, firstLabel), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(first, 1, wxEXPAND);
  }
  for (size_t i = 0; i < count; ++i) {
    grid->Add(new wxStaticText(parent, wxID_ANY, rows[i].label));
    // The values are filled in after the dialog has been fitted to its contents, so each gets a
    // fixed width now. A longer text ends in an ellipsis instead of resizing the control.
    grid->Add(new wxStaticText(parent, rows[i].control, wxString(), wxDefaultPosition, wxSize(kValueWidth, -1),
                               wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END),
              1, wxEXPAND);
  }
  return grid;
}

wxSizer* Group(wxWindow* parent, const char* caption, wxSizer* rows) {
  auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, caption);
  box->Add(rows, 1, wxEXPAND | wxALL, kSetupGap);
  return box;
}

}  // namespace

CDlgPrintSetup::CDlgPrintSetup(wxWindow* parent) : wxDialog(parent, kDialogId, "Print Setup") {
  const CupsQueues::QueueList list = CupsQueues::Queues();
  queues_ = list.names;
  name_ = new wxChoice(this, kName);
  // The entries are added in the order of queues_, because GetChosenQueue uses the selection as an
  // index into it; sorting the list alone would choose the wrong queue.
  for (const std::string& queue : queues_) name_->Append(wxString::FromUTF8(queue));
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(Group(this, "Printer", Rows(this, kPrinterRows, std::size(kPrinterRows), name_, "&Name:")), 0,
           wxEXPAND | wxALL, 2 * kSetupGap);
  top->Add(Group(this, "Properties", Rows(this, kPropertyRows, std::size(kPropertyRows), nullptr, nullptr)), 0,
           wxEXPAND | wxLEFT | wxRIGHT, 2 * kSetupGap);
  top->Add(MakeDialogButtons(*this, wxID_HELP, "&Help", kHelpPrintSetup), 0, wxALIGN_RIGHT | wxALL, 2 * kSetupGap);
  SetSizerAndFit(top);
  Centre();

  name_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ShowChosenQueue(); });
  // With no queue to choose, OK is disabled and only the status is filled. It tells a server that
  // answered with an empty list from one that did not answer.
  if (queues_.empty()) {
    FindWindow(wxID_OK)->Disable();
    SetText(kStatus, list.answered ? kNotGiven : kNoServer);
    return;
  }
  // The program's printer when the server has it, else the server's default.
  const std::string& current = ProgramPrinter::Queue().empty() ? list.defaultName : ProgramPrinter::Queue();
  const auto at = std::find(queues_.begin(), queues_.end(), current);
  // The list has at least one entry here, so the first is a valid choice when the wanted queue is
  // not among them.
  name_->SetSelection(at == queues_.end() ? 0 : static_cast<int>(at - queues_.begin()));
  // Setting the selection from code sends no choice event, so the first queue's values have to be
  // asked for here.
  ShowChosenQueue();
}

bool CDlgPrintSetup::Run(wxWindow* parent) {
  CDlgPrintSetup dialog(parent);
  // Any other way out of the dialog leaves the program's printer as it was, and so does an OK
  // without a chosen queue.
  if (dialog.ShowModal() != wxID_OK || dialog.GetChosenQueue().empty()) return false;
  ProgramPrinter::Choose(dialog.GetChosenQueue());
  return true;
}

std::string CDlgPrintSetup::GetChosenQueue() const {
  const int chosen = name_->GetSelection();
  return chosen == wxNOT_FOUND ? std::string() : queues_[static_cast<size_t>(chosen)];
}

wxString CDlgPrintSetup::GetText(Control control) const {
  const wxWindow* window = FindWindow(control);
  return window ? window->GetLabel() : wxString();
}

void CDlgPrintSetup::SetText(Control control, const std::string& text) {
  if (wxWindow* window = FindWindow(control)) window->SetLabel(wxString::FromUTF8(text));
}

void CDlgPrintSetup::ShowChosenQueue() {
  // The questions below hold the window until they are answered or time out; the busy cursor stays
  // until the method returns.
  wxBusyCursor wait;
  const std::string queue = GetChosenQueue();
  const CupsQueues::QueueStatus status = CupsQueues::Status(queue);
  // A queue that did not answer is not asked again for its paper.
  const CupsQueues::PaperOffer paper = status.answered ? CupsQueues::Paper(queue) : CupsQueues::PaperOffer{};
  SetText(kStatus, status.answered ? StateText(status) : kNoAnswer);
  SetText(kType, status.names.driver);
  // The port stands in when the queue has no location.
  SetText(kWhere, status.location.empty() ? status.names.port : status.location);
  SetText(kComment, status.comment);
  const auto same = [](const std::string& value) { return value; };
  // The paper values stay blank when the queue gave no answer about them, so that "Not given" and
  // "Not offered" appear only for a queue that did answer.
  SetText(kSizes, paper.answered ? Listed(paper.sizes, kNotGiven, CupsQueues::MediaName) : "");
  SetText(kSources, paper.answered ? Listed(paper.sources, kNotGiven, same) : "");
  SetText(kSides, paper.answered ? Listed(paper.sides, kNotOffered, SideName) : "");
}

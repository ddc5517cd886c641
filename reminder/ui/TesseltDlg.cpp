/*
 * Runs the reminder dialog from loading to closing. The constructor opens the store, builds the
 * controls and adds a row for each due event. The first paint then queues the messages about file
 * damage or an empty list, so that they appear over a visible dialog. Both buttons end the dialog
 * through EndWithoutStore, which releases the store; Open Address Book does so only after the main
 * program has started.
 */
#include "reminder/ui/TesseltDlg.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "reminder/EventStore.h"
#include "reminder/ReminderStrings.h"
#include "reminder/StoreDamageReport.h"
#include "reminder/ui/EventListBox.h"
#include "reminder/ui/TesseltIds.h"

namespace {

using ReminderStrings::Text;

constexpr int kListHeight = 160;
constexpr int kExplanationWidth = 440;
constexpr int kBorder = 8;

void ShowMessage(wxWindow* parent, const wxString& text) {
  wxMessageBox(text, Text(ReminderStrings::kProgramName), wxOK | wxICON_INFORMATION, parent);
}

}  // namespace

CTesseltDlg::CTesseltDlg(wxWindow* parent, std::unique_ptr<CEventStore> store, StartMainProgram startMainProgram)
    : wxDialog(parent, TesseltIds::kReminderDialog, Text(ReminderStrings::kDialogCaption)),
      store_(std::move(store)),
      startMainProgram_(std::move(startMainProgram)) {
  // loadedEvents_ stays 0 without a store or when it does not open, which later brings up the
  // message for no events.
  if (store_ && store_->Open()) store_->LoadMonths(loadedEvents_);
  CreateControls();
  // Needs list_, which CreateControls has just made.
  ListDueEvents();
  Bind(wxEVT_PAINT, &CTesseltDlg::OnPaint, this);
  Bind(wxEVT_BUTTON, &CTesseltDlg::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &CTesseltDlg::OnCancel, this, wxID_CANCEL);
}

// Defined here, where CEventStore is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
CTesseltDlg::~CTesseltDlg() = default;

void CTesseltDlg::CreateControls() {
  const CEventColumns columns(*this);
  auto* headings = new wxPanel(this, wxID_ANY);
  // Headings and list use the same column layout and the same left border, so each heading stands
  // above its column.
  for (int column = 0; column < CEventColumns::kCount; ++column)
    new wxStaticText(headings, wxID_ANY, CEventColumns::kHeadings[static_cast<size_t>(column)],
                     wxPoint(columns[column].from, 0));
  headings->SetMinSize(wxSize(columns.Width(), headings->GetCharHeight() + 2));
  list_ = new CEventListBox(this, TesseltIds::kEventList, columns, kListHeight);
  list_->SetStore(store_.get());

  auto* picture = new wxStaticBitmap(this, TesseltIds::kReminderPicture,
                                     wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX));
  auto* explanation = new wxStaticText(this, wxID_ANY, Text(ReminderStrings::kDialogExplanation));
  explanation->Wrap(kExplanationWidth);
  auto* bottom = new wxBoxSizer(wxHORIZONTAL);
  bottom->Add(picture, 0, wxRIGHT, kBorder);
  bottom->Add(explanation, 1);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, "&Open Address Book"), 0, wxRIGHT, kBorder);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));

  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(headings, 0, wxLEFT | wxRIGHT | wxTOP, kBorder);
  top->Add(list_, 1, wxEXPAND | wxLEFT | wxRIGHT, kBorder);
  top->Add(bottom, 0, wxEXPAND | wxALL, kBorder);
  top->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, kBorder);
  SetSizerAndFit(top);
}

void CTesseltDlg::ListDueEvents() {
  if (!store_) return;
  // Past events that are not sent have days until 0 and are always listed.
  for (const CKelvorEventReminder& event : store_->Events()) {
    // The range is inclusive: with a range of 7, an event 7 days away is listed and one 8 days
    // away is not.
    if (event.daysUntil > event.range || event.sent) continue;
    list_->AddRow(static_cast<std::int32_t>(event.key));
    ++listedRows_;
  }
}

void CTesseltDlg::OnPaint(wxPaintEvent& event) {
  // This handler makes no paint DC, so the event must go on to the default painting.
  event.Skip();
  if (paintedOnce_) return;
  paintedOnce_ = true;
  // Deferred because a message box runs its own event loop, which must not start inside a paint
  // handler.
  CallAfter(&CTesseltDlg::ShowFirstPaintMessages);
}

void CTesseltDlg::ShowFirstPaintMessages() {
  if (store_) {
    for (const std::string& message : StoreDamageReport::Messages(*store_)) ShowMessage(this, wxString::FromUTF8(message));
  }
  if (loadedEvents_ == 0)
    ShowMessage(this, Text(ReminderStrings::kNoEvents));
  else if (listedRows_ == 0)
    ShowMessage(this, Text(ReminderStrings::kNoEventsDue));
}

void CTesseltDlg::OnOK(wxCommandEvent&) {
  // An empty function counts as a failed start. The dialog then stays open with its store, so the
  // user can try again.
  if (!startMainProgram_ || !startMainProgram_()) {
    wxMessageBox(Text(ReminderStrings::kStartFailed), Text(ReminderStrings::kProgramName), wxOK | wxICON_ERROR, this);
    return;
  }
  EndWithoutStore(wxID_OK);
}

void CTesseltDlg::OnCancel(wxCommandEvent&) { EndWithoutStore(wxID_CANCEL); }

void CTesseltDlg::EndWithoutStore(int result) {
  // The list holds a plain pointer to the store, so it is cleared before the store is deleted; a
  // repaint in between draws empty rows.
  list_->SetStore(nullptr);
  store_.reset();
  EndDialog(result);
}

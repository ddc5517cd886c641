/*
 * Shows a small window while the engine backs up or restores on the UI thread. RunBackup and
 * RunRestore follow the same path: disable the other windows, set the texts and show the dialog,
 * run the engine step, hide again and return its error. During the step the engine calls SetMeter,
 * which moves the bar and lets pending events through.
 */
#include "exchange/backupui/BackupProgressDlg.h"

#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <filesystem>
#include <new>

#include "core/services/WindowText.h"
#include "entry/controls/MeterBar.h"
#include "exchange/backup/BackupSetReader.h"
#include "exchange/backup/BackupSetWriter.h"
#include "exchange/backupui/BackupMessages.h"
#include "resources/StringIds.h"

namespace {

// With a range of 100 the engine's percentage is the meter position without conversion.
constexpr int kMeterRange = 100;
constexpr int kBorder = 10;
constexpr int kMeterWidth = 300;

std::string FileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Runs one engine step; a step that runs out of memory shows so and fails.
template <class Step>
BackupError RunStep(Step step, BackupError failure) {
  // Only running out of memory is caught here; other exceptions pass through. The caller gets the
  // failure code, so its own report still follows this box.
  try {
    return step();
  } catch (const std::bad_alloc&) {
    CBackupMessages::Show(kMsgBackupNoMemory, wxOK | wxICON_STOP);
    return failure;
  }
}

}  // namespace

// The style is a caption alone, without a close box, so the user cannot dismiss the window during
// the work.
CBackupProgressDlg::CBackupProgressDlg(wxWindow* parent)
    : wxDialog(parent, kIdDialog, wxTheApp ? wxTheApp->GetAppDisplayName() : wxString(), wxDefaultPosition,
               wxDefaultSize, wxCAPTION) {
  CreateControls();
}

void CBackupProgressDlg::CreateControls() {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  // The controls are children of the dialog, which deletes them; the member pointers do not own
  // them.
  waitText_ = new wxStaticText(this, kIdWaitText, WindowTableText(kStrBackupWait));
  sizer->Add(waitText_, 0, wxALL, kBorder);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  label_ = new wxStaticText(this, kIdLabel, WindowTableText(kStrBackingUpLabel));
  fileName_ = new wxStaticText(this, kIdFileName, wxString());
  row->Add(label_, 0, wxRIGHT, kBorder);
  row->Add(fileName_, 1);
  sizer->Add(row, 0, wxLEFT | wxRIGHT | wxEXPAND, kBorder);
  meter_ = new MeterBar(this, kIdMeter, wxString(), wxDefaultPosition, wxSize(kMeterWidth, -1), kMeterShowPercent);
  sizer->Add(meter_, 0, wxALL | wxEXPAND, kBorder);
  SetSizerAndFit(sizer);
}

void CBackupProgressDlg::Begin(int waitTextId, int labelId, const std::string& fileName) {
  waitText_->SetLabel(WindowTableText(waitTextId));
  label_->SetLabel(WindowTableText(labelId));
  fileName_->SetLabel(wxString::FromUTF8(fileName));
  meter_->SetRange(kMeterRange);
  meter_->SetPosition(0);
  // The dialog was fitted to its first texts, so the new labels have to be laid out again.
  Layout();
  CentreOnScreen();
  Show();
  Raise();
  // Paints at once, because the step that follows keeps the thread busy and a normal repaint would
  // wait for the event loop.
  Update();
}

BackupError CBackupProgressDlg::RunBackup(CBackupSetWriter& writer, const std::string& bookPath) {
  BackupError error = BackupError::kOk;
  {
    // Lives only for this block: its destructor enables the other windows again before the command
    // reopens the book.
    wxWindowDisabler others(this);
    Begin(kStrBackupWait, kStrBackingUpLabel, FileNameOf(bookPath));
    error = RunStep([&] { return writer.BackupFile(bookPath); }, BackupError::kWriteFailed);
    Hide();
  }
  return error;
}

BackupError CBackupProgressDlg::RunRestore(CBackupSetReader& reader, const std::string& folder) {
  BackupError error = BackupError::kOk;
  {
    wxWindowDisabler others(this);
    // The name comes from the set itself, so the reader must have opened the set before this call.
    Begin(kStrRestoreWait, kStrRestoringLabel, reader.BookName());
    error = RunStep([&] { return reader.RestoreInto(folder); }, BackupError::kWriteFailed);
    Hide();
  }
  return error;
}

void CBackupProgressDlg::SetMeter(int percent) {
  meter_->SetPosition(static_cast<uint32_t>(percent));
  // Passing true makes a call from within another yield return quietly instead of raising an
  // assertion.
  if (wxTheApp) wxTheApp->Yield(true);
}

#pragma once

#include <wx/dialog.h>

#include <string>

#include "exchange/backup/BackupProgress.h"

class CBackupSetReader;
class CBackupSetWriter;
class MeterBar;
class wxStaticText;

// The "Backing Up Data" window shown while a backup or restore runs: a line
// of text, the label and name of the file being worked on, and the meter.
// It has no buttons. While it is up every other window of the program is
// disabled, and each meter step lets the windows repaint, so the program
// stays alive through the long work on the UI thread.
//
// The engine objects are made before the dialog is shown (the file dialogs
// already create the first piece or open the set), so the dialog exists
// from the start, hidden, and is handed to them as their progress.
class CBackupProgressDlg : public wxDialog, public IBackupProgress {
 public:
  // Control ids. wx takes window ids only below 32767, so the texts' ids
  // above it travel less 32768.
  static constexpr int kWxIdOffset = 0x8000;
  static constexpr int kIdDialog = 162;
  static constexpr int kIdWaitText = 40112 - kWxIdOffset;
  static constexpr int kIdLabel = 40113 - kWxIdOffset;
  static constexpr int kIdFileName = 40114 - kWxIdOffset;
  static constexpr int kIdMeter = 1577;

  explicit CBackupProgressDlg(wxWindow* parent);

  // Writes the book at bookPath into the set begun by writer; how it ended
  // (kOk when the set is complete). The command reports it once the books
  // are open again, so that the report stands over the reopened book.
  BackupError RunBackup(CBackupSetWriter& writer, const std::string& bookPath);
  // Restores the set opened by reader into folder; how it ended (kOk when
  // the book is in place), reported by the command as above.
  BackupError RunRestore(CBackupSetReader& reader, const std::string& folder);

  // IBackupProgress
  void SetMeter(int percent) override;

 private:
  void CreateControls();
  // Shows the dialog for one run with these texts and the meter at 0.
  void Begin(int waitTextId, int labelId, const std::string& fileName);

  wxStaticText* waitText_ = nullptr;
  wxStaticText* label_ = nullptr;
  wxStaticText* fileName_ = nullptr;
  MeterBar* meter_ = nullptr;
};

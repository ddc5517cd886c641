/*
 * Runs the settings, toolbar, preview and wizard dialogs and binds the commands that work on one
 * address view. Program-wide values live in options_ and welcomeShow_: dialogs start from them,
 * and RunSettings replaces them only after OK. InstallSettingsCommands serves the main window,
 * while BindViewCommands has to be called for each view, whose handlers look up the book when the
 * command runs.
 */
#include <wx/docview.h>

#include <exception>
#include <iterator>
#include <utility>

#include "app/KelvorApp.h"
#include "browser/KelvorView.h"
#include "browser/KelvorViewImport.h"
#include "comms/verify/DlgVerifyAddresses.h"
#include "core/record/CommandIds.h"
#include "core/services/ABUtility.h"
#include "entry/controls/CCMeasureEdit.h"
#include "entry/settings/DlgAddressPreview.h"
#include "exchange/ui/ExportCommand.h"
#include "exchange/ui/ImportCommand.h"
#include "entry/settings/DlgSettings.h"
#include "entry/settings/DlgToolbars.h"
#include "entry/settings/OptionsWizard.h"
#include "core/document/KelvorDoc.h"
#include "core/store/ABAddressDatabase.h"

// ---- Settings, Toolbars and Address Preview -----------------------------------------

void CKelvorApp::InstallSettingsCommands() {
  // options_ must already hold the stored values here, so that measure fields show the right unit
  // before Settings is ever opened.
  CCMeasureEdit::SetMetricDisplay(options_.metricDisplay);
  frame_->SetCommandHandler(kCmdSettings, [this] { RunSettings(); });
}

void CKelvorApp::RunSettings() {
  CDlgSettings dialog(frame_);
  try {
    // Filling the dialog can throw; the user then gets the failure message and no setting has
    // changed.
    dialog.SetValues(options_, welcomeShow_);
  } catch (const std::exception&) {
    theUtility.MessageBoxFailed();
    return;
  }
  if (dialog.ShowModal() != wxID_OK) return;
  welcomeShow_ = dialog.GetWelcome();
  StoreSettings(options_, dialog.GetOptions());
  // Comes after StoreSettings because it reads the new choice from options_.
  CCMeasureEdit::SetMetricDisplay(options_.metricDisplay);
}

bool CKelvorApp::RunToolbarsDialog(wxWindow* parent, ToolbarValues& values) {
  // values is both input and result: it fills the dialog and is overwritten only after OK, so a
  // false return leaves the caller's copy as it was.
  CDlgToolbars dialog(parent, values);
  if (dialog.ShowModal() != wxID_OK) return false;
  values = dialog.GetValues();
  return true;
}

// The chosen layout goes to the view as its preview command.
void CKelvorApp::RunAddressPreview(CKelvorView& view) {
  const PreviewSample current = PreviewSampleMode::SampleOf(CKelvorView::GetPreviewMode());
  // Finds the row of the sample now shown: if it is in row 2, layout steps from 0 to 2 and the
  // dialog opens on that row. The search stops only at a match, so each sample in use needs a row
  // in kLayouts.
  int layout = 0;
  while (CDlgAddressPreview::kLayouts[layout].sample != current) ++layout;
  CDlgAddressPreview dialog(frame_, layout, options_.lastFirst);
  if (dialog.ShowModal() != wxID_OK) return;
  const PreviewSample chosen = CDlgAddressPreview::kLayouts[dialog.GetLayout()].sample;
  // Sent as a menu event, so the view handles the choice just as if its menu item had been picked.
  wxCommandEvent command(wxEVT_MENU, WxCommandId(PreviewSampleMode::CommandOf(chosen)));
  view.ProcessEvent(command);
}

// After the wizard, whatever its end, a New chosen at start-up goes on to
// Add Address.
void CKelvorApp::RunOptionsWizard(CKelvorView& view) {
  // Null when the view's document is of another class; the wizard then gets no database and no
  // document data.
  auto* book = dynamic_cast<CKelvorDoc*>(view.GetDocument());
  COptionsWizard wizard(frame_.get(), book ? book->GetDatabase() : nullptr, &view, CKelvorView::GetPreviewMode(), options_,
                        welcomeShow_);
  if (book) wizard.SetDocumentData(&book->GetData());
  wizard.Run();
  if (newChosenAtStartup_) PostStartupAdd();
}

void CKelvorApp::BindViewCommands(CKelvorView& view) {
  // The handlers hold the view by reference. They are stored in that same view's command table, so
  // they must not be copied to anything that outlives it.
  view.GetCommands().SetHandler(kCmdAddressPreview, [this, &view] { RunAddressPreview(view); });
  view.GetCommands().SetHandler(kCmdOptionsWizard, [this, &view] { RunOptionsWizard(view); });
  view.GetCommands().SetHandler(kCmdEventReminder, [this, &view] {
    // Both flags are read when the command runs, which lets one handler serve the start-up
    // reminder and the user's own command.
    CReminderPushService::RunEventReminder(frame_.get(), view, options_.reminderAtStartup, startupReminder_);
  });
  view.GetCommands().SetHandler(kCmdExport, [this, &view] {
    // The record ids are collected at the moment of the export, so they match what is listed and
    // selected then.
    if (auto* book = dynamic_cast<CKelvorDoc*>(view.GetDocument()))
      CExportCommand::OnExport(frame_.get(), book->GetData(), view.GetListedRecordIds(), view.GetSelectedRecordIds());
  });
  // Import and Merge Address Books add their addresses to this view's book.
  for (const auto& [command, run] : {std::pair{kCmdImport, &CImportCommand::OnImport},
                                     std::pair{kCmdMergeBooks, &CImportCommand::OnMergeBooks}})
    view.GetCommands().SetHandler(command, [this, &view, run = run] {
      // run is the import method for this command, copied into the handler because the loop
      // variable is gone by then. The target and the command object last for one run only.
      CKelvorViewImport target(view);
      if (auto* book = dynamic_cast<CKelvorDoc*>(view.GetDocument()))
        (CImportCommand(frame_.get(), book->GetData(), options_, target).*run)();
    });
  view.GetCommands().SetHandler(kCmdVerifyAddresses, [this, &view] {
    // An edit still open in the view has to end first; if it cannot, the dialog is not shown.
    if (!view.EndInPlaceEdit()) return;
    CDlgVerifyAddresses dialog(frame_.get(), view);
    dialog.ShowModal();
  });
}

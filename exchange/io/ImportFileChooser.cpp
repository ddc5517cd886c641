/*
 * Passes the request to the installed import windows, working on a copy so that Cancel leaves the
 * caller's path unchanged.
 */
#include "exchange/io/ImportFileChooser.h"

#include "core/services/ABUtility.h"
#include "exchange/io/ImportUi.h"

bool CImportFileChooser::Choose(std::string& path, const std::string& filter) {
  ImportUi* ui = ImportUi::Installed();
  if (!ui) return false;
  std::string chosen = path;
  theUtility.SetHelpId(kHelpFileDialog);
  const bool ok = ui->ChooseFile(chosen, filter);
  theUtility.ClearHelpId();
  if (ok) path = chosen;
  return ok;
}

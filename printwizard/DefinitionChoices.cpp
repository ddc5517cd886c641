/*
 * Keeps a copy in memory of one printout's stored definitions, where an index in definitions_ is
 * also the position in the store. The constructor fills the copy; Delete and RestoreDefaults
 * change the store first and touch the copy only once that has succeeded. Each of them works
 * through a fresh definition object from MakeDefinition. For a kind without a record the copy
 * stays empty, so At refuses every position before the null object could be used.
 */
#include "printwizard/DefinitionChoices.h"

#include <wx/defs.h>

#include "core/services/ABUtility.h"
#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABPrintStoreBatch.h"
#include "printdefs/ABReportKinds.h"
#include "printdefs/ABTemplateCatalog.h"
#include "resources/StringIds.h"

namespace {

// Takes a snapshot of the definition loaded at the moment; the entry does not follow later loads
// into the same object.
StoredDefinition Read(const CABBaseReportDef& definition) {
  return {definition.GetName(),       definition.GetGroupText(),         definition.GetDescription(),
          definition.GetPreviewId(), definition.GetStockFlag() != 0, definition.GetSavedCopyFlag() != 0};
}

// The key of the stored definition at the position. When the store does not
// give it (it cannot be read), the change cannot be written: the user is told
// as for a failed write.
bool StoredKey(const CABBaseReportDef& definition, int position, std::string& key) {
  if (definition.GetKeyAt(position, key)) return true;
  theUtility.MessageBoxId(kStrPutResFailed, wxOK, -1);
  return false;
}

}  // namespace

DefinitionChoices::DefinitionChoices(PrintWizardKind kind) : kind_(kind) {
  const std::unique_ptr<CABBaseReportDef> definition = MakeDefinition(kind);
  if (!definition) return;
  // One object is reloaded for each position and one entry is added each time. Skipping an entry
  // would shift the later ones away from their store positions.
  for (int position = 0; position < definition->GetCount(); ++position) {
    definition->LoadAt(position);
    definitions_.push_back(Read(*definition));
  }
}

std::unique_ptr<CABBaseReportDef> DefinitionChoices::MakeDefinition(PrintWizardKind kind) {
  switch (KindInfo(kind).record) {
    case LastSettingsRecord::Report: return std::make_unique<CABReportClass>();
    case LastSettingsRecord::Spreadsheet: return std::make_unique<CABSpreadSheetClass>();
    case LastSettingsRecord::CallLog: return std::make_unique<CABCLReportClass>();
    case LastSettingsRecord::CardTracker: return std::make_unique<CABCardTrackerClass>();
    case LastSettingsRecord::Envelope: return std::make_unique<CABEnvelopeClass>();
    case LastSettingsRecord::Label: return std::make_unique<CABLabelClass>();
    case LastSettingsRecord::None: break;
  }
  return nullptr;
}

const StoredDefinition* DefinitionChoices::At(int position) const {
  if (position < 0 || position >= static_cast<int>(definitions_.size())) return nullptr;
  return &definitions_[static_cast<size_t>(position)];
}

// Entries go in store order, so the positions held by the tree's items can be passed straight to
// At, Delete and RestoreDefaults. The tree is a separate copy and does not follow later changes.
DefinitionTree DefinitionChoices::Tree() const {
  std::vector<DefinitionEntry> entries;
  for (const StoredDefinition& d : definitions_) entries.push_back({d.name, d.folder});
  return DefinitionTree(entries);
}

bool DefinitionChoices::Delete(int position) {
  if (!At(position)) return false;
  const std::unique_ptr<CABBaseReportDef> definition = MakeDefinition(kind_);
  std::string key;
  // The key itself is not used for deleting; fetching it first checks that the store can give the
  // definition, and tells the user when it cannot.
  if (!StoredKey(*definition, position, key) || !CABTemplateCatalog::DeleteSavedDefinition(*definition, position))
    return false;
  // Closes the gap so that later entries move down one position, as they do in the store.
  definitions_.erase(definitions_.begin() + position);
  return true;
}

bool DefinitionChoices::RestoreDefaults(int position) {
  if (!At(position)) return false;
  const std::unique_ptr<CABBaseReportDef> definition = MakeDefinition(kind_);
  std::string key;
  if (!StoredKey(*definition, position, key)) return false;
  // The definition and its template go back in one batch: both or neither.
  CABPrintStoreBatch batch;
  // Every return between here and Commit leaves the batch uncommitted and the entry in
  // definitions_ untouched.
  if (!batch.Begun()) return false;
  definition->LoadAt(position);
  // These three values are the user's or the store's own and must outlast the revert, so they are
  // saved before it, set again after it and written by Put under the key fetched above.
  const std::string name = definition->GetName();
  const std::string folder = definition->GetGroupText();
  const int32_t stock = definition->GetStockFlag();
  if (!definition->RevertToDefault(position)) return false;
  definition->SetName(name);
  definition->SetGroupText(folder);
  definition->SetStockFlag(stock);
  if (!definition->Put(key)) return false;

  const std::string& templateName = definition->GetTemplateName();
  // The name is read after the revert, so it is the template of the restored definition that is
  // looked up. With an empty name or no match the position is negative, and only the definition is
  // restored.
  const int templatePosition = templateName.empty() ? -1 : CABTemplateCatalog::FindTemplate(templateName);
  if (templatePosition >= 0) {
    CABAddrRecTemp templates;
    templates.LoadAt(templatePosition);
    if (!templates.RevertToDefault(templatePosition)) return false;
  }
  if (!batch.Commit()) return false;
  // Refreshed only after the commit, from the object that still holds the restored values.
  definitions_[static_cast<size_t>(position)] = Read(*definition);
  return true;
}

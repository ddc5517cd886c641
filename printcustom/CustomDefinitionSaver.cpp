/*
 * Writes an edited definition object to the print store, over its stored record or as a new one.
 * Save and SaveAs each open a batch, do their writes through WriteSaved or WriteNew and commit
 * when these succeed. The batch covers the store but not the object in memory, so SaveAs also
 * keeps the fields it changes and puts them back on failure.
 */
#include "printcustom/CustomDefinitionSaver.h"

#include <wx/defs.h>

#include "core/services/ABUtility.h"
#include "core/services/TableText.h"
#include "printcustom/CustomKinds.h"
#include "printdefs/ABBaseReportDef.h"
#include "printdefs/ABPrintStoreBatch.h"
#include "resources/StringIds.h"

namespace {

constexpr char kMyPrefix[] = "My ";

}  // namespace

CustomDefinitionSaver::CustomDefinitionSaver(CustomPrintKind kind, CABBaseReportDef& definition)
    : kind_(kind), definition_(definition) {}

// "Phone" gives "My Phone", "My Phone" stays, and "my Phone" gives "My my Phone".
std::string CustomDefinitionSaver::SaveAsName(const std::string& chosenName) {
  return chosenName.starts_with(kMyPrefix) ? chosenName : kMyPrefix + chosenName;
}

bool CustomDefinitionSaver::Save(int position, int wizardPosition) {
  CABPrintStoreBatch batch;
  // The order matters: nothing is written without a begun batch, and a failed write skips the
  // commit.
  return batch.Begun() && WriteSaved(position, wizardPosition) && batch.Commit();
}

bool CustomDefinitionSaver::WriteSaved(int position, int wizardPosition) {
  // Written before the wizard's record is read: when both positions are the same, the read below
  // gets the new values and does not write older ones back.
  if (!definition_.SaveAt(position)) return false;
  // A second object loads the wizard's record, so definition_ keeps what the sheet stored in it.
  const std::unique_ptr<CABBaseReportDef> chosen = MakeCustomDefinition(kind_);
  std::string key;
  if (chosen->GetKeyAt(wizardPosition, key) && chosen->Get(key)) {
    chosen->SetSavedCopyFlag(0);
    return chosen->SaveAt(wizardPosition);
  }
  // A wizard position without a readable record is no failure; the definition itself is saved.
  return true;
}

int CustomDefinitionSaver::SaveAs(const std::string& name, const std::string& description,
                                  const TemplateCopy& copyTemplate) {
  // Checked before anything is changed, so this return has nothing to give back.
  if (definition_.GetCount() >= CABBaseResource::kMaxRecords) {
    ShowLayoutsFull();
    return -1;
  }
  // Must be taken before WriteNew, which overwrites these fields.
  const Kept kept = Keep();
  {
    // Every write of the new definition goes in one batch: a kill or a
    // failure leaves the whole definition or none of it.
    CABPrintStoreBatch batch;
    const int position = batch.Begun() ? WriteNew(name, description, copyTemplate) : -1;
    if (position >= 0 && batch.Commit()) return position;
  }
  // Nothing was kept: the object as it was, with the lists the store holds.
  GiveBack(kept);
  // Runs after the block above has ended the batch, so the key lists are not read while the
  // abandoned record is still pending.
  definition_.LoadKeyLists();
  return -1;
}

int CustomDefinitionSaver::WriteNew(const std::string& name, const std::string& description,
                                    const TemplateCopy& copyTemplate) {
  const int position = definition_.AddNew();
  if (position < 0) return -1;
  const CustomKindInfo& info = CustomKindOf(kind_);
  std::string key;
  definition_.GetKeyAt(position, key);
  if (info.copiesTemplate) {
    // The copy is made while the definition still names its source template; setting the new name
    // first would lose the source.
    if (copyTemplate(definition_.GetTemplateName(), key) < 0) {
      ShowLayoutsFull();
      return -1;
    }
    definition_.SetTemplateName(key);
  }
  definition_.SetName(name);
  definition_.SetDescription(description);
  definition_.SetGroupText(TableText(kStrSavedReportsGroup));
  definition_.SetPreviewId(info.savedPreviewId);
  definition_.SetStockFlag(0);
  // The default copy is made from the state saved now (and the record is
  // written again with the copy's key and the saved-copy flag 1).
  if (!definition_.SaveAt(position) || !definition_.MakeDefaultCopy(position)) return -1;
  return position;
}

CustomDefinitionSaver::Kept CustomDefinitionSaver::Keep() const {
  // Filled by position, so the order must match the members of Kept. The three numbers at the end
  // could be swapped without a compile error.
  return {definition_.GetName(),         definition_.GetDescription(),  definition_.GetGroupText(),
          definition_.GetTemplateName(), definition_.GetDefaultKey(),   definition_.GetPreviewId(),
          definition_.GetStockFlag(),    definition_.GetSavedCopyFlag()};
}

void CustomDefinitionSaver::GiveBack(const Kept& kept) {
  definition_.SetName(kept.name);
  definition_.SetDescription(kept.description);
  definition_.SetGroupText(kept.groupText);
  definition_.SetTemplateName(kept.templateName);
  // WriteNew does not set the default key or the saved-copy flag itself; they change through
  // MakeDefaultCopy.
  definition_.SetDefaultKey(kept.defaultKey);
  definition_.SetPreviewId(kept.previewId);
  definition_.SetStockFlag(kept.stock);
  definition_.SetSavedCopyFlag(kept.savedCopy);
}

void CustomDefinitionSaver::ShowLayoutsFull() {
  theUtility.MessageBoxId(kMsgLayoutsFull, wxOK | wxICON_EXCLAMATION, kMsgLayoutsFull);
}

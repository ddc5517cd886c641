#include "printcustom/CustomDefinitionSaver.h"

#include <wx/defs.h>

#include "core/services/ABUtility.h"
#include "core/services/TableText.h"
#include "printcustom/CustomKinds.h"
#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABBaseReportDef.h"
#include "printdefs/ABTemplateCatalog.h"
#include "resources/StringIds.h"

namespace {

constexpr char kMyPrefix[] = "My ";

}  // namespace

CustomDefinitionSaver::CustomDefinitionSaver(CustomPrintKind kind, CABBaseReportDef& definition)
    : kind_(kind), definition_(definition) {}

std::string CustomDefinitionSaver::SaveAsName(const std::string& chosenName) {
  return chosenName.starts_with(kMyPrefix) ? chosenName : kMyPrefix + chosenName;
}

bool CustomDefinitionSaver::Save(int position, int wizardPosition) {
  if (!definition_.SaveAt(position)) return false;
  const std::unique_ptr<CABBaseReportDef> chosen = MakeCustomDefinition(kind_);
  std::string key;
  if (chosen->GetKeyAt(wizardPosition, key) && chosen->Get(key)) {
    chosen->SetSavedCopyFlag(0);
    return chosen->SaveAt(wizardPosition);
  }
  return true;
}

int CustomDefinitionSaver::SaveAs(const std::string& name, const std::string& description,
                                  const TemplateCopy& copyTemplate) {
  if (definition_.GetCount() >= CABBaseResource::kMaxRecords) {
    ShowLayoutsFull();
    return -1;
  }
  const Kept kept = Keep();
  const int position = definition_.AddNew();
  if (position < 0) return -1;
  const CustomKindInfo& info = CustomKindOf(kind_);
  std::string key;
  definition_.GetKeyAt(position, key);
  if (info.copiesTemplate) {
    if (copyTemplate(kept.templateName, key) < 0) {
      Withdraw(position, {});
      GiveBack(kept);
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
  if (!definition_.SaveAt(position) || !definition_.MakeDefaultCopy(position)) {
    Withdraw(position, info.copiesTemplate ? key : std::string());
    GiveBack(kept);
    return -1;
  }
  return position;
}

CustomDefinitionSaver::Kept CustomDefinitionSaver::Keep() const {
  return {definition_.GetName(),         definition_.GetDescription(),  definition_.GetGroupText(),
          definition_.GetTemplateName(), definition_.GetDefaultKey(),   definition_.GetPreviewId(),
          definition_.GetStockFlag(),    definition_.GetSavedCopyFlag()};
}

void CustomDefinitionSaver::GiveBack(const Kept& kept) {
  definition_.SetName(kept.name);
  definition_.SetDescription(kept.description);
  definition_.SetGroupText(kept.groupText);
  definition_.SetTemplateName(kept.templateName);
  definition_.SetDefaultKey(kept.defaultKey);
  definition_.SetPreviewId(kept.previewId);
  definition_.SetStockFlag(kept.stock);
  definition_.SetSavedCopyFlag(kept.savedCopy);
}

void CustomDefinitionSaver::Withdraw(int position, const std::string& templateCopy) {
  // Deleting resets the object that deletes, so another object does it; the
  // sheet's object then reads the key lists as they now are.
  MakeCustomDefinition(kind_)->DeleteAt(position);
  if (!templateCopy.empty()) {
    const int copy = CABTemplateCatalog::FindTemplate(templateCopy);
    if (copy >= 0) CABAddrRecTemp().DeleteAt(copy);
  }
  definition_.LoadKeyLists();
}

void CustomDefinitionSaver::ShowLayoutsFull() {
  theUtility.MessageBoxId(kMsgLayoutsFull, wxOK | wxICON_EXCLAMATION, kMsgLayoutsFull);
}

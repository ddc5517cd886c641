/*
 * Searches the saved templates and the definitions of all six kinds, so that a template is deleted
 * only with the last definition naming it. Names are the sole link between the two, hence the full
 * scans. Deletion first settles whether the template is shared, then removes both records in one
 * store batch.
 */
#include "printdefs/ABTemplateCatalog.h"

#include <functional>
#include <memory>

#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABPrintStoreBatch.h"
#include "printdefs/ABReportKinds.h"

namespace {

// One definition object of each kind, made in turn.
const std::function<std::unique_ptr<CABBaseReportDef>()> kKinds[] = {
    [] { return std::make_unique<CABReportClass>(); },      [] { return std::make_unique<CABEnvelopeClass>(); },
    [] { return std::make_unique<CABLabelClass>(); },       [] { return std::make_unique<CABCLReportClass>(); },
    [] { return std::make_unique<CABCardTrackerClass>(); }, [] { return std::make_unique<CABSpreadSheetClass>(); },
};

}  // namespace

int CABTemplateCatalog::FindTemplate(const std::string& name) {
  CABAddrRecTemp templates;
  for (int position = 0; position < templates.GetCount(); ++position)
    if (templates.LoadAt(position) == name) return position;
  return -1;
}

std::string CABTemplateCatalog::FreeDefaultName() {
  // Tries the plain name for n = 0, then " 1" up to " 39".
  for (int n = 0; n < kNumberedNames; ++n) {
    const std::string name = n == 0 ? std::string(kDefaultName) : std::string(kDefaultName) + " " + std::to_string(n);
    if (FindTemplate(name) < 0) return name;
  }
  return {};
}

bool CABTemplateCatalog::IsNamedByDefinition(const std::string& templateName, const std::string& exceptKey) {
  for (const auto& make : kKinds) {
    const std::unique_ptr<CABBaseReportDef> definitions = make();
    for (int position = 0; position < definitions->GetCount(); ++position) {
      std::string key;
      definitions->GetKeyAt(position, key);
      // The definition about to be deleted must not count as a user of its own template.
      if (key == exceptKey) continue;
      definitions->LoadAt(position);
      if (definitions->GetTemplateName() == templateName) return true;
    }
  }
  return false;
}

bool CABTemplateCatalog::DeleteSavedDefinition(CABBaseReportDef& definition, int position) {
  std::string key;
  if (!definition.GetKeyAt(position, key)) return false;
  definition.LoadAt(position);
  const std::string templateName = definition.GetTemplateName();
  // An empty name means there is no template to delete.
  const bool ownTemplate = !templateName.empty() && !IsNamedByDefinition(templateName, key);
  // The definition and its template go in one batch: both or neither.
  CABPrintStoreBatch batch;
  if (!batch.Begun() || !definition.DeleteAt(position)) return false;
  const int templatePosition = ownTemplate ? FindTemplate(templateName) : -1;
  // A template that is not found does not stop the deletion; the definition alone is then
  // committed.
  if ((templatePosition < 0 || CABAddrRecTemp().DeleteAt(templatePosition)) && batch.Commit()) return true;
  // Cancel must come first, so that the key lists are reloaded from the store with the deletions
  // undone.
  batch.Cancel();
  definition.LoadKeyLists();
  return false;
}

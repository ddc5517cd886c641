/*
 * Loads the saved definition at an index and remembers whether that worked, for CheckLoaded to
 * report.
 */
#include "printengine/JobDefinition.h"

#include <string>

#include "core/services/ABUtility.h"

CJobDefinition::CJobDefinition(int definitionIndex, std::unique_ptr<CABBaseReportDef> definition)
    : definition_(std::move(definition)) {
  std::string key;
  // Get runs only when the index yields a key.
  loaded_ = definition_->GetKeyAt(definitionIndex, key) && definition_->Get(key);
}

bool CJobDefinition::CheckLoaded() const {
  if (!loaded_) theUtility.MessageBoxFailed();
  return loaded_;
}

#pragma once

// The saved print definition a printer object prints with: the one at the
// job's definition index in the store of the definition's kind.

#include <memory>

#include "printdefs/ABBaseReportDef.h"

class CJobDefinition {
 public:
  // Loads the definition at the job's definition index into the store
  // object of its kind.
  CJobDefinition(int definitionIndex, std::unique_ptr<CABBaseReportDef> definition);

  // True when the definition was loaded; otherwise "Unable to complete
  // operation." has told the user that nothing prints.
  bool CheckLoaded() const;

  const CABBaseReportDef& operator*() const { return *definition_; }
  const CABBaseReportDef* operator->() const { return definition_.get(); }

 private:
  std::unique_ptr<CABBaseReportDef> definition_;
  bool loaded_ = false;
};

#include "core/services/UserPrompts.h"

#include <wx/defs.h>

int UserPrompts::DefaultAnswer(long style) {
  if (style & wxNO_DEFAULT) return wxNO;
  if (style & wxCANCEL_DEFAULT) return wxCANCEL;
  if (style & wxYES_NO) return wxYES;
  return wxOK;
}

BusyScope::BusyScope() : prompts_(UserPrompts::Installed()) {
  if (prompts_) prompts_->BeginBusy();
}

BusyScope::~BusyScope() {
  if (prompts_) prompts_->EndBusy();
}

#include "core/services/SetAsideNotice.h"

#include <wx/defs.h>

#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "core/services/TableText.h"
#include "platform/durable/DurableFile.h"

bool SetAsideAndTell(const std::string& path, int stringId) {
  const std::string aside = CDurableFile::SetAside(path);
  if (aside.empty()) return false;
  std::string text = TableText(stringId);
  for (const std::string& name : {path, aside}) {
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, Cp1252::FromUtf8(name));
  }
  theUtility.MessageBoxText(text, wxOK | wxICON_EXCLAMATION, -1);
  return true;
}

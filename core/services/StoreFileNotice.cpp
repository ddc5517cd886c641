#include "core/services/StoreFileNotice.h"

#include <wx/defs.h>

#include <set>
#include <vector>

#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/TableText.h"
#include "platform/durable/DurableFile.h"
#include "resources/StringIds.h"

namespace StoreFileNotice {

namespace {

void Tell(const std::string& text) { theUtility.MessageBoxText(text, wxOK | wxICON_EXCLAMATION, kHelpNoContext); }

}  // namespace

std::string Filled(int textId, std::initializer_list<std::string> values) {
  std::vector<std::string> shown;
  for (const std::string& value : values) shown.push_back(Cp1252::FromUtf8(value));
  return StoreFindings::Filled(TableText(textId), shown);
}

void Tell(const std::string& path, const CStoreOpener::Outcome& outcome, const StoreFileTexts& texts) {
  const char* cause = StoreFindings::Cause(outcome.found);
  if (!outcome.keptAs.empty())
    Tell(Filled(texts.setAside, {path, cause, outcome.keptAs}));
  else if (outcome.leftInPlace)
    Tell(Filled(kMsgStoreFileNotMoved, {path, cause}));
  else if (outcome.found == StoreFinding::kNotRead)
    Tell(Filled(kMsgStoreFileNotRead, {path, cause}));
  else if (outcome.open && StoreFindings::IsReadOnly(outcome.found))
    TellReadOnly(path, outcome.found, texts);
}

bool SetAside(const std::string& path, StoreFinding trouble, const StoreFileTexts& texts) {
  const std::string aside = CDurableFile::SetAside(path);
  if (aside.empty()) {
    Tell(Filled(kMsgStoreFileNotMoved, {path, StoreFindings::Cause(trouble)}));
    return false;
  }
  Tell(Filled(texts.setAside, {path, StoreFindings::Cause(trouble), aside}));
  return true;
}

bool SetAsideAndTell(const std::string& path, int textId) {
  const std::string aside = CDurableFile::SetAside(path);
  if (aside.empty()) {
    Tell(Filled(kMsgStoreFileNotMoved, {path, StoreFindings::Cause(StoreFinding::kDamaged)}));
    return false;
  }
  Tell(Filled(textId, {path, aside}));
  return true;
}

void TellReadOnly(const std::string& path, StoreFinding trouble, const StoreFileTexts& texts) {
  static std::set<std::string> told;
  if (told.insert(path).second) TellReadOnlyAgain(path, trouble, texts);
}

void TellReadOnlyAgain(const std::string& path, StoreFinding trouble, const StoreFileTexts& texts) {
  Tell(Filled(texts.readOnly, {path, StoreFindings::Cause(trouble)}));
}

}  // namespace StoreFileNotice

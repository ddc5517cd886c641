#include "core/store/ABAddressDatabase.h"

#include <wx/defs.h>

#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/record/Cp1252.h"
#include "kordex/Kordex32.h"
#include "resources/StringIds.h"

namespace {

constexpr int kHelpFileNotFound = kHelpBookOpenFailed;

void ShowFileNotFound(const std::string& path) {
  std::string text;
  if (!theUtility.LoadText(kMsgFileNotFound, text)) {
    theUtility.MessageBoxFailed();
    return;
  }
  const size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, Cp1252::FromUtf8(path));
  theUtility.MessageBoxText(text, wxOK, kHelpFileNotFound);
}

}  // namespace

bool CABAddressDatabase::CreateFile(const std::string& path) {
  if (!CABDatabase::CreateFile(path)) return false;
  CABUtility::AllGroupsOnCardLists(GetCardListTable());
  return true;
}

bool CABAddressDatabase::OpenFile(const std::string& path, const std::string& password) {
  const bool opening = CanOpenFile();
  if (!CABDatabase::OpenFile(path, password)) {
    if (opening && GetLastResult() == kordex::kNotFound) ShowFileNotFound(path);
    return false;
  }
  if (GetRecordCount() > kMaxBookRecords) {
    theUtility.MessageBoxId(kMsgTooManyToOpen, wxOK, kMsgTooManyToOpen);
    CloseFile();
    return false;
  }
  return true;
}

void CABAddressDatabase::ReportOpenFailure() {
  const int result = GetLastResult();
  if (result != kordex::kDone && result != kordex::kNotFound && result != kordex::kCancelled) ShowLastError();
}

bool CABAddressDatabase::AddRecord() {
  if (GetRecordCount() >= kMaxBookRecords) {
    theUtility.MessageBoxId(kMsgBookFull, wxOK, kMsgBookFull);
    return false;
  }
  return CABDatabase::AddRecord();
}

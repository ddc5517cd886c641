#include "printdefs/ABPrintSettingsImport.h"

#include <wx/defs.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>
#include <utility>

#include "core/services/ABUtility.h"
#include "platform/durable/DurableFile.h"
#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABPrintStore.h"
#include "printdefs/ABRecordLayout.h"
#include "printdefs/ABReportKinds.h"
#include "resources/StringIds.h"

// What one step of a kind's import does.
enum class CABPrintSettingsImport::Step : uint8_t {
  kUser,             // the user's records, which need a default key that maps
  kUserEnvelopes,    // the user's envelopes, with or without a mapped default key
  kUserTemplates,    // the user's templates: no flags, folder or picture
  kStock,            // shipped records the user changed
  kStockEnvelopes,   // envelopes the user changed, by their own key
  kStockTemplates,   // templates the user changed: flags as stored
  kOnceAfterStock,   // one meter step when the kind has records in use
  kFree,             // free keys the old file holds
  kFreeLabels,       // free label keys with a stock number
  kDefaults,         // the user's default copies
  kDefaultEnvelopes, // envelopes' default copies, their own default key kept
  kDefaultTemplates, // templates' default copies
  kSaveLists,        // the kind's key lists
};

struct CABPrintSettingsImport::KindPlan {
  std::function<std::unique_ptr<CABBaseResource>()> make;
  OldKeyTable table;
  int firstUser, lastUser;  // the user's record numbers in the old file
  int picture;              // wizard picture of saved definitions; 0 for templates
  std::vector<std::pair<Step, int>> steps;  // each with its meter ceiling (0: none)
};

namespace {

constexpr int kMeterDone = 100;
constexpr int kSavedReportPicture = 759;
constexpr int kSavedLabelPicture = 760;

const char kImportQuestion[] =
    "Print settings from Kelvor 5.0 have been found. "
    "These settings can be imported into Kelvor 6.0.\n\n"
    "WARNING: In doing this, the new fields included in Kelvor 6.0"
    " will not be automatically included in your printed reports, envelopes, or labels"
    " - you will need to manually add them or reset the reports back to their default settings.\n\n"
    "NOTE: Unless you did extensive customization in your Address Book print settings,"
    " you should not import this data.\n\n"
    "Would you like to import the print settings?";
const char kImportNotice[] =
    "This process will convert the report print settings.  The conversion process may take a few moments.  "
    "Click OK to continue...";

template <class Kind>
std::function<std::unique_ptr<CABBaseResource>()> Make() {
  return [] { return std::make_unique<Kind>(); };
}

std::string ProgramFile(const char* name) {
  char path[kPrintStorePathSize];
  theUtility.GetProgramDir(path, sizeof path);
  CABUtility::StrCatBounded(path, name, sizeof path);
  return path;
}

}  // namespace

CABPrintSettingsImport::~CABPrintSettingsImport() {
  if (oldOpen_) Korctl40::Close(&oldFile_);
}

void CABPrintSettingsImport::Run() {
  const std::string oldPath = ProgramFile(kOldFileName);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(oldPath, ec)) return;
  const std::string movedPath = ProgramFile(kMovedFileName);
  // An older copy that cannot be removed makes the move below fail.
  std::filesystem::remove(movedPath, ec);
  if (!CDurableFile::Rename(oldPath, movedPath)) return;
  ImportPrevious(movedPath);
}

bool CABPrintSettingsImport::ReadOldRecord(const std::string& key, std::vector<uint8_t>& record) {
  if (!oldOpen_) return false;
  char k[kKcTextKeyMax + 1] = {};
  key.copy(k, kKcTextKeyMax);
  // One byte more than the record buffer tells a record that is too long.
  record.assign(kRecordBufferSize + 1, 0);
  const int32_t size = static_cast<int32_t>(record.size());
  if (Korctl40::Read(&oldFile_, kPrintStoreKeyNumber, k, 0, record.data(), size) != kKcOk) return false;
  const int32_t length = oldFile_.length;
  if (length < 0 || static_cast<size_t>(length) > kRecordBufferSize) return false;
  record.resize(static_cast<size_t>(length));
  return true;
}

bool CABPrintSettingsImport::OldHas(const std::string& key) {
  std::vector<uint8_t> record;
  return ReadOldRecord(key, record);
}

void CABPrintSettingsImport::Advance(int ceiling) {
  if (meter_ < ceiling) ++meter_;
  theUtility.StepMeter(meter_);
}

void CABPrintSettingsImport::ImportPrevious(const std::string& oldPath) {
  if (theUtility.MessageBoxText(kImportQuestion, wxYES_NO, -1) != wxYES) return;
  theUtility.MessageBoxText(kImportNotice, wxOK, -1);
  theUtility.SetStatusTextId(CABUtility::kMessagePane, kStrImportingReports);
  meter_ = 1;
  theUtility.StepMeter(meter_);
  theUtility.LoadText(kStrSavedReportsGroup, groupText_);
  oldFile_ = KorctlBlock{};
  oldOpen_ = Korctl40::Open(&oldFile_, oldPath.c_str(), kKcLevel, kKcModeReadOnly, nullptr) == kKcOk;

  using S = Step;
  const KindPlan plans[] = {
      {Make<CABReportClass>(), OldKeyTable::kReports, 25, 98, kSavedReportPicture,
       {{S::kUser, 6}, {S::kSaveLists, 0}, {S::kStock, 3}, {S::kFree, 9}, {S::kDefaults, 15}}},
      {Make<CABSpreadSheetClass>(), OldKeyTable::kSpreadSheets, 20, 98, kSavedReportPicture,
       {{S::kUser, 0}, {S::kStock, 0}, {S::kOnceAfterStock, 18}, {S::kSaveLists, 0}, {S::kFree, 21},
        {S::kDefaults, 24}}},
      {Make<CABCLReportClass>(), OldKeyTable::kCallLog, 6, 98, kSavedReportPicture,
       {{S::kUser, 0}, {S::kStock, 0}, {S::kOnceAfterStock, 27}, {S::kSaveLists, 0}, {S::kFree, 30},
        {S::kDefaults, 33}}},
      {Make<CABCardTrackerClass>(), OldKeyTable::kCardTracker, 9, 98, kSavedReportPicture,
       {{S::kUser, 0}, {S::kStock, 0}, {S::kOnceAfterStock, 39}, {S::kSaveLists, 0}, {S::kFree, 42},
        {S::kDefaults, 48}}},
      {Make<CABEnvelopeClass>(), OldKeyTable::kEnvelopes, 6, 98, kSavedReportPicture,
       {{S::kStockEnvelopes, 51}, {S::kUserEnvelopes, 54}, {S::kSaveLists, 0}, {S::kFree, 57},
        {S::kDefaultEnvelopes, 63}}},
      {Make<CABLabelClass>(), OldKeyTable::kLabels, 35, 99, kSavedLabelPicture,
       {{S::kUser, 66}, {S::kSaveLists, 0}, {S::kStock, 69}, {S::kDefaults, 76}, {S::kFreeLabels, 86}}},
      {Make<CABAddrRecTemp>(), OldKeyTable::kTemplates, 63, 99, 0,
       {{S::kUserTemplates, 91}, {S::kSaveLists, 0}, {S::kDefaultTemplates, 0}, {S::kStockTemplates, 95}}},
  };
  for (const KindPlan& plan : plans) ImportKind(plan);

  if (oldOpen_) Korctl40::Close(&oldFile_);
  oldOpen_ = false;
  meter_ = std::max(meter_, kMeterDone);
  theUtility.StepMeter(kMeterDone);
  theUtility.ClearMessagePane();
}

void CABPrintSettingsImport::ImportKind(const KindPlan& plan) {
  std::unique_ptr<CABBaseResource> record = plan.make();
  record_ = record.get();
  definition_ = dynamic_cast<CABBaseReportDef*>(record_);
  map_.Init(record_, plan.table);
  map_.PlanUserNumbers(plan.firstUser, plan.lastUser, [this](const std::string& key) { return OldHas(key); });
  for (const auto& [step, ceiling] : plan.steps) RunStep(step, ceiling, plan);
  record_->SaveKeyLists();
  record_ = nullptr;
  definition_ = nullptr;
}

void CABPrintSettingsImport::RunStep(Step step, int ceiling, const KindPlan& plan) {
  switch (step) {
    case Step::kUser:
    case Step::kUserEnvelopes:
    case Step::kUserTemplates:
      ImportUser(step, plan, ceiling);
      break;
    case Step::kStock:
    case Step::kStockEnvelopes:
    case Step::kStockTemplates:
      ImportChangedStock(step, ceiling);
      break;
    case Step::kOnceAfterStock:
      if (record_->GetCount() > 0) Advance(ceiling);
      break;
    case Step::kFree:
    case Step::kFreeLabels:
      ImportFreeKeys(step == Step::kFreeLabels, ceiling);
      break;
    case Step::kDefaults:
    case Step::kDefaultEnvelopes:
    case Step::kDefaultTemplates:
      ImportDefaultCopies(step, plan, ceiling);
      break;
    case Step::kSaveLists:
      record_->SaveKeyLists();
      break;
  }
}

bool CABPrintSettingsImport::LoadOld(const std::string& oldKey, const std::string& present) {
  if (!ReadOldRecord(oldKey, old_)) return false;
  record_->Reset();
  if (!present.empty()) record_->Get(present);
  return record_->LoadFromBlob(old_);
}

bool CABPrintSettingsImport::MapDefaultKey(const std::string& oldKey) {
  std::string mapped;
  if (!map_.MapKey(oldKey, mapped, true)) return false;
  record_->SetDefaultKey(mapped);
  return true;
}

void CABPrintSettingsImport::Brand(int picture) {
  if (!definition_) return;
  definition_->SetGroupText(groupText_);
  definition_->SetPreviewId(picture);
}

void CABPrintSettingsImport::ImportUser(Step step, const KindPlan& plan, int ceiling) {
  const bool isTemplate = step == Step::kUserTemplates;
  for (int u = plan.firstUser; u <= plan.lastUser; ++u) {
    if (ceiling) Advance(ceiling);
    std::string key;
    if (!map_.MapKey(map_.MakeKey(u, false), key, false) || !LoadOld(map_.MakeKey(u, false), {})) continue;
    if (!isTemplate) {
      record_->SetStockFlag(0);
      record_->SetSavedCopyFlag(0);
    }
    // A user's definition whose default copy cannot be placed is left out;
    // envelopes and templates come across without it.
    if (!MapDefaultKey(record_->GetDefaultKey()) && step == Step::kUser) continue;
    Brand(plan.picture);
    if (!record_->IsKeyInUse(key) && record_->GetCount() < CABBaseResource::kMaxRecords && record_->Put(key))
      record_->AppendKey(key);
  }
}

void CABPrintSettingsImport::ImportChangedStock(Step step, int ceiling) {
  std::vector<std::string> keys;
  for (int position = 0; position < record_->GetCount(); ++position) {
    std::string key;
    if (record_->GetKeyAt(position, key)) keys.push_back(key);
  }
  for (const std::string& key : keys) {
    if (ceiling) Advance(ceiling);
    std::string oldKey = key;
    // An envelope of the present store whose number the old file gives to
    // another of the user's envelopes keeps its content; that one is moved.
    const bool known = step == Step::kStockEnvelopes ? !map_.IsMoved(key) : map_.MapStockKey(key, oldKey, false);
    if (!known || !LoadOld(oldKey, key)) continue;
    // A template's default copy is the one of its own number; a definition
    // names its default copy itself.
    MapDefaultKey(step == Step::kStockTemplates ? oldKey : record_->GetDefaultKey());
    if (step != Step::kStockTemplates) record_->SetSavedCopyFlag(0);
    record_->Put(key);
  }
}

void CABPrintSettingsImport::ImportFreeKeys(bool stockOnly, int ceiling) {
  const std::vector<std::string> freeKeys = record_->GetFreeKeys();
  for (const std::string& key : freeKeys) {
    std::string oldKey = key;
    if (stockOnly && !map_.MapStockKey(key, oldKey, false)) continue;
    if (ceiling) Advance(ceiling);
    if (LoadOld(oldKey, key)) record_->Put(key);
  }
}

void CABPrintSettingsImport::ImportDefaultCopies(Step step, const KindPlan& plan, int ceiling) {
  for (int u = plan.firstUser; u <= plan.lastUser; ++u) {
    if (ceiling) Advance(ceiling);
    const std::string oldKey = map_.MakeKey(u, true);
    std::string key;
    if (!map_.MapKey(oldKey, key, true) || record_->IsDefaultKeyListed(key) || !LoadOld(oldKey, {})) continue;
    if (step != Step::kDefaultTemplates) {
      record_->SetStockFlag(0);
      record_->SetSavedCopyFlag(0);
      Brand(plan.picture);
    }
    if (step != Step::kDefaultEnvelopes) record_->SetDefaultKey(key);
    if (record_->Put(key)) record_->AppendDefaultKey(key);
  }
}

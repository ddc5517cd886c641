#include "exchange/io/MergeRun.h"

#include <memory>

#include "core/services/ABUtility.h"
#include "core/services/UserPrompts.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/BookEdits.h"
#include "core/store/KelvorDocData.h"
#include "exchange/io/ExchangeMessages.h"
#include "exchange/io/ImportView.h"
#include "exchange/io/Importer.h"
#include "exchange/io/RecordBuffer.h"
#include "resources/StringIds.h"

namespace {

// The walk of the source in the order of the engine's first index.
constexpr int kSourceIndex = 1;

void ShowCount(int stringId, size_t count) {
  CExchangeMessages::Show(stringId, CImporter::kHelpImport, {std::to_string(count)});
}

}  // namespace

bool CMergeRun::Run(const std::string& sourcePath) {
  CABDatabase* db = document_.GetDatabase();
  if (!db) return false;
  CABAddressDatabase source;
  if (!source.StartSession(true)) {
    theUtility.MessageBoxFailed();
    return false;
  }
  // Why a source cannot be opened is shown as opening it as a book shows it.
  if (!source.OpenFile(sourcePath, std::string())) {
    source.ReportOpenFailure();
    return false;
  }
  BusyScope busy;
  theUtility.ClearMessagePane();
  added_.clear();
  incomplete_ = false;
  if (!db->BeginBatch()) {
    source.CloseFile();
    theUtility.MessageBoxFailed();
    return false;
  }
  view_.BeginRows();
  const int leftOut = AddRecords(source);
  source.CloseFile();
  const bool kept = Finish();
  view_.EndRows();
  theUtility.StepMeter(CABUtility::kMeterDone);
  theUtility.ClearMessagePane();
  if (incomplete_) CExchangeMessages::Show(kMsgImportIncomplete, CImporter::kHelpImport);
  if (leftOut > 0) ShowCount(kMsgMergeBookFull, static_cast<size_t>(leftOut));
  ShowCount(kMsgMerged, added_.size());
  view_.UpdateStatus();
  return kept;
}

int CMergeRun::AddRecords(CABDatabase& source) {
  CABDatabase& db = *document_.GetDatabase();
  const std::unique_ptr<AddrRecBuffer> read = NewRecordBuffer();
  const std::unique_ptr<AddrRecBuffer> copy = NewRecordBuffer();
  if (!read || !copy) return 0;
  const GroupNameTable& groups = *source.GetGroupTable();
  int count = db.GetRecordCount();
  int leftOut = 0;
  bool namesMerged = false;
  source.ForEachRecord(kSourceIndex, false, &read->rec, [&](const AddrRec& rec) {
    if (count >= kMaxBookRecords) {
      ++leftOut;
      return true;
    }
    if (!db.BlankRecord()) return false;
    CABUtility::CopyRecordParts(&copy->rec, db.GetCurrent());
    CABDatabase::CopyRecord(&copy->rec, &rec);
    // After the first record the book has every name of the source (or a
    // full table), so the names are merged once.
    if (!namesMerged) document_.MergeGroupNames(groups);
    namesMerged = true;
    document_.RemapGroupBits(groups, &copy->rec);
    if (CBookEdits(db).Add(copy->rec) != EditResult::kDone) {
      incomplete_ = true;
      return true;
    }
    ++count;
    added_.push_back(int32_t{copy->rec.id});
    return true;
  });
  return leftOut;
}

// The addresses merged are kept in one commit; a commit that fails keeps
// none of them and makes the merge incomplete.
bool CMergeRun::Finish() {
  if (document_.GetDatabase()->CommitBatch()) return true;
  incomplete_ = true;
  added_.clear();
  return false;
}

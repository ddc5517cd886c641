#include "exchange/io/ImportRun.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "core/services/ABUtility.h"
#include "core/services/UserPrompts.h"
#include "core/store/ABDatabase.h"
#include "core/store/BookEdits.h"
#include "core/store/KelvorDocData.h"
#include "exchange/io/ExchangeMessages.h"
#include "exchange/io/ImportView.h"
#include "exchange/io/Importer.h"
#include "exchange/io/RecordBuffer.h"
#include "resources/StringIds.h"

namespace {

void ReportIncomplete() { CExchangeMessages::Show(kMsgImportIncomplete, CImporter::kHelpImport); }

// The one record buffer of an import, with its extension.
using ImportBuffer = AddrRecBuffer;

void StoreText(AddrRec& rec, int fieldId, const std::string& text) {
  if (char* bytes = GetFieldBytes(&rec, fieldId)) StoreFieldText(bytes, GetFieldPlace(fieldId).width, text.c_str());
}

// Makes an added record blank again for the next row. A reader writes the
// note (most of the record) as one text and its terminating zero, so only
// that far is the note given back the blank's bytes; the rest of the image
// and the extension are copied whole.
void ResetToBlank(AddrRec& rec, const AddrRec& blank) {
  const size_t noteUsed = std::min(strnlen(rec.note, sizeof rec.note) + 1, sizeof rec.note);
  std::memcpy(static_cast<AddrRecImage*>(&rec), static_cast<const AddrRecImage*>(&blank),
              offsetof(AddrRecImage, note) + noteUsed);
  if (rec.ext && blank.ext) std::memcpy(rec.ext, blank.ext, sizeof(AddrRecExt));
}

}  // namespace

void CImportRun::RunImport(CImporter& reader, const std::string& path) {
  CABDatabase* db = document_.GetDatabase();
  if (!db) return;
  BusyScope busy;
  if (!reader.Init()) return;
  reader.Attach(&document_);
  if (!reader.ConfirmImport(path) || !reader.Open(path)) return;
  theUtility.ClearMessagePane();
  const std::unique_ptr<ImportBuffer> buffer = NewRecordBuffer();
  if (!buffer || !db->BeginBatch()) {
    reader.Close();
    theUtility.ClearMessagePane();
    theUtility.MessageBoxFailed();
    return;
  }
  added_.clear();
  CABUtility::TodayText(today_);
  view_.BeginRows();
  const LoopEnd end = AddRecords(reader, buffer->rec);
  reader.Close();
  Finish(reader, end);
  view_.EndRows();
  if (!view_.ShowsAll(added_)) reader.SetHidden(true);
  theUtility.StepMeter(CABUtility::kMeterDone);
  theUtility.ClearMessagePane();
  reader.ReportResult();
  view_.UpdateStatus();
}

// Every row is read into a copy of the book's blank record, made once for
// the whole import and given back to the buffer after each row.
CImportRun::LoopEnd CImportRun::AddRecords(CImporter& reader, AddrRec& buffer) {
  CABDatabase& db = *document_.GetDatabase();
  const std::unique_ptr<ImportBuffer> blank = NewRecordBuffer();
  if (!blank || !db.BlankRecord()) return LoopEnd::kFailed;
  CABUtility::CopyRecordParts(&blank->rec, db.GetCurrent());
  CABUtility::CopyRecordParts(&buffer, &blank->rec);
  for (;;) {
    if (!reader.ReadRecord(&buffer)) return reader.HasFailed() ? LoopEnd::kFailed : LoopEnd::kEndOfFile;
    CompleteRecord(buffer);
    if (!AddRecord(reader, buffer)) return db.GetRecordCount() >= kMaxBookRecords ? LoopEnd::kBookFull : LoopEnd::kFailed;
    ResetToBlank(buffer, blank->rec);
  }
}

void CImportRun::CompleteRecord(AddrRec& rec) const {
  if (!CABUtility::RecordHasName(&rec)) {
    std::string none;
    theUtility.LoadText(kStrNoOrganization, none);
    StoreText(rec, kFieldOrganization, none);
  }
  if (GetFieldText(&rec, kFieldLastModified).empty()) StoreText(rec, kFieldLastModified, today_);
}

bool CImportRun::AddRecord(CImporter& reader, AddrRec& rec) {
  CABDatabase& db = *document_.GetDatabase();
  const EditResult added = CBookEdits(db).Add(rec);
  if (added == EditResult::kBookFull) CExchangeMessages::Show(kMsgBookFull, kMsgBookFull);
  if (added != EditResult::kDone) return false;
  added_.push_back(int32_t{rec.id});
  reader.SetImportedCount(reader.GetImportedCount() + 1);
  if (!document_.PassesGroupFilter(&rec)) reader.SetHidden(true);
  return true;
}

// The limit and a refused add say that the import is incomplete; a reader
// that stopped on a record not in the format has said why already. The
// addresses added before the end are kept, in one commit; a commit that
// fails keeps none of them.
void CImportRun::Finish(CImporter& reader, LoopEnd end) {
  const bool kept = document_.GetDatabase()->CommitBatch();
  if (!kept || end == LoopEnd::kBookFull || (end == LoopEnd::kFailed && !reader.HasFailed())) ReportIncomplete();
  if (kept) return;
  added_.clear();
  reader.SetImportedCount(0);
  reader.SetHidden(false);
}

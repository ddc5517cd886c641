#include "browser/lists/AddressRowSource.h"

#include <limits>

#include "core/store/ABDatabase.h"
#include "core/store/KelvorDocData.h"
#include "entry/lists/SmartEntryLists.h"

namespace {

constexpr uint16_t kAddressKind = 1;
// The engine's index that Collect walks (by record).
constexpr int kWalkIndex = 0;

}  // namespace

CAddressRowSource::CAddressRowSource(CKelvorDocData& data, bool withMarks)
    : data_(data),
      withMarks_(withMarks),
      marks_(std::make_unique<CardMarksRec>()),
      rec_(std::make_unique<AddrRec>()),
      ext_(std::make_unique<AddrRecExt>()) {
  marks_->id = -1;
  rec_->ext = ext_.get();
}

CAddressRowSource::~CAddressRowSource() = default;

bool CAddressRowSource::RowText(const AddrRec& rec, const CardMarksRec* marks, const SortKeys& keys,
                                std::string& text) {
  text.clear();
  // Room for every key and the longest id, made once.
  text.reserve(keys.size() * kKeyWidth + std::numeric_limits<int32_t>::digits10 + 2);
  for (const int32_t key : keys) {
    if (key == -1) continue;
    if (!data_.GetFieldTextFor(&rec, marks, key, field_, true, false, false)) return false;
    field_.resize(kKeyWidth, ' ');
    text += field_;
  }
  text += std::to_string(rec.id);
  return true;
}

bool CAddressRowSource::IsOverLimit() const {
  CABDatabase* db = data_.GetDatabase();
  return db && db->GetRecordCount() > kMaxBookRecords;
}

CAddressRowSource::Fill CAddressRowSource::Collect(const SortKeys& keys, CSmartEntryLists* smartLists,
                                                   std::vector<AddressRow>& rows) {
  CABDatabase* db = data_.GetDatabase();
  if (!db) return Fill::kDone;
  // The count is the same for every row of one walk: asked once.
  if (IsOverLimit()) return Fill::kTooMany;
  int met = 0;
  Fill fill = Fill::kDone;
  // The whole book is read with one query, from its last record back.
  db->ForEachRecord(kWalkIndex, true, rec_.get(), [&](const AddrRec& rec) {
    if (rec.kind != kAddressKind) return true;
    if (data_.PassesGroupFilter(&rec)) {
      const CardMarksRec* marks = nullptr;
      if (withMarks_) {
        db->LoadCardMarksInto(rec.id, marks_.get());  // blank when the record has none
        marks = marks_.get();
      }
      AddressRow row;
      row.id = rec.id;
      if (!RowText(rec, marks, keys, row.text)) {
        fill = Fill::kNoText;
        return false;
      }
      rows.push_back(std::move(row));
    }
    if (smartLists && met++ < kSmartEntryFeed && smartLists->AddFromLoad(rec) != 0) {
      fill = Fill::kNoMemory;
      return false;
    }
    return true;
  });
  return fill;
}

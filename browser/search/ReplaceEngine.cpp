/*
 * Finds and replaces text in the fields of the book's address records. Init binds the document and
 * makes the record buffer; Run then walks the records through that buffer and lists each record
 * and field that would change. Given a caller's list, Run stops there, and ApplyMatches can later
 * write the entries not marked as skipped; without one, Run calls ApplyMatches itself. Collecting
 * and writing both go through ReplaceInField, so they follow the same limits and date check.
 */
#include "browser/search/ReplaceEngine.h"

#include <cstring>
#include <map>
#include <new>
#include <vector>

#include "browser/search/FieldKindTable.h"
#include "browser/search/PhoneParts.h"
#include "browser/search/ReplaceMatchList.h"
#include "core/record/FieldTable.h"
#include "core/record/TextCompare.h"
#include "core/services/ABUtility.h"
#include "core/store/ABDatabase.h"
#include "core/store/BookEdits.h"
#include "core/store/KelvorDocData.h"

namespace {

// A record image holds an address when its kind word is this.
constexpr uint16_t kAddressKind = 1;
// Records are walked in the order of this index.
constexpr int kWalkIndex = 0;
// The event dates have no width of their own; they take a birthday's.
constexpr int kEventDateWidthField = kFieldChild1Birthday;

bool IsEventDate(int fieldId) { return fieldId == kFieldEvent1Date || fieldId == kFieldEvent2Date; }

}  // namespace

CReplaceEngine::CReplaceEngine() = default;
CReplaceEngine::~CReplaceEngine() = default;

bool CReplaceEngine::Init(CKelvorDocData& document) {
  document_ = &document;
  db_ = document.GetDatabase();
  if (!db_) return false;
  try {
    if (!rec_) {
      rec_ = std::make_unique<AddrRec>();
      ext_ = std::make_unique<AddrRecExt>();
      rec_->ext = ext_.get();
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// ---- One field ------------------------------------------------------------------------------

std::optional<CReplaceEngine::Span> CReplaceEngine::SearchedSpan(const std::string& text, int32_t code) {
  // Codes other than the two phone parts search the whole text. For "(312) 555-0142" the area
  // code's span starts at 1 and the prefix's at 6, each 3 long.
  if (code != FieldKindTable::kAreaCode && code != FieldKindTable::kPhonePrefix) return Span{0, text.size()};
  const std::optional<size_t> start =
      code == FieldKindTable::kAreaCode ? PhoneParts::AreaCode(text) : PhoneParts::Prefix(text);
  if (!start || text.size() - *start < PhoneParts::kPartLength) return std::nullopt;
  return Span{*start, PhoneParts::kPartLength};
}

size_t CReplaceEngine::FindFrom(const std::string& text, const std::string& find, size_t from) const {
  if (request_.matchCase) return text.find(find, from);
  // Adding on the left instead of subtracting on the right keeps the unsigned sizes from wrapping
  // when find is longer than text.
  for (size_t at = from; at + find.size() <= text.size(); ++at) {
    size_t n = 0;
    while (n < find.size() && FoldCase1252(static_cast<unsigned char>(text[at + n])) ==
                                  FoldCase1252(static_cast<unsigned char>(find[n])))
      ++n;
    if (n == find.size()) return at;
  }
  return std::string::npos;
}

// Every occurrence, left to right, going on after each inserted
// replacement; the replacement is cut to the room left from its match and
// the whole text to the room.
int CReplaceEngine::ReplaceAll(std::string& text, const std::string& find, const std::string& replacement,
                               size_t room) const {
  int count = 0;
  for (size_t at = FindFrom(text, find, 0); at != std::string::npos; at = FindFrom(text, find, at)) {
    // With room 3, replacing "1" in "312" by "4567" inserts "45" at offset 1, giving "3452", which
    // is then cut to "345".
    const std::string inserted = replacement.substr(0, room > at ? room - at : 0);
    text.replace(at, find.size(), inserted);
    if (text.size() > room) text.resize(room);
    // Going on behind the inserted text keeps a replacement that contains the search text, such as
    // "a" by "aa", from matching itself.
    at += inserted.size();
    ++count;
  }
  return count;
}

// For a phone part only its three characters are searched, so a longer search text cannot match
// there.
bool CReplaceEngine::Contains(const std::string& text, int32_t code, const std::string& find) const {
  const std::optional<Span> span = SearchedSpan(text, code);
  return span && FindFrom(text.substr(span->start, span->length), find, 0) != std::string::npos;
}

size_t CReplaceEngine::Room(int fieldId) {
  const int width = CABUtility::GetFieldMaxLength(IsEventDate(fieldId) ? kEventDateWidthField : fieldId);
  // A maximum length of 20 leaves room for 19 characters. The test keeps a width of 0 or less from
  // turning into a huge unsigned size.
  return width > 1 ? static_cast<size_t>(width - 1) : 0;
}

// An emptied date is no date at all, which a date field may be.
bool CReplaceEngine::IsValidDateText(int fieldId, const std::string& text) {
  if (CABUtility::GetFieldValueType(fieldId) != kValueDate || text.empty()) return true;
  uint8_t day = 0, month = 0;
  int16_t year = 0;
  return theUtility.ParseDate(text.c_str(), day, month, year, false);
}

// Works on copies and assigns text only at the end, so a return of 0 means that text is unchanged.
// Replacing "312" by "7735" as area code in "(312) 555-0142" gives "(773) 555-0142" and returns 1,
// since a phone part keeps at most 3 characters.
int CReplaceEngine::ReplaceInField(std::string& text, int fieldId, int32_t code, const std::string& find,
                                   const std::string& replacement) const {
  // An empty search text matches at every position, and the loop in ReplaceAll would not end.
  if (find.empty()) return 0;
  const std::optional<Span> span = SearchedSpan(text, code);
  if (!span) return 0;
  std::string part = text.substr(span->start, span->length);
  const bool phonePart = code == FieldKindTable::kAreaCode || code == FieldKindTable::kPhonePrefix;
  const int count = ReplaceAll(part, find, replacement, phonePart ? PhoneParts::kPartLength : Room(fieldId));
  if (count == 0) return 0;
  std::string result = text.substr(0, span->start) + part + text.substr(span->start + span->length);
  if (result.size() > Room(fieldId)) result.resize(Room(fieldId));
  // One check covers the field's finished text: if it is no longer a date, all its replacements
  // are dropped and count as none.
  if (!IsValidDateText(fieldId, result)) return 0;
  text = std::move(result);
  return count;
}

// ---- The record buffer --------------------------------------------------------------------------

std::string CReplaceEngine::FieldText(int fieldId) const { return rec_ ? TextOf(*rec_, fieldId) : std::string(); }

// Reads from the record passed in, so it serves both the engine's own buffer and the records
// handed out during the rewrite.
std::string CReplaceEngine::TextOf(const AddrRec& rec, int fieldId) const {
  if (fieldId == kFieldNote) return std::string(::GetFieldText(&rec, kFieldNote));
  std::string text;
  document_->GetFieldTextFor(&rec, nullptr, fieldId, text, false, false, false);
  return text;
}

// Shows what the loaded record's field would become; without a match, or when the date check
// refuses the result, this is the current text.
std::string CReplaceEngine::ReplacedText(int fieldId) const {
  std::string text = FieldText(fieldId);
  ReplaceInField(text, fieldId, FieldKindTable::At(request_.replaceKind).code, request_.findText,
                 request_.replacement);
  return text;
}

bool CReplaceEngine::LoadRecord(int32_t id) { return rec_ && db_->LoadRecordInto(id, rec_.get()); }

// The note is written whole; every other field through the database's
// field store.
void CReplaceEngine::StoreFieldText(AddrRec& rec, int fieldId, const std::string& text) {
  if (fieldId == kFieldNote)
    ::StoreFieldText(rec.note, sizeof rec.note, text.c_str());
  else
    CABDatabase::SetFieldIn(fieldId, text.c_str(), &rec);
}

// ---- The pass ------------------------------------------------------------------------------------

bool CReplaceEngine::Qualifies(const AddrRec& rec) {
  // Without a search text there is no condition, and the record goes on to the replacement test.
  if (request_.searchText.empty()) return true;
  const int32_t code = FieldKindTable::At(request_.searchKind).code;
  std::string text;
  for (int fieldId = 0; fieldId < kFieldCount; ++fieldId) {
    if (!FieldKindTable::ReachesField(code, fieldId)) continue;
    document_->GetFieldTextFor(&rec, nullptr, fieldId, text, false, false, false);
    // One matching field is enough. The kind searched here is chosen apart from the kind replaced
    // in.
    if (Contains(text, code, request_.searchText)) return true;
  }
  return false;
}

int CReplaceEngine::CollectRecord(const AddrRec& rec, CReplaceMatchList& matches) {
  if (rec.kind != kAddressKind || (request_.onlyShown && !document_->PassesGroupFilter(&rec)) || !Qualifies(rec))
    return 0;
  const int32_t code = FieldKindTable::At(request_.replaceKind).code;
  int total = 0;
  for (int fieldId = 0; fieldId < kFieldCount; ++fieldId) {
    if (!FieldKindTable::ReachesField(code, fieldId)) continue;
    // FieldText reads the engine's buffer, not rec, so this relies on rec being the record that
    // the walk has just loaded into that buffer.
    std::string text = FieldText(fieldId);
    // The changed copy is thrown away; only the count decides whether the field is listed, so a
    // field whose result is refused does not appear.
    const int count = ReplaceInField(text, fieldId, code, request_.findText, request_.replacement);
    if (count == 0) continue;
    total += count;
    matches.Add(rec.id, static_cast<uint16_t>(fieldId));
  }
  return total;
}

// Returns the number of replacements, found or written, or kOutOfMemory or kPassFailed. A caller's
// list is cleared even when an empty search text ends the run at once.
int CReplaceEngine::Run(CReplaceMatchList* matches) {
  if (matches) matches->Clear();
  if (request_.findText.empty()) return 0;
  if (!rec_) return kOutOfMemory;
  try {
    CReplaceMatchList found;
    CReplaceMatchList& list = matches ? *matches : found;
    int total = 0;
    // The walk finishes before anything is written, so rewriting records cannot disturb the index
    // order being followed.
    const bool walked = db_->ForEachRecord(kWalkIndex, false, rec_.get(), [&](const AddrRec& rec) {
      total += CollectRecord(rec, list);
      return true;
    });
    if (!walked) return kPassFailed;
    // A caller's list means a count without writing; otherwise the result is what ApplyMatches
    // really replaced.
    return matches || total == 0 ? total : ApplyMatches(list);
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  }
}

// The records are rewritten through the book's record edits, as one batch.
int CReplaceEngine::ApplyMatches(const CReplaceMatchList& matches) {
  // The list holds only record and field ids; the new texts are worked out again from the request,
  // which must therefore still be the one the list was made with.
  if (!rec_) return kPassFailed;
  std::vector<int32_t> ids;
  std::map<int32_t, std::vector<int>> fields;
  for (size_t index = 0; index < matches.Count(); ++index) {
    int32_t id = 0;
    uint16_t fieldId = 0;
    if (matches.IsSkipped(index) || !matches.Get(index, id, fieldId)) continue;
    std::vector<int>& listed = fields[id];
    // A record's id is noted with its first field only. Entries for records 7, 7 and 9 give the
    // ids 7 and 9, with two fields under 7, so record 7 is handed over for rewriting once.
    if (listed.empty()) ids.push_back(id);
    listed.push_back(fieldId);
  }
  int total = 0;
  const EditResult written = CBookEdits(*db_).UpdateEach(ids, [&](AddrRec& rec) {
    const int32_t id = rec.id;  // a copy: the packed field is not aligned
    // The lookup finds an entry for each id in the batch, because ids and fields were filled
    // together above.
    const int count = ApplyTo(rec, fields.at(id));
    total += count;
    return count > 0;
  });
  // A failed batch reports kPassFailed, and the count gathered so far is dropped.
  return written == EditResult::kDone ? total : kPassFailed;
}

// Replaces in the listed fields of the record; the number of replacements.
int CReplaceEngine::ApplyTo(AddrRec& rec, const std::vector<int>& fieldIds) const {
  const int32_t code = FieldKindTable::At(request_.replaceKind).code;
  int total = 0;
  for (const int fieldId : fieldIds) {
    // The text is read afresh from the record being edited, so a field that no longer matches
    // counts 0 and is not stored.
    std::string text = TextOf(rec, fieldId);
    const int count = ReplaceInField(text, fieldId, code, request_.findText, request_.replacement);
    if (count == 0) continue;
    total += count;
    StoreFieldText(rec, fieldId, text);
  }
  return total;
}

#include "core/store/BookEdits.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/record/CardMark.h"
#include "core/services/ABUtility.h"
#include "core/store/ABBookWalk.h"
#include "core/store/ABClipboardDatabase.h"
#include "core/store/ABUndoDatabase.h"
#include "core/store/BookEditNotice.h"
#include "core/store/EditBatch.h"
#include "kordex/Kordex32.h"

namespace {

// A record without a card-marks side record, and a blank marks buffer.
constexpr int32_t kNoSideRecord = -1;

// Runs edit in one transaction of book: committed when it is done, else
// dropped.
EditResult Transact(CABDatabase& book, const std::function<EditResult()>& edit) {
  CEditBatch batch(book);
  if (!batch.IsOpen()) return EditResult::kFailed;
  const EditResult result = edit();
  if (result != EditResult::kDone) return result;
  return batch.Commit() ? EditResult::kDone : EditResult::kFailed;
}

// Runs edit in one transaction of book and, when undo is given, one of the
// new undo, built apart. Once the edit changed the book (changed), the new
// undo takes its undo book's place and the undo books the edit ends are
// spent, all in the book's transaction: the edit commits with its undo, or
// neither is on disk.
EditResult TransactKeeping(CABDatabase& book, CABUndoDatabase* undo, const std::vector<const CABUndoDatabase*>& ended,
                           const bool& changed, const std::function<EditResult()>& edit) {
  CEditBatch batch(book);
  std::optional<CEditBatch> kept;
  if (undo) kept.emplace(*undo);
  if (!batch.IsOpen() || (kept && !kept->IsOpen())) return EditResult::kFailed;
  if (const EditResult result = edit(); result != EditResult::kDone) return result;
  if (kept && !kept->Commit()) return EditResult::kFailed;
  if (changed) {
    if (undo && !undo->JoinTo(book)) return EditResult::kFailed;
    for (const CABUndoDatabase* earlier : ended)
      if (!earlier->SpendIn(book)) return EditResult::kFailed;
  }
  return batch.Commit() ? EditResult::kDone : EditResult::kFailed;
}

// Whether the book's undo book of that kind has anything to give back
// (undo is left closed).
bool HasUsableUndo(CABUndoDatabase& undo, const std::string& bookPath, CABUndoDatabase::Kind kind) {
  if (!undo.Begin(bookPath, kind)) return false;
  const bool usable = undo.Inspect().state == CABUndoDatabase::Found::State::kUsable;
  if (undo.IsOpen()) undo.CloseFile();
  return usable;
}

// Whether an edit of many records may keep what it wrote.
bool Keeps(EditResult result) { return result == EditResult::kDone || result == EditResult::kBookFull; }

// In the undo book of a change, the reserved word of each copy holds the
// changed address's id; this bit marks the copy as the change left it.
constexpr uint32_t kAfterChange = 0x80000000u;

}  // namespace

struct CBookEdits::Image {
  AddrRecBuffer address;
  CardMarksRec marks{};
};

void CBookEdits::BlankAddress(AddrRec& rec, CardMarksRec* marks) {
  CABUtility::ClearRecord(&rec);
  rec.kind = kAddressRecordKind;
  rec.cardMarksId = kNoSideRecord;
  if (!marks) return;
  *marks = CardMarksRec{};
  marks->id = kNoSideRecord;
  std::memset(marks->marks, CardMark::kNone, sizeof marks->marks);
}

bool CBookEdits::ReadImage(CABDatabase& from, int32_t id, Image& image) {
  BlankAddress(image.address.rec, &image.marks);
  if (!from.LoadRecordInto(id, &image.address.rec)) return false;
  return image.address.rec.cardMarksId == kNoSideRecord || from.LoadCardMarksInto(id, &image.marks);
}

// A buffer cleared to zeros counts as blank as well.
bool CBookEdits::HasMarks(const CardMarksRec& marks) {
  return std::any_of(std::begin(marks.marks), std::end(marks.marks),
                     [](char c) { return c != CardMark::kNone && c != '\0'; });
}

EditResult CBookEdits::Failure(const CABDatabase& book) {
  return book.GetLastResult() == kordex::kNotFound ? EditResult::kNotFound : EditResult::kFailed;
}

EditResult CBookEdits::AddTo(CABDatabase& book, AddrRec& rec, const CardMarksRec* marks) {
  if (book.GetRecordCount() >= kMaxBookRecords) return EditResult::kBookFull;
  rec.kind = kAddressRecordKind;
  if (!book.AddRecordFrom(&rec)) return EditResult::kFailed;
  if (!marks || !HasMarks(*marks)) return EditResult::kDone;
  CardMarksRec side = *marks;
  return book.InsertCardMarksFor(&rec, &side) ? EditResult::kDone : EditResult::kFailed;
}

EditResult CBookEdits::Add(AddrRec& rec, const CardMarksRec* marks) {
  const EditResult result = Transact(book_, [&] { return AddTo(book_, rec, marks); });
  return CBookEditNotice::Announced(book_, result, {BookEdit::Kind::kAdded, {int32_t{rec.id}}, nullptr, &rec});
}

EditResult CBookEdits::Update(AddrRec& rec, const CardMarksRec* marks) {
  const EditResult result = Transact(book_, [&] { return Rewrite(rec, marks); });
  return CBookEditNotice::Announced(book_, result, {BookEdit::Kind::kChanged, {int32_t{rec.id}}, nullptr, &rec});
}

EditResult CBookEdits::Change(AddrRec& rec, const CardMarksRec* marks, const Merge& merge) {
  const auto before = std::make_unique<Image>();
  const auto after = std::make_unique<Image>();
  const int32_t id = rec.id;
  bool changed = false;
  const EditResult result = KeepingUndo(CABUndoDatabase::Kind::kChange, [&](CABUndoDatabase* undo, const UndoEnds& ended) {
    return TransactKeeping(book_, undo, ended, changed, [&] {
      if (!ReadImage(book_, id, *before)) return Failure(book_);
      if (merge) merge(before->address.rec, rec);
      // An address whose every field ends as it was, but for the date of
      // its last change, is no change: nothing is written and no undo is
      // recorded.
      TakeStoredImage(*before, rec, marks, *after);
      std::memcpy(after->address.ext.lastModified, before->address.ext.lastModified,
                  sizeof after->address.ext.lastModified);
      if (SameAddress(*after, *before)) return EditResult::kDone;
      if (const EditResult written = Rewrite(rec, marks); written != EditResult::kDone) return written;
      changed = true;
      if (!undo) return EditResult::kDone;
      // The address as the change left it is what was written: the book
      // gives the image back byte for byte.
      TakeStoredImage(*before, rec, marks, *after);
      before->address.rec.reservedWord = static_cast<uint32_t>(id);
      after->address.rec.reservedWord = static_cast<uint32_t>(id) | kAfterChange;
      for (Image* image : {before.get(), after.get()})
        if (AddTo(*undo, image->address.rec, &image->marks) != EditResult::kDone) return EditResult::kFailed;
      return EditResult::kDone;
    });
  });
  // An address that ends as it was is announced all the same: what follows
  // the book's addresses is brought in step with the address the user
  // confirmed.
  return CBookEditNotice::Announced(book_, result,
                                    {BookEdit::Kind::kChanged, {id}, changed ? &before->address.rec : nullptr, &rec});
}

// The image the book holds once rec (with marks, else the stored ones) is
// written over stored: a buffer without an extension leaves the stored one.
void CBookEdits::TakeStoredImage(const Image& stored, const AddrRec& rec, const CardMarksRec* marks, Image& image) {
  CABDatabase::CopyRecord(&image.address.rec, &stored.address.rec);
  CABDatabase::CopyRecord(&image.address.rec, &rec);
  image.address.rec.kind = kAddressRecordKind;
  image.address.rec.extSlot = 0;
  image.marks = marks ? *marks : stored.marks;
}

// The ids, side record and reserved word are each book's own: candidate
// takes stored's before the two are compared.
bool CBookEdits::SameAddress(Image& candidate, const Image& stored) {
  AddrRec& rec = candidate.address.rec;
  rec.id = stored.address.rec.id;
  rec.cardMarksId = stored.address.rec.cardMarksId;
  rec.reservedWord = stored.address.rec.reservedWord;
  const AddrRecImage& left = rec;
  const AddrRecImage& right = stored.address.rec;
  return std::memcmp(&left, &right, sizeof left) == 0 &&
         std::memcmp(&candidate.address.ext, &stored.address.ext, sizeof(AddrRecExt)) == 0 &&
         std::memcmp(candidate.marks.marks, stored.marks.marks, sizeof candidate.marks.marks) == 0;
}

EditResult CBookEdits::UpdateEach(const std::vector<int32_t>& ids, const std::function<bool(AddrRec&)>& change) {
  const auto buffer = std::make_unique<AddrRecBuffer>();
  std::vector<int32_t> changed;
  const EditResult written = Transact(book_, [&] {
    for (const int32_t id : ids) {
      if (!book_.LoadRecordInto(id, &buffer->rec)) return Failure(book_);
      if (!change(buffer->rec)) continue;
      if (const EditResult result = Rewrite(buffer->rec, nullptr); result != EditResult::kDone) return result;
      changed.push_back(id);
    }
    return EditResult::kDone;
  });
  return CBookEditNotice::Announced(book_, written, {BookEdit::Kind::kChanged, changed});
}

EditResult CBookEdits::Rewrite(AddrRec& rec, const CardMarksRec* marks) {
  rec.kind = kAddressRecordKind;
  if (marks) {
    if (const EditResult result = StoreMarks(rec, *marks); result != EditResult::kDone) return result;
  }
  return book_.UpdateRecordFrom(&rec) ? EditResult::kDone : Failure(book_);
}

// The address's side record takes the marks when they differ from its own;
// an address without one gets one for its first marks.
EditResult CBookEdits::StoreMarks(AddrRec& rec, const CardMarksRec& marks) {
  CardMarksRec side{};
  if (book_.LoadCardMarksInto(rec.id, &side)) {
    if (std::memcmp(side.marks, marks.marks, sizeof side.marks) == 0) return EditResult::kDone;
    std::memcpy(side.marks, marks.marks, sizeof side.marks);
    return book_.UpdateCardMarksFrom(&side) ? EditResult::kDone : EditResult::kFailed;
  }
  if (book_.GetLastResult() != kordex::kNotFound) return EditResult::kFailed;
  rec.cardMarksId = kNoSideRecord;
  if (!HasMarks(marks)) return EditResult::kDone;
  side = marks;
  return book_.InsertCardMarksFor(&rec, &side) ? EditResult::kDone : Failure(book_);
}

// ---- Card marks ---------------------------------------------------------------------

EditResult CBookEdits::ChangeMarks(const std::vector<int32_t>& ids, const std::function<bool(CardMarksRec&)>& change) {
  const auto buffer = std::make_unique<AddrRecBuffer>();
  std::vector<int32_t> changed;
  const EditResult written = Transact(book_, [&] {
    for (const int32_t id : ids) {
      CardMarksRec marks{};
      const bool has = book_.LoadCardMarksInto(id, &marks);  // blank when there are none
      if (!has && book_.GetLastResult() != kordex::kNotFound) return EditResult::kFailed;
      if (!change(marks)) continue;
      if (has) {
        if (!book_.UpdateCardMarksFrom(&marks)) return EditResult::kFailed;
      } else if (!book_.LoadRecordInto(id, &buffer->rec) || !book_.InsertCardMarksFor(&buffer->rec, &marks)) {
        return Failure(book_);
      }
      changed.push_back(id);
    }
    return EditResult::kDone;
  });
  return CBookEditNotice::Announced(book_, written, {BookEdit::Kind::kMarked, changed});
}

EditResult CBookEdits::ClearCardList(int list) {
  std::vector<int32_t> changed;
  const EditResult written = Transact(book_, [&] {
    if (!book_.WriteCardLists()) return EditResult::kFailed;
    for (CABBookWalk walk(book_, kordex::kIndexById, CABBookWalk::Direction::kForward); walk.IsOnRecord(); walk.Step()) {
      const AddrRec& rec = walk.Record();
      if (rec.kind != kAddressRecordKind || rec.cardMarksId == kNoSideRecord) continue;
      CardMarksRec marks{};
      if (!book_.LoadCardMarksInto(rec.id, &marks)) return EditResult::kFailed;
      std::memset(marks.marks + CardMarkIndex(list, kFirstCardYear), CardMark::kNone, kCardYearCount);
      if (!book_.UpdateCardMarksFrom(&marks)) return EditResult::kFailed;
      changed.push_back(int32_t{rec.id});
    }
    return EditResult::kDone;
  });
  return CBookEditNotice::Announced(book_, written, {BookEdit::Kind::kMarked, changed});
}

// ---- Groups ------------------------------------------------------------------------

EditResult CBookEdits::DeleteGroup(const std::string& name) {
  const int slot = book_.FindGroup(name);
  GroupNameTable* groups = book_.GetGroupTable();
  if (slot < 0 || !groups) return EditResult::kNotFound;
  const auto kept = std::make_unique<GroupNameTable>(*groups);
  std::memset(groups->names[slot], 0, sizeof groups->names[slot]);
  const EditResult result = Transact(book_, [&] { return ClearGroup(slot); });
  // Refused, the group stays as the book holds it: named, with its members.
  if (result != EditResult::kDone) *groups = *kept;
  return result;
}

// A record that kept the bit would join the next group made in the slot, so
// every record is cleared or the batch is dropped.
EditResult CBookEdits::ClearGroup(int slot) {
  if (!book_.WriteGroups()) return EditResult::kFailed;
  const auto buffer = std::make_unique<AddrRecBuffer>();
  for (CABBookWalk walk(book_, kordex::kIndexById, CABBookWalk::Direction::kForward); walk.IsOnRecord(); walk.Step()) {
    if (!IsInGroup(&walk.Record(), slot)) continue;
    CABDatabase::CopyRecord(&buffer->rec, &walk.Record());
    SetGroupBit(&buffer->rec, slot, false);
    if (!book_.UpdateRecordFrom(&buffer->rec)) return EditResult::kFailed;
  }
  const int last = book_.GetLastResult();
  return last == kordex::kEndOfIndex || last == kordex::kNotFound ? EditResult::kDone : EditResult::kFailed;
}

// ---- Delete and Undo ---------------------------------------------------------------

EditResult CBookEdits::KeepingUndo(CABUndoDatabase::Kind kind,
                                   const std::function<EditResult(CABUndoDatabase*, const UndoEnds&)>& edit) {
  const std::string path = book_.GetPath();
  CABUndoDatabase undo;
  const bool keeps = undo.Begin(path, kind) && undo.OpenOrCreate();
  // A deletion ends the undo of a change; without a new undo (no room for
  // it) the earlier one of its kind ends as well: Undo never gives back an
  // edit older than the last.
  CABUndoDatabase change, own;
  UndoEnds ended;
  if (kind == CABUndoDatabase::Kind::kDeletion && HasUsableUndo(change, path, CABUndoDatabase::Kind::kChange))
    ended.push_back(&change);
  if (!keeps && HasUsableUndo(own, path, kind)) ended.push_back(&own);
  const EditResult result = edit(keeps ? &undo : nullptr, ended);
  if (keeps) undo.Discard();
  return result;
}

EditOutcome CBookEdits::Delete(const std::vector<int32_t>& ids) {
  EditOutcome outcome;
  if (ids.empty()) return outcome;
  outcome.result = KeepingUndo(CABUndoDatabase::Kind::kDeletion, [&](CABUndoDatabase* undo, const UndoEnds& ended) {
    return DeleteInto(ids, undo, ended, outcome.ids);
  });
  if (outcome.result != EditResult::kDone) outcome.ids.clear();
  return CBookEditNotice::Announced(book_, outcome, BookEdit::Kind::kDeleted);
}

// The copies go into the new undo as the addresses leave the book.
EditResult CBookEdits::DeleteInto(const std::vector<int32_t>& ids, CABUndoDatabase* undo, const UndoEnds& ended,
                                  std::vector<int32_t>& deleted) {
  const auto buffer = std::make_unique<AddrRecBuffer>();
  AddrRec& rec = buffer->rec;
  bool changed = false;
  return TransactKeeping(book_, undo, ended, changed, [&] {
    for (const int32_t id : ids) {
      if (!book_.LoadRecordInto(id, &rec)) {
        if (book_.GetLastResult() == kordex::kNotFound) continue;
        return EditResult::kFailed;
      }
      CardMarksRec marks{};
      if (rec.cardMarksId != kNoSideRecord && !book_.LoadCardMarksInto(id, &marks)) return EditResult::kFailed;
      if (!book_.DeleteRecordFrom(&rec)) return EditResult::kFailed;
      if (undo && AddTo(*undo, rec, &marks) != EditResult::kDone) return EditResult::kFailed;
      deleted.push_back(id);
    }
    changed = !deleted.empty();
    return EditResult::kDone;
  });
}

// The newer undo goes first, by the marks its commit left. An undo book of a
// change that cannot be used is named at once (it may hide the deletion);
// the deletion's when Undo reaches it. Either way the other one goes on in
// the same Undo.
EditOutcome CBookEdits::Undo() {
  using State = CABUndoDatabase::Found::State;
  const std::string path = book_.GetPath();
  CABUndoDatabase change, deletion;
  if (!change.Begin(path, CABUndoDatabase::Kind::kChange) || !deletion.Begin(path, CABUndoDatabase::Kind::kDeletion))
    return EditOutcome{EditResult::kFailed, {}};
  // Nothing to take back, unless an undo book was named.
  EditOutcome outcome{EditResult::kFailed, {}};
  const CABUndoDatabase::Found changed = change.Inspect();
  if (changed.state == State::kTrouble) outcome.result = EditResult::kDone;
  if (changed.state == State::kUsable && changed.sequence > deletion.Sequence()) {
    if (std::optional<EditOutcome> undone = UndoChange(change))
      return CBookEditNotice::Announced(book_, *undone, BookEdit::Kind::kChanged);
    outcome.result = EditResult::kDone;
  }
  if (change.IsOpen()) change.CloseFile();  // the newer deletion goes first
  const CABUndoDatabase::Found deleted = deletion.Inspect();
  if (deleted.state == State::kTrouble) outcome.result = EditResult::kDone;
  if (deleted.state == State::kUsable) outcome.result = Restore(deletion, outcome.ids);
  return CBookEditNotice::Announced(book_, outcome, BookEdit::Kind::kRestored);
}

// Nothing when the undo book gives way to the other one: it could not be
// read, or its change never reached the book.
std::optional<EditOutcome> CBookEdits::UndoChange(CABUndoDatabase& undo) {
  EditOutcome outcome{EditResult::kFailed, {}};
  const auto before = std::make_unique<Image>();
  const auto after = std::make_unique<Image>();
  if (!ReadChange(undo, *before, *after)) {
    undo.Refuse();
    return std::nullopt;
  }
  undo.CloseFile();
  const auto id = static_cast<int32_t>(before->address.rec.reservedWord);
  bool neverMade = false;
  EditResult putBack = EditResult::kFailed;
  // Put back, or no longer to be put back: the undo book has done its part,
  // in the same commit.
  const EditResult committed = Transact(book_, [&] {
    putBack = PutBack(*before, *after, neverMade);
    if (putBack == EditResult::kFailed) return EditResult::kFailed;
    return undo.SpendIn(book_) ? EditResult::kDone : EditResult::kFailed;
  });
  outcome.result = committed == EditResult::kDone ? putBack : EditResult::kFailed;
  if (outcome.result == EditResult::kDone) {
    outcome.ids.push_back(id);
    outcome.putBack = true;
  }
  if (neverMade && committed == EditResult::kDone) return std::nullopt;
  return outcome;
}

// The two copies of the undo book of a change, by their marks.
bool CBookEdits::ReadChange(CABWorkDatabase& undo, Image& before, Image& after) {
  std::vector<std::pair<int32_t, uint32_t>> copies;
  for (bool more = undo.FirstAddress(); more; more = undo.NextAddress()) {
    // Copied out first: the packed record's fields may lie at any address.
    const int32_t id = undo.GetCurrent()->id;
    const uint32_t mark = undo.GetCurrent()->reservedWord;
    copies.emplace_back(id, mark);
  }
  if (!undo.WalkEnded() || copies.size() != 2) return false;
  for (const auto& [id, mark] : copies)
    if (!ReadImage(undo, id, (mark & kAfterChange) != 0 ? after : before)) return false;
  return (before.address.rec.reservedWord | kAfterChange) == after.address.rec.reservedWord;
}

// The address goes back as it was only while the book holds it as the
// change left it: Undo never takes back a later edit with it. When the book
// holds it as it was, the change never reached the book (a crash came
// between the undo book and the book's commit): neverMade, and nothing to do.
EditResult CBookEdits::PutBack(Image& before, Image& after, bool& neverMade) {
  const auto current = std::make_unique<Image>();
  const auto id = static_cast<int32_t>(before.address.rec.reservedWord);
  if (!ReadImage(book_, id, *current)) return Failure(book_);
  neverMade = SameAddress(before, *current);
  if (neverMade) return EditResult::kNotFound;
  if (!SameAddress(after, *current)) return EditResult::kNotFound;
  return Rewrite(before.address.rec, &before.marks);
}

// Each address leaves the undo book in the commit that gives it back, so
// that none comes back twice; the undo book is spent once it is empty.
EditResult CBookEdits::Restore(CABUndoDatabase& undo, std::vector<int32_t>& restored) {
  CEditBatch batch(book_);
  if (!batch.IsOpen()) return EditResult::kFailed;
  std::vector<int32_t> taken;
  const EditResult result = AddEach(
      undo,
      [&undo, &taken](AddrRec& rec, CardMarksRec& marks) {
        const int32_t kept = undo.GetCurrent()->id;
        taken.push_back(kept);
        return rec.cardMarksId == kNoSideRecord || undo.LoadCardMarksInto(kept, &marks);
      },
      restored);
  undo.CloseFile();
  if (!Keeps(result) || !undo.TakeIn(book_, taken) || !batch.Commit()) {
    restored.clear();
    return EditResult::kFailed;
  }
  return result;
}

EditResult CBookEdits::AddEach(CABWorkDatabase& from, const std::function<bool(AddrRec&, CardMarksRec&)>& take,
                               std::vector<int32_t>& added) {
  const auto buffer = std::make_unique<AddrRecBuffer>();
  AddrRec& rec = buffer->rec;
  for (bool more = from.FirstAddress(); more; more = from.NextAddress()) {
    if (book_.GetRecordCount() >= kMaxBookRecords) return EditResult::kBookFull;
    CABDatabase::CopyRecord(&rec, from.GetCurrent());
    CardMarksRec marks{};
    if (!take(rec, marks)) return EditResult::kFailed;
    if (const EditResult result = AddTo(book_, rec, &marks); result != EditResult::kDone) return result;
    added.push_back(int32_t{rec.id});  // a copy: the packed field is not aligned
  }
  return from.WalkEnded() ? EditResult::kDone : EditResult::kFailed;
}

// ---- The transfer book ---------------------------------------------------------------

EditResult CBookEdits::Copy(const std::vector<int32_t>& ids, CABClipboardDatabase& transfer) {
  transfer.DeleteTransferFile();
  if (!transfer.OpenOrCreate()) return EditResult::kFailed;
  bool allThere = true;
  const auto buffer = std::make_unique<AddrRecBuffer>();
  const EditResult result = Transact(transfer, [&] {
    for (const int32_t id : ids) {
      if (!book_.LoadRecordInto(id, &buffer->rec)) {
        if (book_.GetLastResult() != kordex::kNotFound) return EditResult::kFailed;
        allThere = false;
        continue;
      }
      if (AddTo(transfer, buffer->rec, nullptr) != EditResult::kDone) return EditResult::kFailed;
    }
    return EditResult::kDone;
  });
  transfer.CloseFile();
  return result == EditResult::kDone && !allThere ? EditResult::kNotFound : result;
}

EditOutcome CBookEdits::Paste(CABClipboardDatabase& transfer) {
  EditOutcome outcome;
  CEditBatch batch(book_);
  if (batch.IsOpen()) {
    outcome.result = AddEach(
        transfer,
        [](AddrRec& rec, CardMarksRec&) {
          for (int group = 0; group < kGroupCount; ++group) SetGroupBit(&rec, group, false);
          return true;
        },
        outcome.ids);
    if (Keeps(outcome.result) && batch.Commit())
      return CBookEditNotice::Announced(book_, outcome, BookEdit::Kind::kAdded);
  }
  return EditOutcome{EditResult::kFailed, {}};
}

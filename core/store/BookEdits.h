#pragma once

// The record edits of one address book, below the windows: adding and
// rewriting an address with its card marks, deleting addresses into the
// book's undo book, giving them back (Undo), and copying addresses to and
// pasting them from the clipboard's transfer book.
//
// Every edit works on record buffers, never on the database's current
// record (which any reader may move). Every edit is one transaction of the
// book; an edit of many records is one batch, on disk all of it or, when
// one of its writes fails, none of it. Only the book's limit of addresses
// ends a batch early and keeps what fitted. Inside a batch that the caller
// holds open (an import) an edit joins that batch; the caller then commits
// it, or drops it after a failed edit. Every result has to be looked at.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/record/AddrRec.h"
#include "core/store/ABUndoDatabase.h"

class CABClipboardDatabase;
class CABDatabase;
class CABWorkDatabase;

// How an edit ended.
enum class [[nodiscard]] EditResult {
  kDone,      // every record written
  kBookFull,  // the book holds the most addresses it can: what came before stays, nothing more was added
  kNotFound,  // a record to change is no longer in the book; nothing was written
  kFailed,    // a write failed or a book could not be opened; nothing was written
};

// How an edit of many records ended, and the records it changed in the book
// (the addresses it added, or those it deleted), in order; none after
// kFailed.
struct [[nodiscard]] EditOutcome {
  EditResult result = EditResult::kDone;
  std::vector<int32_t> ids;
  // Undo: the id is an address put back as it was before a change, not
  // addresses given back after a deletion.
  bool putBack = false;
};

class CBookEdits {
 public:
  explicit CBookEdits(CABDatabase& book) : book_(book) {}

  // The buffers of a new address, blank as the engine blanks a record: an
  // address (kind 1) with no id and no card marks; the marks, when given,
  // blank too ('0' for every mark, no side record).
  static void BlankAddress(AddrRec& rec, CardMarksRec* marks = nullptr);
  // Whether any card list has a mark in marks.
  static bool HasMarks(const CardMarksRec& marks);

  // Adds rec as a new address, and its card marks (when any is set) as its
  // side record. The buffer takes the ids the book gave.
  EditResult Add(AddrRec& rec, const CardMarksRec* marks = nullptr);
  // Rewrites the address of rec's id, and, when marks are given, its card
  // marks (a side record is made for the first marks).
  EditResult Update(AddrRec& rec, const CardMarksRec* marks = nullptr);
  // Lays a caller's changes on the address as the book holds it (stored):
  // rec becomes the address to store.
  using Merge = std::function<void(const AddrRec& stored, AddrRec& rec)>;
  // Update, and a new undo book of the book keeps the address with its card
  // marks as it was and as the change left it, so that Undo can put it
  // back (when its drive has no room, the change goes without). An address
  // whose fields and marks end as they were (its date aside) is no change:
  // nothing is written and the undo books stay as they are. The address is
  // read once, in the change's transaction; merge, when given, makes rec
  // from it there, so that what another pane stored meanwhile stays.
  EditResult Change(AddrRec& rec, const CardMarksRec* marks = nullptr, const Merge& merge = {});
  // Reads each address of ids into a buffer, lets change alter it (it says
  // whether it did) and rewrites those that changed, as one batch.
  EditResult UpdateEach(const std::vector<int32_t>& ids, const std::function<bool(AddrRec&)>& change);

  // Reads the card marks of each address of ids (blank for one without),
  // lets change alter them (it says whether it did) and stores those that
  // changed, as one batch; an address's first marks make its side record.
  EditResult ChangeMarks(const std::vector<int32_t>& ids, const std::function<bool(CardMarksRec&)>& change);
  // Writes the book's card lists and clears card list `list` (0-9) in the
  // marks of every address, as one batch; the addresses whose marks it
  // cleared are announced as marked.
  EditResult ClearCardList(int list);

  // Deletes the group of that name (matched with its letter case): its slot
  // is emptied and every record leaves it, as one batch. kNotFound when the
  // book has no such group; when the book refuses, the group stays whole.
  EditResult DeleteGroup(const std::string& name);

  // Deletes the addresses of ids; the book's undo book of a deletion keeps
  // them whole, with their card marks, committed with the deletion (when its
  // drive has no room, they go without, and the earlier undo books end).
  // Ids no longer in the book are passed over.
  EditOutcome Delete(const std::vector<int32_t>& ids);
  // Takes back the newest undoable edit, by the marks its commit left in
  // the undo books. The undo book of a change puts the address back as it
  // was, while the book holds it as the change left it (kNotFound when it
  // was changed again or is gone since); the undo book of a deletion gives
  // back its addresses. Either is spent in the commit that gives it back, so
  // nothing comes back twice. An undo book that cannot be used is named to
  // the user with its cause (and set aside when it can be moved) and the
  // other one goes on; kFailed when there was nothing to take back.
  EditOutcome Undo();

  // The addresses of ids into a new transfer book (its session begun), as
  // one batch; kNotFound when an address was gone (the others are copied).
  EditResult Copy(const std::vector<int32_t>& ids, CABClipboardDatabase& transfer);
  // Adds every address of the open transfer book, in no group.
  EditOutcome Paste(CABClipboardDatabase& transfer);

 private:
  // An address with its card marks (blank when it has none).
  struct Image;

  // Adds rec (with its marks) to book as a new address.
  static EditResult AddTo(CABDatabase& book, AddrRec& rec, const CardMarksRec* marks);
  // The result of a write that failed: kNotFound when the record was gone.
  static EditResult Failure(const CABDatabase& book);
  EditResult Rewrite(AddrRec& rec, const CardMarksRec* marks);
  // The undo books an edit ends, spent in its commit.
  using UndoEnds = std::vector<const CABUndoDatabase*>;
  // Runs edit with a new undo of that kind (null when none could be made)
  // and the undo books it ends: a deletion ends the undo of a change, and an
  // edit without a new undo the earlier one of its kind.
  EditResult KeepingUndo(CABUndoDatabase::Kind kind,
                         const std::function<EditResult(CABUndoDatabase*, const UndoEnds&)>& edit);
  static bool ReadImage(CABDatabase& from, int32_t id, Image& image);
  static void TakeStoredImage(const Image& stored, const AddrRec& rec, const CardMarksRec* marks, Image& image);
  // Whether candidate, given stored's ids, holds what stored holds.
  static bool SameAddress(Image& candidate, const Image& stored);
  static bool ReadChange(CABWorkDatabase& undo, Image& before, Image& after);
  // Nothing when the undo book of the change gives way to the other one.
  std::optional<EditOutcome> UndoChange(CABUndoDatabase& undo);
  EditResult PutBack(Image& before, Image& after, bool& neverMade);
  EditResult StoreMarks(AddrRec& rec, const CardMarksRec& marks);
  EditResult ClearGroup(int slot);
  EditResult DeleteInto(const std::vector<int32_t>& ids, CABUndoDatabase* undo, const UndoEnds& ended,
                        std::vector<int32_t>& deleted);
  EditResult Restore(CABUndoDatabase& undo, std::vector<int32_t>& restored);
  // Adds the addresses of the work book, each as change leaves it, until
  // they end or the book is full; the work book's part is written in
  // taken's batch, the book's in the caller's.
  EditResult AddEach(CABWorkDatabase& from, const std::function<bool(AddrRec&, CardMarksRec&)>& take,
                     std::vector<int32_t>& added);

  CABDatabase& book_;
};

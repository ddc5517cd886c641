#pragma once

// The database object of one address book: the program's one gateway to the
// address-book engine. An object holds one engine session, at most one open
// book, the session's current record and, when asked for at session start,
// the book's group names, card lists and one card-marks buffer.
//
// Operations that need an open book return false (0) at once unless the
// session has started and a book is open. Those that call the engine keep its
// result as the last result unless said otherwise; GetErrorText turns it into
// text.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/services/ABInstanceCount.h"
#include "core/record/AddrRec.h"

class CABBookWalk;
namespace kordex {
struct UndoJoin;
}

class CABDatabase {
 public:
  // The id of a current record that holds no record of the book (the record
  // was deleted, or must be read again).
  static constexpr int32_t kStaleRecordId = -1;

  // The object's life cycle; each arrow is the one operation that takes it:
  //
  //   kNoSession --StartSession--> kSession --CreateFile / OpenFile--> kOpen
  //                                   ^                                  |
  //                                   +------------ CloseFile -----------+
  //
  // A session starts once per object; a closed book lets another be opened
  // in the same session. Destruction ends the object in any stage.
  enum class Stage { kNoSession, kSession, kOpen };

  CABDatabase();
  // Ends the engine when this is the last counted instance, else this
  // object's engine session, and frees the buffers. An open book is not closed here; owners call CloseFile first.
  virtual ~CABDatabase();
  CABDatabase(const CABDatabase&) = delete;
  CABDatabase& operator=(const CABDatabase&) = delete;

  // ---- Field storage and record copies ------------------------------------
  // Stores text into field fieldId of rec (or of rec's extension), cut to the
  // field's width minus 1. The event dates 56 and 57 take the text as a date
  // in the user's short-date order. Fields without a place of their own, the
  // note and the last-change date are not stored this way.
  static void SetFieldIn(int fieldId, const char* text, AddrRec* rec);
  // SetFieldIn on the current record.
  void SetField(int fieldId, const char* text);
  // Copies the whole record but keeps target's extension pointer; copies the
  // extension when both records have one. Nothing happens when either is null.
  static void CopyRecord(AddrRec* target, const AddrRec* source);
  static void CopyCardMarks(CardMarksRec* target, const CardMarksRec* source);

  // ---- Engine operations --------------------------------------------------
  // True when this is the only live database or keyed-file object.
  virtual bool IsFirstInstance() const;
  virtual bool IsLastInstance() const;
  // Starts the engine session once; withTables also allocates the group
  // table, the card-list table and the own card-marks buffer.
  virtual bool StartSession(bool withTables);
  // Creates the book at path and opens it (false for an existing file).
  virtual bool CreateFile(const std::string& path);
  // Opens the book; an empty password lets the engine ask for one when the
  // book is protected.
  virtual bool OpenFile(const std::string& path, const std::string& password);
  // Opens the book only when that takes no question: a protected book is
  // refused (kWrongPassword) and nothing is shown, so that a worker thread
  // may open a book while no other thread uses this object.
  bool OpenFileUnprompted(const std::string& path);
  virtual bool CloseFile();

  // Records: the current one, or the caller's (the ...In and ...From forms).
  virtual bool BlankRecord();
  virtual bool UpdateRecord();
  virtual bool AddRecord();
  virtual bool DeleteRecord();
  virtual bool GotoRecord(int32_t id);
  // Walks in index order; First and Last remember the index for Next and Prev.
  virtual bool FirstIn(int index, AddrRec* rec);
  virtual bool First(int index);
  virtual bool LastIn(int index, AddrRec* rec);
  virtual bool Last(int index);
  virtual bool NextIn(AddrRec* rec);
  virtual bool Next();
  virtual bool PrevIn(AddrRec* rec);
  virtual bool Prev();

  // Reads every record of the index (backward: from its last) into rec, one
  // after another, with one query, calling visit for each until it gives
  // false. visit may read card marks (LoadCardMarksInto) but must not write
  // to the book or to rec (each record is read over the one before), or move
  // the walk. False when the book could not be read.
  bool ForEachRecord(int index, bool backward, AddrRec* rec, const std::function<bool(const AddrRec&)>& visit);

  // A batch: one user action that writes many records (import, merge, paste,
  // undo) writes them as one transaction, on disk at CommitBatch, all or
  // none. CancelBatch, and closing the book, drop the batch's writes.
  bool BeginBatch();
  bool CommitBatch();
  bool CancelBatch();
  bool InBatch() const { return m_batchCount >= 0; }
  // In the open batch, writes to an undo book of the book (CABUndoDatabase),
  // committed or dropped together with the batch.
  bool JoinUndo(const kordex::UndoJoin& join);

  // A run of reads (CABReadScope): from BeginRead to its EndRead they share
  // one read transaction of the book instead of locking the file each;
  // writes in between are on disk when they return, as always.
  bool BeginRead();
  bool EndRead();
  // The book commits through a write-ahead log from now on: one sync per
  // commit instead of several, each commit still on disk when it returns.
  // For a file only this program opens (the call log): the book's file alone
  // is not the whole book while it is open.
  bool UseWriteAheadLog();

  // The remembered record: id 0 goes back to it, another id goes there and
  // becomes the remembered one.
  virtual bool GotoRemembered(int32_t id);
  virtual void SetRemembered(int32_t id);
  virtual int32_t GetRemembered() const;

  // Groups: names in the group table, membership bits in the records.
  virtual bool WriteGroups();
  virtual bool AddGroup(const std::string& name);
  // Clears the name and the group's bit in every record that has it.
  virtual bool DeleteGroup(const std::string& name);
  virtual bool RenameGroup(const std::string& oldName, const std::string& newName);
  // -1 before the names have been read.
  virtual int GetGroupCount() const;
  virtual int GetRecordCount();
  // Both on rec, or on the current record when rec is null; they give the
  // engine's raw result (IsGroupMember: 1 = member).
  virtual int SetGroupMember(int group, bool on, AddrRec* rec = nullptr);
  virtual int IsGroupMember(int group, AddrRec* rec = nullptr);

  virtual bool GetFileName(char* buffer, size_t size) const;
  // The last result as text; an empty text when size is below 200.
  virtual bool GetErrorText(char* buffer, size_t size);
  // The last result as text (empty when the engine has none).
  std::string LastErrorText();
  virtual int GetLastResult() const;
  // How many times a record was read by its id (into the current record or
  // a caller's buffer) since the object was made: what one user action
  // costs the book is counted by it.
  std::int64_t GetRecordReads() const { return m_recordReads; }
  // Whether the last call found the book locked by another program (after
  // waiting for it in vain).
  bool IsBusy() const;
  // Shows the last result as text in a message box (the general failure
  // message when the engine has no text for it).
  void ShowLastError();
  // The file-dialog filter; needs no session.
  virtual bool GetFileFilter(char* buffer, size_t size);

  // Card lists and the own card-marks buffer.
  virtual bool WriteCardLists();
  virtual int ClearCardListMarks(int list);
  virtual bool ReadCardLists();
  virtual bool LoadCardLists();
  virtual bool UpdateCardMarks();
  virtual bool InsertCardMarks();
  virtual bool LoadCardMarks(int32_t addressId);
  virtual bool BlankCardMarks();
  // The mark ('0'-'3') of card list 0-9 for year 1994-2003 in marks; with no
  // marks given, in the own buffer when it holds the current record's side
  // record, else '0'.
  virtual char GetCardMark(int list, int year, const CardMarksRec* marks = nullptr) const;
  virtual void SetCardMark(int list, int year, char mark, CardMarksRec* marks = nullptr);
  virtual bool LoadGroups();
  virtual bool ReadGroups();

  // ---- Further operations ---------------------------------------------------
  // The record operations on the caller's buffer. The current record keeps
  // in step: rewritten, it takes the new text; deleted, it is no longer
  // anyone's (its id becomes kStaleRecordId, so that going to the deleted id
  // asks the book and fails); given card marks, it links them.
  bool UpdateRecordFrom(AddrRec* rec);
  bool AddRecordFrom(AddrRec* rec);
  bool DeleteRecordFrom(AddrRec* rec);
  bool LoadRecordInto(int32_t id, AddrRec* rec);
  bool LoadCardMarksInto(int32_t addressId, CardMarksRec* marks);
  bool UpdateCardMarksFrom(CardMarksRec* marks);
  bool InsertCardMarksFor(AddrRec* rec, CardMarksRec* marks);
  // The slot (0-99) of the group with exactly this name; -1 when none.
  int FindGroup(const std::string& name) const;
  // Lets the engine ask for a new password; keeps it on success.
  bool ChangePassword();

  // ---- State ---------------------------------------------------------------
  AddrRec* GetCurrent() const { return m_pCurrent; }
  GroupNameTable* GetGroupTable() const { return m_pGroups; }
  CardListTable* GetCardListTable() const { return m_pCardLists; }
  CardMarksRec* GetCardMarks() const { return m_pMarks; }
  bool IsOpen() const { return m_stage == Stage::kOpen; }
  // The open book's path; empty while none is open.
  const std::string& GetPath() const { return m_path; }
  Stage GetStage() const { return m_stage; }
  // The password the book was opened with or last changed to (callers
  // reopen the book with it). It is kept only while the book is open and is
  // wiped from memory when the book is closed or the object ends.
  const std::string& GetPassword() const { return m_password; }

 protected:
  // Calls the engine on rec (the current record when null).
  int CallEngine(int op, int32_t param = 0, const void* buffer = nullptr, AddrRec* rec = nullptr);
  // The same, keeping the result as the last result.
  int Call(int op, int32_t param = 0, const void* buffer = nullptr, AddrRec* rec = nullptr);
  bool CanUseFile() const { return m_stage == Stage::kOpen; }
  // Opens the undo book at path (made first, empty, with create) in this
  // session: a book of the engine's undo kind, without tables or password.
  bool OpenUndoFile(const std::string& path, bool create);
  bool CanOpenFile() const { return m_stage == Stage::kSession; }

  AddrRec* m_pCurrent = nullptr;

 private:
  // Reads or writes the group table (kOpReadGroups or kOpWriteGroups) under
  // the remembered index, or index 1 when none is remembered.
  bool GroupTableIo(int op);
  // Opens the book with kOpOpenFile or kOpOpenWithPassword and reads its
  // groups and card lists.
  bool OpenWith(int op, const std::string& path, const std::string& password);
  // Takes the life cycle to next; a debug build checks that the diagram has
  // that arrow.
  void MoveTo(Stage next);

  // A book walk steps by the remembered index and puts it and the engine's
  // place back when it ends.
  friend class CABBookWalk;

  CABInstanceCount m_counted;
  GroupNameTable* m_pGroups = nullptr;
  CardListTable* m_pCardLists = nullptr;
  CardMarksRec* m_pMarks = nullptr;
  Stage m_stage = Stage::kNoSession;
  int m_lastResult = 0;
  int32_t m_context = 0;
  bool m_groupsLoaded = false;
  std::string m_path;
  int m_rememberedIndex = -1;
  int32_t m_rememberedId = 0;
  std::string m_password;
  // The book's record count while a batch is open (kept here so that each
  // add need not count the book); -1 outside a batch.
  int m_batchCount = -1;
  std::int64_t m_recordReads = 0;
};

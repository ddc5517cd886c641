#pragma once

#include <memory>
#include <string>
#include <vector>

#include "comms/phone/CallEditor.h"
#include "comms/phone/PhoneCall.h"
#include "core/services/StoreFileNotice.h"
#include "platform/durable/StoreOpener.h"
#include "resources/StringIds.h"

class CABDatabase;

// The call log: every call of "PHONELOG.FIL" (an address book of the
// engine, one record per call) in call-log order (CPhoneCall::BelongsAfter),
// at most 2,002 of them. Every change is written to the file at once, one
// write per change; a change the file did not take leaves the list as it was,
// and the user is told why. A log that cannot be written takes no change:
// each is refused, with the reason, before anything is typed for it.
class CPhoneCallList {
 public:
  static constexpr const char* kFileName = "PHONELOG.FIL";
  static constexpr int kMaxCalls = 2002;
  // What the user is told of a log that cannot be used as it is.
  static constexpr StoreFileTexts kFileTexts{kMsgCallLogSetAside, kMsgCallLogReadOnly};

  explicit CPhoneCallList(CallEditor& editor);
  virtual ~CPhoneCallList();
  CPhoneCallList(const CPhoneCallList&) = delete;
  CPhoneCallList& operator=(const CPhoneCallList&) = delete;

  // The call log of the program's data folder.
  static std::string GetFilePath();
  // Opens the book at path (made when it does not exist) and loads its
  // calls; false, with no database left, when any step fails.
  bool Open(const std::string& path);
  // What the last Open found of the file: a book holding an address that is
  // no call (CPhoneCall::IsCallRecord) is a file of another kind.
  CStoreOpener::Verdict LastOpenVerdict() const;
  bool IsOpen() const { return open_; }
  CABDatabase* GetDatabase() const { return db_.get(); }
  // The opened log's file cannot be written (StoreFindings::IsReadOnly).
  void SetReadOnly(StoreFinding trouble) { readOnly_ = trouble; }
  bool IsReadOnly() const { return StoreFindings::IsReadOnly(readOnly_); }
  // True, after telling the user why, when the log takes no change.
  bool RefuseChange() const;

  int GetCount() const { return static_cast<int>(calls_.size()); }
  // The call at index; null outside the list.
  const CPhoneCall* GetAt(int index) const;

  // A new call of the texts, edited first (the limit is checked before the
  // dialog opens); its index once saved, else -1.
  int Add(const CallLogRow& texts, bool moveDown, bool clockRunning, const std::string& extension);
  // Edits the call at index and rewrites its record in place; its new index
  // once saved, else -1 (and the call is as it was, in the list and in the
  // file).
  int EditAt(int index, bool moveDown, bool clockRunning, const std::string& extension);
  // Sets the notes of the call at index and writes it; false, the user told
  // why, when it was not written (the call keeps its notes).
  bool SetNotesAt(int index, const std::string& notes);
  // Deletes the call's record and the call; false, the user told why, when
  // the record was not deleted (the call stays).
  bool DeleteAt(int index);
  // The first call from start towards the end (forward) or towards 0 whose
  // name matches (CPhoneCall::Matches); -1 when none.
  int Find(const std::string& first, const std::string& last, int start, bool forward, bool wholeWords,
           bool matchCase) const;
  void RemoveAll();

 protected:
  // The database object the list opens (tests give another).
  virtual std::unique_ptr<CABDatabase> MakeDatabase();

 private:
  std::unique_ptr<CPhoneCall> NewCall() const;
  bool LoadAll();
  // Puts the call before the first that belongs after it; its index.
  int InsertSorted(std::unique_ptr<CPhoneCall> call);
  bool IsIndex(int index) const { return index >= 0 && index < GetCount(); }
  // Tells the user that a change was not written: the file cannot be
  // written (and why), or writing it failed.
  void TellNotWritten() const;

  CallEditor& editor_;
  std::unique_ptr<CABDatabase> db_;
  std::vector<std::unique_ptr<CPhoneCall>> calls_;
  bool open_ = false;
  // The book opened holds addresses that are no calls.
  bool foreignBook_ = false;
  int openResult_ = 0;  // the engine's result of the step of Open that failed
  std::string path_;
  StoreFinding readOnly_ = StoreFinding::kSound;
};

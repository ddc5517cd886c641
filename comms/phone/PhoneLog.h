#pragma once

#include <string>

#include "comms/phone/CallEditor.h"
#include "comms/phone/PhoneCallList.h"
#include "platform/durable/StoreOpener.h"
#include "printengine/CallLogRowSource.h"

struct AddrRec;

// The windows of the call log, installed by the window layer: the Enter
// Call dialog (CallEditor) and the Call Log dialog.
class CallLogWindows : public CallEditor {
 public:
  // Runs the Call Log dialog on the list; with a first or last name, the
  // last call of that name is selected.
  virtual void ShowCallLog(CPhoneCallList& list, const std::string& first, const std::string& last) = 0;
};

// The program's call log: the list of calls, opened once at start-up, and
// the choice whether a dialled call is entered in it. While the log is
// closed (it could not be opened) everything that needs it does nothing.
// While it lives it is the call log the call-log report prints.
class CPhoneLog : public CallLogRowSource {
 public:
  explicit CPhoneLog(CallLogWindows& windows);
  ~CPhoneLog() override;
  CPhoneLog(const CPhoneLog&) = delete;
  CPhoneLog& operator=(const CPhoneLog&) = delete;

  // Opens the call log of the data folder; false when it could not be
  // opened (the log then stays closed, and the user is told). A log that
  // cannot be read (damaged, empty, a folder, not readable, or another
  // kind of file: an address book that holds no calls, the settings) is kept
  // aside under a dated name, the user is told why and where, and a new log
  // is started (CStoreOpener, StoreFileNotice). A log that cannot be
  // written is shown, and no call is entered in it.
  bool Open();
  // The same for the book at path (tests).
  bool Open(const std::string& path);
  bool IsOpen() const { return open_; }
  // Open, but calls cannot be entered in it.
  bool IsReadOnly() const { return readOnly_; }

  // The Dial dialog's "Enter this call" choice, on at first.
  void SetLogCalls(bool on) { logCalls_ = on; }
  bool GetLogCalls() const { return logCalls_; }

  // A new call of the texts through the Enter Call dialog with its clock
  // running; the open books' previews follow.
  void LogCall(const CallLogRow& texts, const std::string& extension);
  // A new call for the address (or, without one, an empty call).
  void LogCallForAddress(const AddrRec* record);
  // The Call Log dialog, then the open books' previews follow.
  void ShowCallLog(const std::string& first, const std::string& last);
  // Whether a call of that name is logged (whole words, any letter case).
  bool FindCall(const std::string& first, const std::string& last) const;
  // The call at index; null outside the log.
  const CPhoneCall* GetCallAt(int index) const;
  // CallLogRowSource: the calls in the log's order.
  int GetCallCount() const override { return open_ ? list_.GetCount() : 0; }
  bool GetCallAt(int index, CallLogRow& call) const override;
  CPhoneCallList& GetList() { return list_; }

  // The name, number and extension of a call to the address: its name
  // (first name, middle initial, last name; else its organisation; else its
  // job title) and the telephone its dial choice names.
  static void CallForAddress(const AddrRec& record, CallLogRow& texts, std::string& extension);

 private:
  static void UpdateViews();
  // Opens the log at path for the opener, saying what it found.
  CStoreOpener::Verdict OpenFound(const std::string& path);
  // Tells the user that calls are not logged; false.
  bool TellNotOpened(const std::string& path);

  CallLogWindows& windows_;
  CallLogRowSource* previousSource_;
  CPhoneCallList list_;
  bool logCalls_ = true;
  bool open_ = false;
  // A log that cannot be written.
  bool readOnly_ = false;
};

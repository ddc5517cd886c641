#pragma once

#include <optional>
#include <string>
#include <vector>

#include "comms/phone/PhoneCallList.h"
#include "comms/phone/PhoneLog.h"
#include "core/record/AddrRec.h"
#include "core/store/ABDatabase.h"
#include "tests/comms/phone/QuietDialerWindow.h"
#include "tests/core/services/IntlFixture.h"

// The call-log windows as the store sees them: the Enter Call dialog answers
// with the texts a test sets (none: Cancel) and notes how it was asked; texts
// that the request's keep refuses end it as Cancel, as the user would.
class ScriptedCallWindows : public CallLogWindows {
 public:
  std::optional<CallLogRow> answer;
  std::vector<CallEditRequest> requests;
  std::vector<CallLogRow> opened;  // the texts each edit opened with
  int callLogRuns = 0;
  std::string first, last;

  bool EditCall(CPhoneCall& call, const CallEditRequest& request) override {
    requests.push_back(request);
    opened.push_back(call.GetTexts());
    if (!answer) return false;
    call.Set(*answer);
    return !request.keep || request.keep(*answer);
  }
  void ShowCallLog(CPhoneCallList&, const std::string& firstName, const std::string& lastName) override {
    ++callLogRuns;
    first = firstName;
    last = lastName;
  }
};

// A temporary home with its call log and the regional settings a test sets.
class CallLogFixture : public IntlFixture {
 protected:
  static CallLogRow Call(const std::string& name, const std::string& date, const std::string& time,
                        const std::string& number = "555-0100") {
    return CallLogRow{name, number, "", date, time, "00:01:00", ""};
  }

  std::string Path() const { return home_.Path("PHONELOG.FIL"); }

  // Adds the call through the Enter Call dialog; its index.
  int Add(CPhoneCallList& list, const CallLogRow& texts) {
    windows_.answer = texts;
    return list.Add(CallLogRow{}, false, true, "");
  }

  // Writes calls straight into the book at path, in one batch.
  void Fill(const std::string& path, int count) {
    CPhoneCallList list(windows_);
    ASSERT_TRUE(list.Open(path));
    CABDatabase* db = list.GetDatabase();
    ASSERT_TRUE(db->BeginBatch());
    for (int i = 0; i < count; ++i) {
      CPhoneCall call;
      call.Set(Call("Caller " + std::to_string(i), "1/2/25", "10:00"));
      ASSERT_TRUE(db->BlankRecord());
      call.ToRecord(*db->GetCurrent());
      ASSERT_TRUE(db->AddRecord());
    }
    ASSERT_TRUE(db->CommitBatch());
  }

  static std::vector<std::string> Names(const CPhoneCallList& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.GetCount(); ++i) names.push_back(list.GetAt(i)->GetName());
    return names;
  }

  ScriptedCallWindows windows_;
};

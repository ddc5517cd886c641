#include <wx/button.h>

#include <functional>
#include <vector>

#include "comms/verify/DlgVerifyProgress.h"
#include "comms/verify/MorluxLibrary.h"
#include "tests/comms/verify/VerifyScreensFixture.h"
#include "verify/Morlux32.h"
#include "verify/ams/AmsFields.h"

namespace {

// The owner of a progress dialog: runs what the test gives and counts the
// cancels passed on.
class ScriptedOwner : public VerifyProgressOwner {
 public:
  std::function<int(CDlgVerifyProgress&)> start;
  std::function<void()> cancel;
  int cancels = 0;

  int OnVerifyStart(CDlgVerifyProgress& progress) override { return start(progress); }
  int OnVerifyCancel() override {
    ++cancels;
    if (cancel) cancel();
    return 1;
  }
};

void PressCancel(CDlgVerifyProgress& progress) {
  wxCommandEvent press(wxEVT_BUTTON, wxID_CANCEL);
  progress.FindWindow(wxID_CANCEL)->ProcessWindowEvent(press);
}

// The messages the library sends for n records; at(record) runs while each
// record is being verified.
int PlayLibrary(CDlgVerifyProgress& progress, int n, const std::function<void(int)>& at) {
  progress.OnLibraryMessage(WM_VERIFY_PUMP);
  for (int record = 0; record < n; ++record) {
    progress.OnLibraryMessage(WM_VERIFY_PUMP);
    at(record);
    if (progress.IsCancelled() && record < n - 1) return 0;
    if (record < n - 1) progress.OnLibraryMessage(WM_VERIFY_STEP);
    progress.OnLibraryMessage(WM_VERIFY_PUMP);
  }
  return 1;
}

}  // namespace

// The counter shows 1 before the first address is finished and the number of
// addresses while the last one runs.
TEST_F(VerifyScreensTest, TheProgressCounterFollowsTheLibrary) {
  ScriptedOwner owner;
  std::vector<int> shown;
  std::string label;
  owner.start = [&](CDlgVerifyProgress& progress) {
    return PlayLibrary(progress, 3, [&](int) {
      shown.push_back(progress.GetAddressNumber());
      label = progress.GetCounter()->GetLabel().utf8_string();
    });
  };
  CDlgVerifyProgress progress(frame_, owner);
  EXPECT_EQ(progress.ShowModal(), wxID_OK);
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(label, "Address 3");
  EXPECT_EQ(owner.cancels, 0);
}

// A Cancel while the last address is verified comes too late: the library
// completes and the dialog ends with OK; an earlier one ends it with Cancel.
TEST_F(VerifyScreensTest, ACancelDuringTheLastAddressComesTooLate) {
  for (const auto& [cancelAt, end] : {std::pair{2, wxID_OK}, std::pair{0, wxID_CANCEL}}) {
    ScriptedOwner owner;
    owner.start = [&, cancelAt = cancelAt](CDlgVerifyProgress& progress) {
      return PlayLibrary(progress, 3, [&](int record) {
        if (record == cancelAt) PressCancel(progress);
      });
    };
    CDlgVerifyProgress progress(frame_, owner);
    EXPECT_EQ(progress.ShowModal(), end) << cancelAt;
    EXPECT_EQ(owner.cancels, 1);
  }
}

// The real library: a Cancel pressed while the first of three records runs
// reaches the running job through a second binding of the library; the
// first record is finished, the others are left as they were.
TEST_F(VerifyScreensTest, ACancelReachesTheRunningLibrary) {
  std::vector<VerifyRecord> records(3);
  std::vector<VerifyRecord*> pointers;
  for (VerifyRecord& record : records) {
    std::memset(&record, 0, sizeof record);
    AmsFields::Write(record.addressLine1, "12 Main St");
    AmsFields::Write(record.city, "Anytown");
    AmsFields::Write(record.state, "NY");
    pointers.push_back(&record);
  }
  VerifyRecordArray array{pointers.data(), 3};
  ScriptedOwner owner;
  owner.cancel = [] {
    CMorluxLibrary library;
    library.Find<CancelHitFunction>(Morlux32::kCancelHit)();
  };
  owner.start = [&](CDlgVerifyProgress& progress) {
    CMorluxLibrary library;
    const VerifyProgress callback{[](void* context, int32_t message) {
                                    auto* dialog = static_cast<CDlgVerifyProgress*>(context);
                                    dialog->OnLibraryMessage(message);
                                    if (message == WM_VERIFY_STEP && !dialog->IsCancelled()) PressCancel(*dialog);
                                  },
                                  &progress};
    return library.Find<ProcessArrayFunction>(Morlux32::kProcessArray)(&array, &callback);
  };
  CDlgVerifyProgress progress(frame_, owner);
  EXPECT_EQ(progress.ShowModal(), wxID_CANCEL);
  EXPECT_EQ(AmsFields::Read(records[0].addressLine1), "12 MAIN ST");
  EXPECT_EQ(AmsFields::Read(records[1].addressLine1), "12 Main St");
  EXPECT_EQ(AmsFields::Read(records[1].message), "");
}

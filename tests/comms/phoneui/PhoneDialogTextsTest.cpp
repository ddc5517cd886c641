// The words of the telephone's dialogs as they are shown: each text reads
// with single blanks, none asks for four-digit years (every date field
// takes them), and none sends the user to another system's tools.

#include <gtest/gtest.h>
#include <wx/checkbox.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comms/phone/PhoneDialer.h"
#include "comms/phoneui/DialerWindows.h"
#include "comms/phoneui/DlgDial.h"
#include "comms/phoneui/DlgEnterCall.h"
#include "comms/phoneui/DlgNoLineNotice.h"
#include "tests/support/PlatformWords.h"
#include "tests/support/TempHome.h"

namespace {

// The labels of the window and of every window in it.
void CollectLabels(const wxWindow& window, std::vector<std::string>& labels) {
  labels.push_back(window.GetLabel().utf8_string());
  for (const wxWindow* child : window.GetChildren()) CollectLabels(*child, labels);
}

TEST(PhoneDialogTextsTest, EachTextReadsRightOnThisSystem) {
  TempHome home;
  CDialerWindows windows([] { return static_cast<wxWindow*>(nullptr); });
  CPhoneDialer dialer(windows);
  const std::vector<std::pair<const char*, std::function<std::unique_ptr<wxWindow>()>>> dialogs = {
      {"Dial", [&] { return std::make_unique<CDlgDial>(nullptr, dialer, CDlgDial::Labels{}); }},
      {"Enter Call", [] { return std::make_unique<CDlgEnterCall>(nullptr); }},
      {"no line", [] { return std::make_unique<CDlgNoLineNotice>(nullptr); }},
  };
  for (const auto& [name, make] : dialogs) {
    SCOPED_TRACE(name);
    const std::unique_ptr<wxWindow> dialog = make();
    std::vector<std::string> labels;
    CollectLabels(*dialog, labels);
    for (const std::string& label : labels) {
      EXPECT_EQ(label.find("  "), std::string::npos) << label;
      EXPECT_EQ(label.find("Year 2000"), std::string::npos) << label;
      EXPECT_EQ(ForeignPlatformWord(label), "") << label;
    }
  }
  CDlgDial dial(nullptr, dialer, CDlgDial::Labels{});
  EXPECT_EQ(static_cast<wxCheckBox*>(dial.FindWindow(CDlgDial::kIdLogCall))->GetLabel().utf8_string(),
            "Enter this call in the call log.");
}

}  // namespace

// The letters page driven as a window, with a word processor that notes its
// calls: it keeps the address choice in step with the browser, its Finish
// writes the chosen addresses into the data file and drives the word
// processor, and the wizard always ends without printing.

#include <gtest/gtest.h>

#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/testing.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/services/ABUtility.h"
#include "core/services/TableText.h"
#include "exchange/io/MailMergeExporter.h"
#include "printwizard/OptionPageIds.h"
#include "printwizard/PrintWizardIds.h"
#include "printwizard/ui/LettersProgress.h"
#include "printwizard/ui/PrWizSht.h"
#include "resources/StringIds.h"
#include "tests/exchange/io/FakeMailMergeDriver.h"
#include "tests/printwizard/WizardBookFixture.h"
#include "tests/printwizard/ui/WizardDriving.h"
#include "tests/support/ExpectMessageBox.h"

namespace {

class LettersPage : public WizardBookFixture {
 protected:
  void SetUp() override {
    WizardBookFixture::SetUp();
    for (const char* name : {"Adams", "Baker", "Clark", "Davis", "Evans"}) ids_.push_back(Add(name, "Pat"));
  }

  // Goes to the letters page, calls use on it, and the wizard's result.
  int RunOnLetters(const std::function<void(CPrWizSht&, wxWindow&)>& use) {
    CPrWizSht sheet(nullptr, &book_, false);
    sheet.CallAfter([&] {
      Choose(sheet, kWizardLetters);
      Click(sheet, kIdWizardNext);
      EXPECT_EQ(sheet.ActivePage()->GetId(), kIdLettersPage);
      use(sheet, *sheet.ActivePage());
    });
    return sheet.Run();
  }

  // Presses Finish; the messages it showed.
  static std::vector<wxString> Finish(CPrWizSht& sheet, size_t boxes) {
    ShownMessage shown[2];
    if (boxes == 1) wxTEST_DIALOG(Click(sheet, kIdWizardFinish), ExpectMessageBox(shown[0]));
    if (boxes == 2)
      wxTEST_DIALOG(Click(sheet, kIdWizardFinish), ExpectMessageBox(shown[0]), ExpectMessageBox(shown[1]));
    std::vector<wxString> texts;
    for (size_t k = 0; k < boxes; ++k) texts.push_back(shown[k].message);
    return texts;
  }

  // The last names in the data file, in its order.
  std::vector<std::string> LettersFor() const {
    char folder[4096] = {};
    theUtility.GetProgramDir(folder, sizeof folder);
    const std::string bytes = ReadFileBytes(std::string(folder) + CMailMergeExporter::kWordMergeFile);
    std::vector<std::string> names;
    for (const std::string name : {"Adams", "Baker", "Clark", "Davis", "Evans"})
      if (bytes.find('"' + name + '"') != std::string::npos) names.push_back(name);
    std::sort(names.begin(), names.end(),
              [&](const std::string& a, const std::string& b) { return bytes.find(a) < bytes.find(b); });
    return names;
  }

  static bool On(wxWindow& page, int id) { return static_cast<wxRadioButton*>(page.FindWindow(id))->GetValue(); }

  // The Letters window while it is shown, else null.
  static CLettersProgress* ShownProgress() {
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* progress = dynamic_cast<CLettersProgress*>(window); progress && progress->IsShown()) return progress;
    return nullptr;
  }

  // Runs act on the window thread once the driver's blocked call waits with
  // the Letters window shown, looking again at each turn of the window
  // thread's events until the limit (a failure then).
  void WhenBlocked(const std::function<void(CLettersProgress&)>& act, std::chrono::steady_clock::time_point limit) {
    if (CLettersProgress* progress = ShownProgress(); progress && driver_.blocking) {
      act(*progress);
      return;
    }
    if (std::chrono::steady_clock::now() > limit) {
      ADD_FAILURE() << "the word processor's step never waited with the Letters window shown";
      return;
    }
    wxTheApp->CallAfter([this, act, limit] { WhenBlocked(act, limit); });
  }

  FakeMailMergeDriver driver_;
  std::vector<int32_t> ids_;
};

TEST_F(LettersPage, ThreeSelectedAddressesGetLettersInBrowserOrder) {
  // The browser lists its rows in its own order.
  browser_.listed = {ids_[4], ids_[1], ids_[0], ids_[3], ids_[2]};
  browser_.selected = {ids_[4], ids_[0], ids_[2]};
  std::vector<wxString> shown;
  const int result = RunOnLetters([&](CPrWizSht& sheet, wxWindow& page) {
    EXPECT_TRUE(On(page, kIdRangeSelected));
    wxArrayInt rows;
    static_cast<wxListBox*>(page.FindWindow(kIdAddressList))->GetSelections(rows);
    EXPECT_EQ(std::vector<int>(rows.begin(), rows.end()), (std::vector<int>{0, 2, 4}));
    // No group and no sort order: all or the selected addresses.
    EXPECT_FALSE(page.FindWindow(kIdRangeGroup)->IsShown());
    EXPECT_FALSE(page.FindWindow(kIdGroupLetters)->IsShown());
    EXPECT_TRUE(Shown(sheet, kIdWizardBack));
    EXPECT_TRUE(Shown(sheet, kIdWizardFinish));
    EXPECT_FALSE(Shown(sheet, kIdWizardNext));
    EXPECT_EQ(sheet.FindWindow(kIdPrintNow), nullptr);
    shown = Finish(sheet, 1);
  });
  EXPECT_EQ(result, CPrWizSht::kResultNothing);
  EXPECT_EQ(shown, std::vector<wxString>{TableText(kMsgWordMergeSteps)});
  EXPECT_EQ(LettersFor(), (std::vector<std::string>{"Evans", "Adams", "Clark"}));
  EXPECT_EQ(driver_.calls.size(), 7u);
  EXPECT_EQ(LastWizardKind, kWizardLetters);
  EXPECT_EQ(thePrintJob.printKind, kPrintKindLetters);
}

TEST_F(LettersPage, RowsChosenOnThePageAreSelectedInTheBrowserAndGetTheLetters) {
  RunOnLetters([&](CPrWizSht& sheet, wxWindow& page) {
    EXPECT_TRUE(On(page, kIdRangeAllLetters));
    auto* list = static_cast<wxListBox*>(page.FindWindow(kIdAddressList));
    for (int row : {1, 3}) list->SetSelection(row);
    wxCommandEvent changed(wxEVT_LISTBOX, kIdAddressList);
    changed.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(changed);
    EXPECT_TRUE(On(page, kIdRangeSelected));
    EXPECT_EQ(browser_.selected, (std::vector<int32_t>{ids_[1], ids_[3]}));
    Finish(sheet, 1);
  });
  EXPECT_EQ(LettersFor(), (std::vector<std::string>{"Baker", "Davis"}));
}

TEST_F(LettersPage, AllAddressesGetLetters) {
  browser_.selected = {ids_[2]};
  RunOnLetters([&](CPrWizSht& sheet, wxWindow& page) {
    EXPECT_TRUE(On(page, kIdRangeAllLetters));
    Finish(sheet, 1);
  });
  EXPECT_EQ(LettersFor(), (std::vector<std::string>{"Adams", "Baker", "Clark", "Davis", "Evans"}));
}

// A word processor that is not there or cannot show a window (the
// windowless LibreOffice) is told alone, before any instructions; a step
// refused after the instructions is told after them. The wizard ends without
// printing either way.
TEST_F(LettersPage, EachRefusedStepShowsItsMessageAndEndsWithoutPrinting) {
  const wxString steps = TableText(kMsgWordMergeSteps);
  const wxString failed =
      "Address Book failed to execute MailMerge with LibreOffice Writer.\nThe form letter MMF.odt may be damaged or "
      "in use.";
  const struct {
    const char* failAt;
    std::vector<wxString> shown;
  } cases[] = {
      {"Available", {TableText(kMsgNoWordProcessor)}},
      {"ShowsWindows",
       {"LibreOffice Writer cannot show a window here: only its windowless part is installed, or there is no "
        "display.\n\nInstall LibreOffice Writer with its windows (libreoffice-writer and libreoffice-gtk3), then "
        "attempt to create the form letter in Address Book again."}},
      {"FindOrStart", {steps, "LibreOffice Writer could not be started."}},
      {"BringForward", {steps, failed}},
      {"OpenMainDocument", {steps, failed}},
      {"AttachDataSource", {steps, failed}},
      {"OpenMerge", {steps, failed}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failAt);
    LastWizardKind = kWizardReport;
    thePrintJob = PrintJobSettings{};
    driver_.failAt = c.failAt;
    std::vector<wxString> shown;
    EXPECT_EQ(RunOnLetters([&](CPrWizSht& sheet, wxWindow&) { shown = Finish(sheet, c.shown.size()); }),
              CPrWizSht::kResultNothing);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(LastWizardKind, kWizardLetters);
    EXPECT_EQ(thePrintJob.printKind, kPrintKindLetters);
  }
}

// While the word processor starts, the window thread goes on handling events
// (what it runs here runs while the start waits): the Letters window is up
// with its meter and Cancel, every other window disabled. Cancel ends the
// start and the merge with no further message; the wizard ends without
// printing.
TEST_F(LettersPage, WhileTheWordProcessorStartsTheWindowsLiveAndCancelEndsTheMerge) {
  driver_.blockAt = "FindOrStart";
  bool acted = false;
  std::vector<wxString> shown;
  const int result = RunOnLetters([&](CPrWizSht& sheet, wxWindow&) {
    WhenBlocked(
        [&](CLettersProgress& progress) {
          acted = true;
          EXPECT_FALSE(sheet.IsEnabled());
          EXPECT_TRUE(progress.FindWindow(CLettersProgress::kIdMeter)->IsShown());
          Click(progress, wxID_CANCEL);
          EXPECT_TRUE(progress.IsCancelling());
        },
        std::chrono::steady_clock::now() + std::chrono::seconds(60));
    shown = Finish(sheet, 1);
    EXPECT_EQ(ShownProgress(), nullptr);
    EXPECT_TRUE(sheet.IsEnabled());
  });
  EXPECT_TRUE(acted);
  EXPECT_EQ(result, CPrWizSht::kResultNothing);
  EXPECT_EQ(shown, std::vector<wxString>{TableText(kMsgWordMergeSteps)});
  EXPECT_EQ(driver_.calls, (std::vector<std::string>{"Available", "ShowsWindows", "FindOrStart"}));
  EXPECT_EQ(LettersFor(), (std::vector<std::string>{"Adams", "Baker", "Clark", "Davis", "Evans"}));
  EXPECT_EQ(LastWizardKind, kWizardLetters);
}

TEST_F(LettersPage, ADataFileThatCannotBeWrittenIsShownAndStartsNoWordProcessor) {
  char folder[4096] = {};
  theUtility.GetProgramDir(folder, sizeof folder);
  std::filesystem::create_directories(std::string(folder) + CMailMergeExporter::kWordMergeFile + "/kept");
  std::vector<wxString> shown;
  EXPECT_EQ(RunOnLetters([&](CPrWizSht& sheet, wxWindow&) { shown = Finish(sheet, 1); }), CPrWizSht::kResultNothing);
  EXPECT_EQ(shown, std::vector<wxString>{TableText(kMsgExportReadOnly)});
  EXPECT_EQ(driver_.calls, (std::vector<std::string>{"Available", "ShowsWindows"}));
  EXPECT_EQ(LastWizardKind, kWizardLetters);
}

TEST_F(LettersPage, WithoutAViewThePageStaysOpen) {
  bool stayed = false;
  const int result = RunOnLetters([&](CPrWizSht& sheet, wxWindow& page) {
    book_.SetView(nullptr);
    EXPECT_EQ(Finish(sheet, 1), std::vector<wxString>{"Unable to complete operation."});
    stayed = sheet.ActivePage() == &page && sheet.IsModal();
    Click(sheet, kIdWizardCancel);
  });
  EXPECT_TRUE(stayed);
  EXPECT_EQ(result, CPrWizSht::kResultNothing);
  EXPECT_TRUE(driver_.calls.empty());
  EXPECT_EQ(LastWizardKind, kWizardReport);
}

}  // namespace

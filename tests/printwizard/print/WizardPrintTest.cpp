// Print on a book's view through the print wizard's windows: the address
// report of the addresses chosen in the wizard's list, sorted by city with
// a new page at each first letter, spooled on the program's printer.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>

#include <filesystem>
#include <map>
#include <set>

#include "browser/print/ProgramPrinter.h"
#include "core/record/FieldIds.h"
#include "entry/controls/PictureToggleButton.h"
#include "printwizard/OptionPageIds.h"
#include "printwizard/PrintWizardIds.h"
#include "printwizard/ui/PrWizPg1.h"
#include "printwizard/ui/PrWizRunner.h"
#include "printwizard/ui/PrWizSht.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/browser/print/ReportBook.h"
#include "tests/support/PrivatePrintServer.h"
#include "tests/support/print/PdfText.h"

namespace {

void Click(wxWindow& sheet, int id) {
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(sheet.FindWindow(id));
  sheet.GetEventHandler()->ProcessEvent(click);
}

CPrWizSht* ShownWizard() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* sheet = dynamic_cast<CPrWizSht*>(window)) return sheet;
  return nullptr;
}

// The 40-address book open in its view, the real wizard behind Print.
class WizardPrintTest : public OpenBookTest {
 protected:
  void SetUp() override {
    OpenBookTest::SetUp();
    std::filesystem::remove(book_);
    ReportBook::Make(book_);
    ASSERT_TRUE(Open());
  }
  void TearDown() override {
    thePrintJob = PrintJobSettings{};
    OpenBookTest::TearDown();
  }

  // The city of every address, by its last name.
  std::map<std::string, std::string> CityOfName() {
    std::map<std::string, std::string> cities;
    for (int32_t id : view_->GetListedRecordIds()) {
      EXPECT_TRUE(Db()->GotoRecord(id));
      std::string name, city;
      Data().GetFieldText(kFieldLastName, name, false, false, false);
      Data().GetFieldText(kFieldCity, city, false, false, false);
      cities[name] = city;
    }
    return cities;
  }

  CPrWizRunner wizard_;
};

TEST_F(WizardPrintTest, PrintsTheChosenAddressesByCityWithAPageForEachLetter) {
  PrivatePrintServer server;
  CaptureDefaultPrinter();
  const std::map<std::string, std::string> cityOf = CityOfName();
  std::set<std::string> chosen;
  bool driven = false;
  wxTheApp->CallAfter([&] {
    CPrWizSht* sheet = ShownWizard();
    ASSERT_NE(sheet, nullptr);
    sheet->KindPage().Button(kWizardReport).CheckExclusive();
    do {
      Click(*sheet, kIdWizardNext);
    } while (sheet->ActivePage()->GetId() != kIdListOptionsPage && sheet->ActivePage()->GetId() != kIdFinishPage);
    wxWindow& page = *sheet->ActivePage();
    ASSERT_EQ(page.GetId(), kIdListOptionsPage);
    ASSERT_TRUE(static_cast<wxChoice*>(page.FindWindow(kIdSortListPage))->SetStringSelection("City"));
    static_cast<wxCheckBox*>(page.FindWindow(kIdBreakPages))->SetValue(true);
    // Every third address of the list.
    auto* list = static_cast<wxListBox*>(page.FindWindow(kIdAddressList));
    ASSERT_EQ(list->GetCount(), static_cast<unsigned>(ReportBook::kRecords));
    for (unsigned row = 0; row < list->GetCount(); row += 3) {
      list->SetSelection(static_cast<int>(row));
      const std::string text = list->GetString(row).utf8_string();
      chosen.insert(text.substr(0, text.find(',')));
    }
    wxCommandEvent changed(wxEVT_LISTBOX, kIdAddressList);
    changed.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(changed);
    while (sheet->ActivePage()->GetId() != kIdFinishPage) Click(*sheet, kIdWizardNext);
    Click(*sheet, kIdWizardFinish);
    driven = true;
  });
  Command(kCmdPrint);
  ASSERT_TRUE(driven);
  EXPECT_EQ(thePrintJob.addressRange, kRangeSelected);
  const std::vector<std::string> spooled = server.SpooledFiles();
  ASSERT_EQ(spooled.size(), 1u);
  const PdfText pdf(spooled[0]);

  // Each address on one page: the chosen ones, and no other.
  std::map<std::string, int> pageOf;
  for (const PdfText::Word& word : pdf.Words())
    for (const auto& [name, city] : cityOf)
      if (word.text.rfind(name, 0) == 0 && !pageOf.count(name)) pageOf[name] = word.page;
  std::set<std::string> printed;
  for (const auto& [name, page] : pageOf) printed.insert(name);
  EXPECT_EQ(printed, chosen);

  // One page per city (the six cities begin with six letters), in the
  // cities' order.
  std::map<std::string, std::set<int>> pagesOfCity;
  for (const auto& [name, page] : pageOf) pagesOfCity[cityOf.at(name)].insert(page);
  ASSERT_GT(pagesOfCity.size(), 1u);
  EXPECT_EQ(pdf.Pages(), static_cast<int>(pagesOfCity.size()));
  int previous = 0;
  for (const auto& [city, pages] : pagesOfCity) {
    ASSERT_EQ(pages.size(), 1u) << city;
    EXPECT_GT(*pages.begin(), previous) << city;
    previous = *pages.begin();
  }
}

// Print and Print Preview print or preview only when the wizard ends with
// Finish: a cancelled wizard leaves no job and no preview.
TEST_F(WizardPrintTest, ACancelledWizardPrintsAndPreviewsNothing) {
  PrivatePrintServer server;
  CaptureDefaultPrinter();
  for (int command : {kCmdPrint, kCmdPrintPreview}) {
    SCOPED_TRACE(command);
    bool cancelled = false;
    wxTheApp->CallAfter([&] {
      CPrWizSht* sheet = ShownWizard();
      ASSERT_NE(sheet, nullptr);
      sheet->KindPage().Button(kWizardReport).CheckExclusive();
      Click(*sheet, kIdWizardNext);
      Click(*sheet, kIdWizardCancel);
      cancelled = true;
    });
    Command(command);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(view_->GetPreviewFrame(), nullptr);
  }
  EXPECT_TRUE(server.SpooledFiles().empty());
}

}  // namespace

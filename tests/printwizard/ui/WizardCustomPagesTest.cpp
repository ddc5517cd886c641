// The print wizard's Return Address, Date Range and List/Year pages driven
// as windows in their chains: what each shows of its printout's record, and
// what Next, PRINT and Finish keep of it and put into the print job.

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/testing.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/services/ABUtility.h"
#include "core/services/Clock.h"
#include "entry/controls/CCMeasureEdit.h"
#include "platform/ProgramFolders.h"
#include "printcustom/ui/SidePicture.h"
#include "printwizard/CustomPageIds.h"
#include "printwizard/PrintWizardIds.h"
#include "printwizard/ui/PrCusGraphicPreview.h"
#include "printwizard/ui/PrCusP11.h"
#include "tests/printwizard/MonthFirstDates.h"
#include "tests/printwizard/WizardBookFixture.h"
#include "tests/printwizard/ui/WizardDriving.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/LocalMoment.h"

namespace {

std::string Text(wxWindow& page, int id) { return Find<wxTextCtrl>(page, id).GetValue().utf8_string(); }
void SetText(wxWindow& page, int id, const char* text) { Find<wxTextCtrl>(page, id).ChangeValue(text); }
void ChooseRadio(wxWindow& page, int id) { Find<wxRadioButton>(page, id).SetValue(true); }
wxString Year(wxWindow& page, int id) { return Find<CCMeasureEdit>(page, id).GetValue(); }

// A row chosen in a list by the user.
void ChooseRow(wxWindow& page, int id, int row) {
  auto& list = Find<wxListBox>(page, id);
  list.SetSelection(row);
  wxCommandEvent changed(wxEVT_LISTBOX, id);
  changed.SetEventObject(&list);
  changed.SetInt(row);
  list.GetEventHandler()->ProcessEvent(changed);
}

// Whether the page's side picture holds its picture (only while the page
// is shown).
bool HoldsSidePicture(wxWindow& page) {
  const CSidePicture* picture = dynamic_cast<CPrWizPage&>(page).SidePicture();
  return picture && picture->HasPicture();
}

std::vector<std::string> Rows(wxWindow& page, int id) {
  std::vector<std::string> rows;
  for (const wxString& row : Find<wxListBox>(page, id).GetStrings()) rows.push_back(row.utf8_string());
  return rows;
}

long Day(int month, int day, int year) { return CABUtility::DateToJulian(month, day, year); }

std::string SourceMetafile() { return std::string(KV_SOURCE_RESOURCES) + "/metafiles/756.wmf"; }

class WizardCustomPages : public WizardBookFixture {
 protected:
  void SetUp() override {
    WizardBookFixture::SetUp();
    LinkProgramResources(Home(), {"pictures"});
  }

  // Runs the wizard on the book; drive is called once it shows, and the
  // wizard is cancelled when drive leaves it open. The wizard's result.
  int RunWizard(const std::function<void(CPrWizSht&)>& drive) {
    CPrWizSht sheet(nullptr, &book_, false);
    sheet.CallAfter([&] {
      drive(sheet);
      if (sheet.IsModal()) Click(sheet, kIdWizardCancel);
    });
    return sheet.Run();
  }

  // Chooses the printout and goes on with Next until the page shows; the
  // page, or null when the chain ends first.
  static wxWindow* GoTo(CPrWizSht& sheet, PrintWizardKind kind, int pageId) {
    Choose(sheet, kind);
    do {
      Click(sheet, kIdWizardNext);
    } while (sheet.ActivePage()->GetId() != pageId && sheet.ActivePage()->GetId() != kIdFinishPage);
    return sheet.ActivePage()->GetId() == pageId ? sheet.ActivePage() : nullptr;
  }

  static void FinishFrom(CPrWizSht& sheet) {
    while (sheet.ActivePage()->GetId() != kIdFinishPage) Click(sheet, kIdWizardNext);
    Click(sheet, kIdWizardFinish);
  }

  // Sets the printouts' records as an earlier wizard left them.
  static void StoreRecords(const std::function<void(PrintWizardState&)>& set) {
    PrintWizardState state(nullptr, false);
    set(state);
  }
};

// ---- Return Address ------------------------------------------------------------

TEST_F(WizardCustomPages, TheNamesFollowTheGroupFilterAndEachComposesItsOwnAddress) {
  constexpr int kFriends = 3;
  Add("Adams", "Ann", "", "", {kFriends});
  Add("Brown", "Bob");
  Add("Clark", "Cy", "", "", {kFriends});
  FilterOnGroup(kFriends);
  const int result = RunWizard([&](CPrWizSht& sheet) {
    wxWindow* page = GoTo(sheet, kWizardEnvelope, kIdReturnAddressPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Rows(*page, kIdReturnNames), (std::vector<std::string>{"Adams, Ann", "Clark, Cy"}));
    // No text kept: the first name is chosen and composes it.
    EXPECT_EQ(Find<wxListBox>(*page, kIdReturnNames).GetSelection(), 0);
    EXPECT_EQ(Text(*page, kIdReturnText), "Ann Adams");
    ChooseRow(*page, kIdReturnNames, 1);
    EXPECT_EQ(Text(*page, kIdReturnText), "Cy Clark");
    Find<wxCheckBox>(*page, kIdIncludeReturnText).SetValue(true);
    FinishFrom(sheet);
  });
  EXPECT_EQ(result, CPrWizSht::kResultPrint);
  EXPECT_STREQ(thePrintJob.returnText, "Cy Clark");
}

TEST_F(WizardCustomPages, AKeptTextStaysAndAnEmptyListComposesNothing) {
  StoreRecords([](PrintWizardState& state) { state.Envelope().Settings().returnAddress = "Kept\nText"; });
  Add("Adams", "Ann");
  RunWizard([&](CPrWizSht& sheet) {
    wxWindow* page = GoTo(sheet, kWizardEnvelope, kIdReturnAddressPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Text(*page, kIdReturnText), "Kept\nText");
    EXPECT_EQ(Find<wxListBox>(*page, kIdReturnNames).GetSelection(), wxNOT_FOUND);
  });
  browser_.listed.clear();
  StoreRecords([](PrintWizardState& state) { state.Envelope().Settings().returnAddress.clear(); });
  RunWizard([&](CPrWizSht& sheet) {
    wxWindow* page = GoTo(sheet, kWizardEnvelope, kIdReturnAddressPage);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Rows(*page, kIdReturnNames).empty());
    EXPECT_EQ(Text(*page, kIdReturnText), "");
  });
}

// Envelopes and return labels each keep their own return address: a text
// typed and finished for one printout is shown again on its own page the
// next time, and the other printout's page shows its own text, or the text
// composed from the first name while it has none.
TEST_F(WizardCustomPages, EachPrintoutOffersItsOwnReturnAddress) {
  Add("Adams", "Ann");
  struct Typed {
    PrintWizardKind kind;
    const char* text;
  };
  struct Case {
    const char* path;
    std::vector<Typed> typed;  // finished in this order
    std::string envelope;      // then shown on the envelope's page
    std::string returnLabel;   // and on the return labels' page
  };
  const Case cases[] = {
      {"nothing typed yet", {}, "Ann Adams", "Ann Adams"},
      {"return labels -> envelopes", {{kWizardReturnLabel, "Me\nLabel Road"}}, "Ann Adams", "Me\nLabel Road"},
      {"envelopes -> return labels", {{kWizardEnvelope, "Me\nEnvelope Road"}}, "Me\nEnvelope Road", "Ann Adams"},
      {"both typed",
       {{kWizardReturnLabel, "Me\nLabel Road"}, {kWizardEnvelope, "Me\nEnvelope Road"}},
       "Me\nEnvelope Road",
       "Me\nLabel Road"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    StoreRecords([](PrintWizardState& state) {
      state.Envelope().Settings().returnAddress.clear();
      state.Label().Settings().returnText.clear();
    });
    for (const Typed& typed : c.typed) {
      const int result = RunWizard([&](CPrWizSht& sheet) {
        wxWindow* page = GoTo(sheet, typed.kind, kIdReturnAddressPage);
        ASSERT_NE(page, nullptr);
        SetText(*page, kIdReturnText, typed.text);
        FinishFrom(sheet);
      });
      EXPECT_EQ(result, CPrWizSht::kResultPrint);
    }
    const std::pair<PrintWizardKind, std::string> pages[] = {{kWizardEnvelope, c.envelope},
                                                              {kWizardReturnLabel, c.returnLabel}};
    for (const auto& shown : pages) {
      SCOPED_TRACE(shown.first);
      RunWizard([&](CPrWizSht& sheet) {
        wxWindow* page = GoTo(sheet, shown.first, kIdReturnAddressPage);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Text(*page, kIdReturnText), shown.second);
      });
    }
  }
}

// PRINT on the page keeps the printing choices and the page, for envelopes
// in the envelope record, for return labels in the label record, whose
// "Include Return Address" is disabled and not kept.
TEST_F(WizardCustomPages, PrintFromTheReturnAddressPageFillsTheJob) {
  const std::string picture = Home().Path("logo.wmf");
  std::filesystem::copy_file(SourceMetafile(), picture);
  const struct {
    PrintWizardKind kind;
    bool includeTextEnabled;
  } cases[] = {{kWizardEnvelope, true}, {kWizardReturnLabel, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    thePrintJob = PrintJobSettings{};
    const int result = RunWizard([&](CPrWizSht& sheet) {
      wxWindow* page = GoTo(sheet, c.kind, kIdReturnAddressPage);
      ASSERT_NE(page, nullptr);
      EXPECT_EQ(Find<wxCheckBox>(*page, kIdIncludeReturnText).IsEnabled(), c.includeTextEnabled);
      SetText(*page, kIdReturnText, "Me\nMy Street");
      Find<wxCheckBox>(*page, kIdIncludeReturnText).SetValue(true);
      SetText(*page, kIdGraphicPath, picture.c_str());
      Find<wxCheckBox>(*page, kIdIncludeGraphic).SetValue(true);
      Click(*page, kIdPrintNow);
    });
    EXPECT_EQ(result, CPrWizSht::kResultPrint);
    EXPECT_EQ(LastWizardKind, c.kind);
    EXPECT_STREQ(thePrintJob.returnText, "Me\nMy Street");
    EXPECT_EQ(thePrintJob.picturePath, picture);
  }
  PrintWizardState kept(nullptr, false);
  EXPECT_EQ(kept.Envelope().Settings().returnAddress, "Me\nMy Street");
  EXPECT_EQ(kept.Envelope().Settings().includeReturnAddress, 1);
  EXPECT_EQ(kept.Label().Settings().returnText, "Me\nMy Street");
  EXPECT_EQ(kept.Label().Settings().graphicPath, picture);
}

TEST_F(WizardCustomPages, AMissingGraphicIsToldAndItsPathStays) {
  StoreRecords([](PrintWizardState& state) { state.Envelope().Settings().graphicPath = "/nowhere/logo.wmf"; });
  ShownMessage shown;
  RunWizard([&](CPrWizSht& sheet) {
    Choose(sheet, kWizardEnvelope);
    Click(sheet, kIdWizardNext);
    wxTEST_DIALOG(Click(sheet, kIdWizardNext), ExpectMessageBox(shown));
    wxWindow* page = sheet.FindWindow(kIdReturnAddressPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Text(*page, kIdGraphicPath), "/nowhere/logo.wmf");
    EXPECT_FALSE(static_cast<CPrCusP11*>(page)->Preview().HasPicture());
  });
  EXPECT_EQ(shown.message, "Graphic /nowhere/logo.wmf was not found.");
}

// The example follows the path as it is typed: a path naming a picture
// that is there shows it, one naming nothing shows none.
TEST_F(WizardCustomPages, TheExampleFollowsATypedPath) {
  RunWizard([&](CPrWizSht& sheet) {
    auto* page = dynamic_cast<CPrCusP11*>(GoTo(sheet, kWizardEnvelope, kIdReturnAddressPage));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->Preview().HasPicture());
    auto& path = Find<wxTextCtrl>(*page, kIdGraphicPath);
    for (const std::string& typed : {SourceMetafile(), std::string("/nowhere/other.wmf"), SourceMetafile()}) {
      SCOPED_TRACE(typed);
      path.SetFocus();
      path.SelectAll();
      path.WriteText(wxString::FromUTF8(typed));
      EXPECT_EQ(page->Preview().HasPicture(), typed == SourceMetafile());
    }
  });
}

// Without a graphic the page proposes a picture that is there and shows it
// (the program's own, or "images.wmf" in the user's own "Graphics" folder
// once the user keeps one there), and none when no picture is there.
TEST_F(WizardCustomPages, WithoutAGraphicAPictureThatIsThereIsProposed) {
  const std::string shipped = ProgramFolders::ResourceDir() + "graphics/images.wmf";
  const std::string own = ProgramFolders::DataDir() + "Graphics/images.wmf";
  struct Case {
    std::string folder;  // where the picture goes first ("": none)
    std::string proposed;
  };
  const Case cases[] = {
      {"", ""},
      {ProgramFolders::ResourceDir() + "graphics", shipped},
      {ProgramFolders::DataDir() + "Graphics", own},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.proposed);
    if (!c.folder.empty()) {
      std::filesystem::create_directories(c.folder);
      std::filesystem::copy_file(std::string(KV_SOURCE_RESOURCES) + "/graphics/images.wmf", c.folder + "/images.wmf");
    }
    RunWizard([&](CPrWizSht& sheet) {
      wxWindow* page = GoTo(sheet, kWizardEnvelope, kIdReturnAddressPage);
      ASSERT_NE(page, nullptr);
      EXPECT_EQ(Text(*page, kIdGraphicPath), c.proposed);
      EXPECT_EQ(static_cast<CPrCusP11*>(page)->Preview().HasPicture(), !c.proposed.empty());
    });
  }
}

// ---- Date Range ----------------------------------------------------------------

class WizardDatePage : public WizardCustomPages {
 protected:
  MonthFirstDates dates_;
  Clock::Fixed today_{LocalMoment(2026, 12, 10, 12)};
};

TEST_F(WizardDatePage, NextKeepsTheProposedRangeAndPrintASingleDay) {
  const int result = RunWizard([&](CPrWizSht& sheet) {
    wxWindow* page = GoTo(sheet, kWizardCallLog, kIdDateRangePage);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(On(*page, kIdRangeOfDays));
    EXPECT_EQ(Text(*page, kIdSingleDayDate), "12/10/2026");
    EXPECT_EQ(Text(*page, kIdFirstDay), "12/1/2026");
    EXPECT_EQ(Text(*page, kIdLastDay), "1/1/2027");
    EXPECT_TRUE(HoldsSidePicture(*page));
    Click(sheet, kIdWizardNext);
    EXPECT_EQ(sheet.ActivePage()->GetId(), kIdFinishPage);
    EXPECT_FALSE(HoldsSidePicture(*page));
    EXPECT_EQ(sheet.State().CallLog().Settings().firstDate, Day(12, 1, 2026));
    EXPECT_EQ(sheet.State().CallLog().Settings().lastDate, Day(1, 1, 2027));
    Click(sheet, kIdWizardBack);
    ChooseRadio(*page, kIdSingleDay);
    SetText(*page, kIdSingleDayDate, "12/24/2026");
    Click(*page, kIdPrintNow);
  });
  EXPECT_EQ(result, CPrWizSht::kResultPrint);
  EXPECT_EQ(thePrintJob.printKind, kPrintKindCallLog);
  EXPECT_EQ(thePrintJob.rangeFrom, Day(12, 24, 2026));
  EXPECT_EQ(thePrintJob.rangeTo, 0);
}

// Next and PRINT refuse a date that does not read, tell the user
// how to write it and put the focus on it; nothing is kept.
TEST_F(WizardDatePage, NextAndPrintRefuseADateThatDoesNotRead) {
  const struct {
    const char* what;
    int button;
    int edit;
    const char* text;
  } cases[] = {{"Next with an empty first day", kIdWizardNext, kIdFirstDay, ""},
               {"PRINT with letters as the last day", kIdPrintNow, kIdLastDay, "soon"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    thePrintJob = PrintJobSettings{};
    ShownMessage shown;
    const int result = RunWizard([&](CPrWizSht& sheet) {
      wxWindow* page = GoTo(sheet, kWizardCallLog, kIdDateRangePage);
      ASSERT_NE(page, nullptr);
      SetText(*page, c.edit, c.text);
      wxWindow& pressed = c.button == kIdPrintNow ? *page : static_cast<wxWindow&>(sheet);
      wxTEST_DIALOG(Click(pressed, c.button), ExpectMessageBox(shown));
      EXPECT_EQ(sheet.ActivePage(), page);
      EXPECT_TRUE(sheet.IsModal());
      EXPECT_EQ(wxWindow::FindFocus(), page->FindWindow(c.edit));
      EXPECT_EQ(sheet.State().CallLog().Settings().firstDate, 0);
    });
    EXPECT_EQ(result, CPrWizSht::kResultNothing);
    EXPECT_EQ(shown.message, "Invalid date in field. Please enter a date in the format MM/DD or MM/DD/YYYY.");
    EXPECT_EQ(thePrintJob.printKind, 0);
  }
  PrintWizardState kept(nullptr, false);
  EXPECT_EQ(kept.CallLog().Settings().firstDate, 0);
}

// ---- List/Year -----------------------------------------------------------------

class WizardListYearPage : public WizardCustomPages {
 protected:
  void SetUp() override {
    WizardCustomPages::SetUp();
    const char* names[10] = {"Christmas", "Birthday", "", "Easter", "Thank You", "", "", "", "", ""};
    for (size_t i = 0; i < 10; ++i) std::strcpy(db_.GetCardListTable()->lists[i].name, names[i]);
  }
};

// With an unnamed list in third place, the row after it prints its
// own list (index 3), not the fourth list's position in the table.
TEST_F(WizardListYearPage, TheChosenRowsOwnListAndTheYearsReachTheJob) {
  const int result = RunWizard([&](CPrWizSht& sheet) {
    wxWindow* page = GoTo(sheet, kWizardCardTracker, kIdCardYearsPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Rows(*page, kIdCardTypes), (std::vector<std::string>{"Christmas", "Birthday", "Easter", "Thank You"}));
    EXPECT_EQ(Find<wxListBox>(*page, kIdCardTypes).GetSelection(), 0);
    EXPECT_TRUE(On(*page, kIdSingleYear));
    EXPECT_EQ(Year(*page, kIdSingleYearEdit), "1994");
    EXPECT_TRUE(HoldsSidePicture(*page));
    ChooseRow(*page, kIdCardTypes, 2);
    ChooseRadio(*page, kIdRangeOfYears);
    Find<CCMeasureEdit>(*page, kIdFirstYear).ChangeValue("1995");
    Find<CCMeasureEdit>(*page, kIdLastYear).ChangeValue("2001");
    Click(sheet, kIdWizardNext);
    const CardTrackerSettingsFields& kept = sheet.State().CardTracker().Settings();
    EXPECT_EQ(kept.cardListType, 3);
    EXPECT_EQ(kept.firstYear, 1995);
    EXPECT_EQ(kept.lastYear, 2001);
    FinishFrom(sheet);
  });
  EXPECT_EQ(result, CPrWizSht::kResultPrint);
  EXPECT_EQ(thePrintJob.cardList, 3);
  EXPECT_EQ(thePrintJob.rangeFrom, 1995);
  EXPECT_EQ(thePrintJob.rangeTo, 2001);
}

TEST_F(WizardListYearPage, TheKeptListAndRangeAreShownAndPrintKeepsThem) {
  StoreRecords([](PrintWizardState& state) {
    CardTrackerSettingsFields& f = state.CardTracker().Settings();
    f.cardListType = 4;
    f.firstYear = 1996;
    f.lastYear = 2000;
  });
  const int result = RunWizard([&](CPrWizSht& sheet) {
    wxWindow* page = GoTo(sheet, kWizardCardTracker, kIdCardYearsPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Find<wxListBox>(*page, kIdCardTypes).GetStringSelection(), "Thank You");
    EXPECT_TRUE(On(*page, kIdRangeOfYears));
    EXPECT_EQ(Year(*page, kIdSingleYearEdit), "1997");
    EXPECT_EQ(Year(*page, kIdFirstYear), "1996");
    EXPECT_EQ(Year(*page, kIdLastYear), "2000");
    ChooseRadio(*page, kIdSingleYear);
    Click(*page, kIdPrintNow);
  });
  EXPECT_EQ(result, CPrWizSht::kResultPrint);
  EXPECT_EQ(thePrintJob.cardList, 4);
  EXPECT_EQ(thePrintJob.rangeFrom, 1997);
  EXPECT_EQ(thePrintJob.rangeTo, 0);
}

}  // namespace

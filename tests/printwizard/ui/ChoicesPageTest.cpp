// The printing-choices page over a print store of its own: the tree of stock
// and saved definitions, the last choice chosen again, folders, Delete Saved
// and Defaults, the preview picture, and PRINT, which ends the wizard with
// only the definition choice stored.

#include <gtest/gtest.h>

#include <algorithm>

#include <wx/stattext.h>


#include "core/ui/draw/MaskedBitmapButton.h"
#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABReportKinds.h"
#include "printdefs/ABTemplateCatalog.h"
#include "printwizard/PrintWizardIds.h"
#include "printwizard/ui/PrWizPg2.h"
#include "tests/printwizard/PrintWizardFixture.h"
#include "tests/printwizard/SavedReportsFolder.h"
#include "tests/printwizard/ui/WizardDriving.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/RecordedPrompts.h"
#include "tests/support/WritesRefused.h"

namespace {

// Fills a print store, opens the wizard on it and inspects the printing-choices page from inside
// the wizard's event loop. Definitions are known by their store position, the order in which Add
// wrote them, and ItemOf leads from that position to the tree item, whether it lies at the top or
// in the folder. The store and the last choice have to be set before OnChoicesPage, which builds
// and runs the sheet. Checks made after it returns read the store or the settings through new
// objects, so they see what was kept and not what the page showed.
constexpr int kStockPreview = 756;  // the one picture every test store has

class ChoicesPage : public PrintWizardFixture {
 protected:
  void SetUp() override {
    PrintWizardFixture::SetUp();
    LinkProgramResources(Home(), {"pictures", "metafiles"});
  }

  // An empty folder puts the definition at the top of the tree; otherwise it names the folder that
  // holds it.
  struct Definition {
    const char* name;
    const char* folder;
    const char* templateName;
    bool stock;
  };
  template <class Kind>
  static void Add(std::initializer_list<Definition> definitions) {
    for (const Definition& d : definitions) {
      Kind definition;
      definition.SetName(d.name);
      definition.SetGroupText(d.folder);
      definition.SetTemplateName(d.templateName);
      definition.SetDescription(std::string("About ") + d.name);
      definition.SetPreviewId(kStockPreview);
      definition.SetStockFlag(d.stock ? 1 : 0);
      const int position = definition.AddNew();
      // AddNew gives the new definition's position, or a negative number on failure; the default
      // copy below is made for that same position.
      ASSERT_GE(position, 0);
      // The default copy is taken while the definition is still unchanged, so a stock one starts
      // out with nothing for Defaults to restore.
      if (d.stock) {
      ASSERT_TRUE(definition.MakeDefaultCopy(position));
    }
    }
  }
  static void AddTemplate(const std::string& name) {
    CABAddrRecTemp templates;
    templates.SetName(name);
    templates.SetStockFlag(1);
    ASSERT_GE(templates.AddNew(), 0);
  }
  // Three stock reports at the top and two saved ones in their folder.
  static void AddReports() {
    // The tests rely on these positions: Phone List 0, Address List 1, Full Page 2, Mine 3, Club
    // 4. Adding a report anywhere but at the end shifts them.
    Add<CABReportClass>({{"Phone List", "", "", true},
                         {"Address List", "", "", true},
                         {"Full Page", "", "", true},
                         {"Mine", kSaved, "", false},
                         {"Club", kSaved, "", false}});
  }
  static void SetLastReportChoice(const std::string& name, int position) {
    // Name and position are set independently, so a test can pair a name with a position that
    // holds another definition. The state is gone before the wizard opens with one of its own.
    PrintWizardState state(nullptr, false);
    state.Report().Settings().lastName = name;
    state.Report().Settings().lastIndex = position;
  }

  // Runs the wizard, goes on from the kind page with the printout and runs
  // `onPage` on its printing-choices page; the wizard's result.
  static int OnChoicesPage(PrintWizardKind kind, const std::function<void(CPrWizSht&, CPrWizPg2&)>& onPage) {
    CPrWizSht sheet(nullptr, nullptr, false);
    // Run blocks until the wizard ends, so the steps are queued first and carried out once its
    // event loop turns.
    sheet.CallAfter([&] {
      Choose(sheet, kind);
      Click(sheet, kIdWizardNext);
      auto* page = dynamic_cast<CPrWizPg2*>(sheet.ActivePage());
      // A fatal assertion would leave this lambda before the Cancel below and keep the wizard
      // open, hence the plain expectation and the test of the pointer.
      EXPECT_NE(page, nullptr);
      if (page) onPage(sheet, *page);
      // The steps may have ended the wizard themselves, as PRINT does; Cancel is only for a sheet
      // that is still running.
      if (sheet.IsModal()) Click(sheet, kIdWizardCancel);
    });
    return sheet.Run();
  }

  // The tree as text: item texts, children in braces.
  static std::string Shape(const wxTreeCtrl& tree, const wxTreeItemId& parent) {
    std::string out;
    // The cookie holds the place among one parent's children, so each level of the recursion needs
    // its own.
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree.GetFirstChild(parent, cookie); item.IsOk(); item = tree.GetNextChild(parent, cookie)) {
      if (!out.empty()) out += " ";
      out += tree.GetItemText(item).utf8_string();
      // The braces follow the folder's text directly: a top item A and a folder B with C and D
      // give "A B{C D}".
      if (tree.ItemHasChildren(item)) out += "{" + Shape(tree, item) + "}";
    }
    return out;
  }
  static std::string Shape(const CPrWizPg2& page) { return Shape(page.Tree(), page.Tree().GetRootItem()); }
  static wxTreeItemId Folder(const CPrWizPg2& page) {
    wxTreeItemIdValue cookie;
    const wxTreeCtrl& tree = page.Tree();
    // Only the top level is searched, by the folder's text; without such a folder the result is an
    // invalid item.
    for (wxTreeItemId item = tree.GetFirstChild(tree.GetRootItem(), cookie); item.IsOk();
         item = tree.GetNextChild(tree.GetRootItem(), cookie))
      if (tree.GetItemText(item) == kSaved) return item;
    return {};
  }
  static bool Enabled(const CPrWizPg2& page, int id) { return page.FindWindow(id)->IsEnabled(); }
  static wxString Description(const CPrWizPg2& page) { return page.FindWindow(kIdChoicesDescription)->GetLabel(); }
};

TEST_F(ChoicesPage, ShowsTheStockDefinitionsAndTheSavedOnesInTheirFolder) {
  AddReports();
  // The label is in the store during the report run as well, so the shape expected there also
  // shows that labels stay out of the report tree.
  Add<CABLabelClass>({{"Avery 5160", "", "", true}});
  OnChoicesPage(kWizardReport, [](CPrWizSht&, CPrWizPg2& page) {
    EXPECT_EQ(Shape(page), "Phone List Address List Full Page Open Your Saved Reports{Mine Club}");
    const wxTreeCtrl& tree = page.Tree();
    EXPECT_EQ(tree.GetItemImage(page.ItemOf(0)), 1);  // a report
    EXPECT_EQ(tree.GetItemImage(Folder(page)), 4);    // a closed folder
    // The picture has to follow the folder's state both ways: 2 while open, 4 again once closed.
    page.Tree().Expand(Folder(page));
    EXPECT_EQ(tree.GetItemImage(Folder(page)), 2);
    page.Tree().Collapse(Folder(page));
    EXPECT_EQ(tree.GetItemImage(Folder(page)), 4);
    EXPECT_EQ(tree.GetImageList()->GetImageCount(), 9);
  });
  // Return labels are offered from the same label definitions, but with a picture of their own.
  OnChoicesPage(kWizardReturnLabel, [](CPrWizSht&, CPrWizPg2& page) {
    EXPECT_EQ(Shape(page), "Avery 5160");
    EXPECT_EQ(page.Tree().GetItemImage(page.ItemOf(0)), 8);  // a return label
  });
}

TEST_F(ChoicesPage, TheLastChoiceIsChosenAgainByNameAndPosition) {
  AddReports();
  const struct {
    const char* name;
    int position;
    int selected;  // -1: none
  } cases[] = {{"Club", 4, 4}, {"Address List", 1, 1}, {"Club", 3, -1}, {"Gone", 2, -1}};
  // Name and position must both match. Club at 3 fails because Mine is there, and Gone at 2
  // because Full Page is there, so neither half is enough to choose a definition.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetLastReportChoice(c.name, c.position);
    OnChoicesPage(kWizardReport, [&](CPrWizSht& sheet, CPrWizPg2& page) {
      const wxTreeItemId selected = page.Tree().GetSelection();
      if (c.selected < 0) {
        // The tree's hidden root stands for no choice.
        EXPECT_TRUE(!selected.IsOk() || selected == page.Tree().GetRootItem());
        EXPECT_EQ(Description(page), "");
        // The picture of the last definition in store order.
        EXPECT_FALSE(page.Preview().IsEmpty());
        return;
      }
      EXPECT_EQ(selected, page.ItemOf(c.selected));
      // Club lies inside the saved folder, so it can be visible only if the page opened that
      // folder for it.
      EXPECT_TRUE(page.Tree().IsVisible(selected));
      EXPECT_EQ(Description(page), wxString("About ") + c.name);
      EXPECT_EQ(sheet.State().Chosen().index, c.selected);
      EXPECT_EQ(sheet.State().Chosen().name, c.name);
      EXPECT_FALSE(page.Preview().IsEmpty());
      // Saved definitions may be deleted; stock ones only returned to their
      // defaults, and these are as their defaults left them.
      EXPECT_EQ(Enabled(page, kIdDeleteSaved), std::string(c.name) == "Club");
      EXPECT_EQ(Enabled(page, kIdDefaults), std::string(c.name) == "Club");
    });
  }
}

TEST_F(ChoicesPage, AFolderOffersOnlyBack) {
  AddReports();
  SetLastReportChoice("Club", 4);
  OnChoicesPage(kWizardReport, [](CPrWizSht& sheet, CPrWizPg2& page) {
    // Starting from a chosen definition shows Next and PRINT available first, so their loss below
    // comes from selecting the folder.
    EXPECT_TRUE(Shown(sheet, kIdWizardNext));
    EXPECT_TRUE(page.PrintNowButton()->IsEnabled());
    page.Tree().SelectItem(Folder(page));
    EXPECT_TRUE(Shown(sheet, kIdWizardBack));
    EXPECT_FALSE(Shown(sheet, kIdWizardNext));
    EXPECT_FALSE(Enabled(page, kIdDeleteSaved));
    EXPECT_FALSE(Enabled(page, kIdDefaults));
    EXPECT_FALSE(page.PrintNowButton()->IsEnabled());
    EXPECT_EQ(Description(page), "");
    EXPECT_FALSE(page.Preview().IsEmpty());  // the default picture
    // Leaving the folder for a definition has to bring back what the folder took away.
    page.Tree().SelectItem(page.ItemOf(2));
    EXPECT_TRUE(Shown(sheet, kIdWizardNext));
    EXPECT_TRUE(page.PrintNowButton()->IsEnabled());
  });
}

TEST_F(ChoicesPage, DeleteSavedAsksAndTakesTheDefinitionOut) {
  AddReports();
  SetLastReportChoice("Mine", 3);
  const struct {
    int answer;
    const char* shape;
    int count;
  } cases[] = {{wxID_NO, "Phone List Address List Full Page Open Your Saved Reports{Mine Club}", 5},
               {wxID_YES, "Phone List Address List Full Page Open Your Saved Reports{Club}", 4}};
  // Both answers work on one store, and their order matters: No has to leave Mine in place for the
  // Yes round to delete.
  for (const auto& c : cases) {
    OnChoicesPage(kWizardReport, [&](CPrWizSht& sheet, CPrWizPg2& page) {
      ShownMessage shown;
      ANSWER_PROMPT(Click(page, kIdDeleteSaved), AnswerPrompt(shown, c.answer));
      EXPECT_EQ(shown.message, "Delete Mine?");
      EXPECT_EQ(Shape(page), c.shape);
      // The choice is the definition now at that position.
      EXPECT_EQ(sheet.State().Chosen().index, 3);
      // Deleting Mine at 3 moves Club from 4 to 3, so the same index now stands for another
      // definition.
      EXPECT_EQ(sheet.State().Chosen().name, c.answer == wxID_YES ? "Club" : "Mine");
      EXPECT_EQ(Description(page), c.answer == wxID_YES ? "About Club" : "About Mine");
    });
    // The wizard ended with Cancel, yet the deletion stands: it is written when the question is
    // answered, not when the wizard finishes.
    EXPECT_EQ(CABReportClass().GetCount(), c.count);
  }
  // The last one of the folder takes the folder with it.
  SetLastReportChoice("Club", 3);
  // Club is found at 3, where the first deletion moved it. Once it goes too, positions 0 to 2
  // remain and the choice falls back to the last of them, Full Page.
  OnChoicesPage(kWizardReport, [](CPrWizSht& sheet, CPrWizPg2& page) {
    ShownMessage shown;
    ANSWER_PROMPT(Click(page, kIdDeleteSaved), AnswerPrompt(shown, wxID_YES));
    EXPECT_EQ(Shape(page), "Phone List Address List Full Page");
    EXPECT_EQ(sheet.State().Chosen().name, "Full Page");
  });
}

TEST_F(ChoicesPage, DeletingASavedReturnLabelLeavesTheStockTemplate) {
  AddTemplate("Return Address");
  // A return label saved under a new name names the stock one's template.
  Add<CABLabelClass>({{"Avery 5267", "", "Return Address", true}, {"My Return", kSaved, "Return Address", false}});
  OnChoicesPage(kWizardReturnLabel, [](CPrWizSht&, CPrWizPg2& page) {
    page.Tree().SelectItem(page.ItemOf(1));
    ShownMessage shown;
    ANSWER_PROMPT(Click(page, kIdDeleteSaved), AnswerPrompt(shown, wxID_YES));
    EXPECT_EQ(Shape(page), "Avery 5267");
  });
  // Both labels name this template, so deleting one of them must not take it away from the other.
  EXPECT_EQ(CABTemplateCatalog::FindTemplate("Return Address"), 0);
  EXPECT_EQ(CABLabelClass().GetCount(), 1);
}

TEST_F(ChoicesPage, DefaultsReturnACustomisedDefinitionToItsDefaultCopy) {
  AddReports();
  {
    // This customises Address List behind its default copy: the text changes and the saved-copy
    // flag is cleared, while the copy made by Add keeps "About Address List".
    CABReportClass reports;
    reports.LoadAt(1);
    reports.SetDescription("Changed");
    reports.SetSavedCopyFlag(0);
    ASSERT_TRUE(reports.SaveAt(1));
  }
  SetLastReportChoice("Address List", 1);
  OnChoicesPage(kWizardReport, [](CPrWizSht& sheet, CPrWizPg2& page) {
    EXPECT_EQ(Description(page), "Changed");
    // Customising a stock definition does not make it a saved one, so it still cannot be deleted.
    EXPECT_FALSE(Enabled(page, kIdDeleteSaved));
    ASSERT_TRUE(Enabled(page, kIdDefaults));
    ShownMessage shown;
    // No comes first, to show that the question alone changes nothing and that Defaults can be
    // pressed again.
    ANSWER_PROMPT(Click(page, kIdDefaults), AnswerPrompt(shown, wxID_NO));
    EXPECT_EQ(shown.message, "Replace customized settings with the defaults?");
    EXPECT_EQ(Description(page), "Changed");
    ANSWER_PROMPT(Click(page, kIdDefaults), AnswerPrompt(shown, wxID_YES));
    EXPECT_EQ(Description(page), "About Address List");
    EXPECT_EQ(sheet.State().Chosen().description, "About Address List");
    EXPECT_EQ(page.Tree().GetSelection(), page.ItemOf(1));
    // Once restored, the definition equals its default copy and the button goes off again.
    EXPECT_FALSE(Enabled(page, kIdDefaults));
  });
  // A new object reads the store, which shows that the restored text was written and that the
  // report is still a stock one.
  CABReportClass reports;
  reports.LoadAt(1);
  EXPECT_EQ(reports.GetDescription(), "About Address List");
  EXPECT_EQ(reports.GetStockFlag(), 1);
}

// When the store takes no write, Delete Saved and Defaults show the failure
// after the question, and the page goes on with what it showed.
TEST_F(ChoicesPage, AFailedStoreWriteIsShownAndThePageStaysAsItWas) {
  AddReports();
  {
    CABReportClass reports;
    reports.LoadAt(3);
    // The default copy has to be made before the text changes; it then differs from the
    // definition, and a restore that went through would be noticed.
    ASSERT_TRUE(reports.MakeDefaultCopy(3));
    reports.SetDescription("Changed");
    reports.SetSavedCopyFlag(0);
    ASSERT_TRUE(reports.SaveAt(3));
  }
  const struct {
    int button;
    const char* question;
  } cases[] = {{kIdDeleteSaved, "Delete Mine?"}, {kIdDefaults, "Replace customized settings with the defaults?"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question);
    SetLastReportChoice("Mine", 3);
    OnChoicesPage(kWizardReport, [&](CPrWizSht& sheet, CPrWizPg2& page) {
      const std::string shape = Shape(page);
      ASSERT_TRUE(Enabled(page, c.button));
      RecordedPrompts prompts;
      {
        // Writes are refused for the click alone, so that opening and closing the wizard are not
        // affected.
        const WritesRefused refused;
        Click(page, c.button);
      }
      // The order counts: the question is put first, and the failure shows only after the attempt
      // to write.
      EXPECT_EQ(prompts.shown, (std::vector<std::string>{c.question, "PutRes unsuccessful"}));
      EXPECT_EQ(Shape(page), shape);
      EXPECT_EQ(page.Tree().GetSelection(), page.ItemOf(3));
      EXPECT_EQ(Description(page), "Changed");
      EXPECT_EQ(sheet.State().Chosen().name, "Mine");
      EXPECT_TRUE(Enabled(page, kIdDeleteSaved));
      EXPECT_TRUE(Enabled(page, kIdDefaults));
    });
  }
  // The count, the text and the cleared flag together show that neither attempt left a partial
  // change in the store.
  CABReportClass reports;
  EXPECT_EQ(reports.GetCount(), 5);
  reports.LoadAt(3);
  EXPECT_EQ(reports.GetDescription(), "Changed");
  EXPECT_EQ(reports.GetSavedCopyFlag(), 0);
}

// The id of the page that follows page in the sheet's chain.
int PageAfter(const CPrWizSht& sheet, const CPrWizPage& page) {
  const auto& pages = sheet.Pages();
  // Pages are compared by address, so the argument has to be the sheet's own page object.
  const auto at = std::find(pages.begin(), pages.end(), &page);
  // The result is -1 both for a page that is not in the chain and for the last one, which has none
  // after it.
  return at != pages.end() && at + 1 != pages.end() ? (*(at + 1))->GetId() : -1;
}

TEST_F(ChoicesPage, DoubleClickingADefinitionGoesOn) {
  AddReports();
  OnChoicesPage(kWizardReport, [](CPrWizSht& sheet, CPrWizPg2& page) {
    // The folder comes first because activating it leaves the wizard on this page; the definition
    // leads away from it. The page expected next is worked out here, before anything moves.
    const struct {
      wxTreeItemId item;
      int page;
    } cases[] = {{Folder(page), kIdChoicesPage}, {page.ItemOf(0), PageAfter(sheet, page)}};
    for (const auto& c : cases) {
      page.Tree().SelectItem(c.item);
      // The event is made by hand and handled at once, so the active page can be checked right
      // after it.
      wxTreeEvent activated(wxEVT_TREE_ITEM_ACTIVATED, &page.Tree(), c.item);
      page.Tree().GetEventHandler()->ProcessEvent(activated);
      EXPECT_EQ(sheet.ActivePage()->GetId(), c.page);
    }
  });
}

TEST_F(ChoicesPage, PrintOnALabelJobStoresOnlyTheDefinitionChoice) {
  Add<CABLabelClass>({{"Avery 5160", "", "", true}, {"Avery 5163", "", "", true}});
  {
    // These settings stand for an earlier label job. They are stored before the wizard opens, so
    // it can pass them on without visiting the pages that edit them.
    PrintWizardState state(nullptr, false);
    LabelSettingsFields& label = state.Label().Settings();
    label.lastName = "Avery 5160";
    label.startRow = 3;
    label.startColumn = 2;
    label.addressRange = kRangeSelected;
  }
  const int result = OnChoicesPage(kWizardLabel, [](CPrWizSht&, CPrWizPg2& page) {
    auto* print = dynamic_cast<CMaskedBitmapButton*>(page.PrintNowButton());
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->HasPicture());
    page.Tree().SelectItem(page.ItemOf(1));
    // PRINT ends the wizard from within the steps, so OnChoicesPage finds the sheet no longer
    // modal and skips Cancel.
    Click(page, kIdPrintNow);
  });
  EXPECT_EQ(result, CPrWizSht::kResultPrint);
  EXPECT_EQ(thePrintJob.printKind, kPrintKindLabel);
  EXPECT_EQ(thePrintJob.definitionIndex, 1);
  // Row 3, column 2 and the address range come from the earlier job; only the definition index is
  // new.
  EXPECT_EQ(thePrintJob.startRow, 3);
  EXPECT_EQ(thePrintJob.startColumn, 2);
  EXPECT_EQ(thePrintJob.addressRange, kRangeSelected);
  EXPECT_EQ(LastWizardKind, kWizardLabel);
  // A new state shows what was kept: name and position moved to Avery 5163 while the start row is
  // still 3.
  PrintWizardState stored(nullptr, false);
  EXPECT_EQ(stored.Label().Settings().lastName, "Avery 5163");
  EXPECT_EQ(stored.Label().Settings().lastIndex, 1);
  EXPECT_EQ(stored.Label().Settings().startRow, 3);
}

TEST_F(ChoicesPage, EveryPageBetweenTheKindPageAndTheFinishPageCarriesPrint) {
  CPrWizSht sheet(nullptr, nullptr, false);
  sheet.CallAfter([&] {
    // No printout is chosen first, so the pages looked at are those of the kind the wizard opens
    // with.
    Click(sheet, kIdWizardNext);
    for (const CPrWizPage* page : sheet.Pages()) {
      const bool carries = page->PrintNowButton() != nullptr;
      // PRINT is required on the pages in between and forbidden on the two ends; the page id is
      // printed to tell which one failed.
      EXPECT_EQ(carries, page != &sheet.KindPage() && page->GetId() != kIdFinishPage) << page->GetId();
    }
    Click(sheet, kIdWizardCancel);
  });
  sheet.Run();
}

}  // namespace

// The printing-choices page's definitions over a print store: read in store
// order and arranged as the tree, a saved definition deleted with or without
// its template, and a customised definition returned to its defaults.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABPrintStore.h"
#include "printdefs/ABReportKinds.h"
#include "printdefs/ABTemplateCatalog.h"
#include "printwizard/DefinitionChoices.h"
#include "tests/printwizard/PrintWizardFixture.h"
#include "tests/printwizard/SavedReportsFolder.h"
#include "tests/support/RecordedPrompts.h"
#include "tests/support/WritesRefused.h"

namespace {

// Tests fill the fixture's fresh store through the record classes, then work through
// DefinitionChoices and read the store again to see what was really written.
class DefinitionChoicesTest : public PrintWizardFixture {
 protected:
  struct Definition {
    const char* name;
    const char* folder;
    const char* templateName;
    int previewId;
    bool stock;
  };
  // Kind is the record class, so reports and labels go through the same steps. It returns void
  // because the ASSERT macros need that; a failed one leaves only this helper, not the calling
  // test.
  template <class Kind>
  static void Add(const Definition& d) {
    Kind definition;
    definition.SetName(d.name);
    definition.SetGroupText(d.folder);
    definition.SetTemplateName(d.templateName);
    definition.SetDescription(std::string("About ") + d.name);
    definition.SetPreviewId(d.previewId);
    definition.SetStockFlag(d.stock ? 1 : 0);
    const int position = definition.AddNew();
    ASSERT_GE(position, 0);
    // Only a stock definition gets a default copy here. A test that restores a saved one has to
    // make the copy itself.
    if (d.stock) {
      ASSERT_TRUE(definition.MakeDefaultCopy(position));
    }
  }
  // The row count is the mark the tests look for later: it tells a restored template from a
  // changed one. The default copy is taken with this count.
  static void AddTemplate(const std::string& name, int rows) {
    CABAddrRecTemp templates;
    templates.SetName(name);
    templates.SetRowCount(rows);
    templates.SetStockFlag(1);
    const int position = templates.AddNew();
    ASSERT_GE(position, 0);
    ASSERT_TRUE(templates.MakeDefaultCopy(position));
  }
  // Three stock reports at the top and two saved ones in their folder.
  static void AddReports() {
    // Store order fixes the positions the tests use: the stock reports take 0 to 2, Mine 3, Club 4
    // and Team 5.
    AddTemplate("Two Lines", 2);
    for (const Definition& d : {Definition{"Phone List", "", "Two Lines", 757, true},
                                Definition{"Address List", "", "Two Lines", 758, true},
                                Definition{"Full Page", "", "Two Lines", 759, true},
                                Definition{"Mine", kSaved, "Two Lines", 760, false},
                                Definition{"Club", kSaved, "Two Lines", 761, false},
                                Definition{"Team", kSaved, "Two Lines", 762, false}})
      Add<CABReportClass>(d);
  }
  // Joins the fields with bars, as in "Club|About Club|761", so one comparison covers order and
  // content. Folder and flags are not in it and need checks of their own.
  static std::vector<std::string> Names(const DefinitionChoices& choices) {
    std::vector<std::string> names;
    for (const StoredDefinition& d : choices.Definitions())
      names.push_back(d.name + "|" + d.description + "|" + std::to_string(d.previewId));
    return names;
  }
  // The page's two changes to the store, of the definition at position 3.
  struct Change {
    const char* name;
    std::function<bool(DefinitionChoices&)> run;
  };
  // Position 3 is Mine, the first saved report of AddReports. Each function returns what the
  // change itself reports.
  static std::vector<Change> Changes() {
    return {{"Delete", [](DefinitionChoices& c) { return c.Delete(3); }},
            {"Defaults", [](DefinitionChoices& c) { return c.RestoreDefaults(3); }}};
  }
  // Lists the folder's children with a semicolon after each, as in "Mine;Club;Team;". The result
  // is empty when the tree has no folder.
  static std::string FolderOf(const DefinitionTree& tree) {
    std::string children;
    for (const DefinitionTree::Item& top : tree.TopLevel())
      if (top.position == DefinitionTree::kFolder)
        for (const DefinitionTree::Item& child : top.children) children += child.text + ";";
    return children;
  }
};

TEST_F(DefinitionChoicesTest, ReadsTheStoredDefinitionsOfThePrintoutInStoreOrder) {
  AddReports();
  // A label in the same store must not turn up among the reports, so the count below stays at six.
  Add<CABLabelClass>({"Return", "", "Two Lines", 0, true});
  const DefinitionChoices reports(kWizardReport);
  ASSERT_EQ(reports.Definitions().size(), 6u);
  const StoredDefinition& club = *reports.At(4);
  EXPECT_EQ(club.name, "Club");
  EXPECT_EQ(club.folder, kSaved);
  EXPECT_EQ(club.description, "About Club");
  EXPECT_EQ(club.previewId, 761);
  EXPECT_FALSE(club.stock);
  EXPECT_TRUE(reports.At(0)->stock);
  EXPECT_TRUE(reports.At(0)->savedCopy);
  // With six definitions the last position is 5; a position past either end gives null.
  EXPECT_EQ(reports.At(6), nullptr);
  EXPECT_EQ(reports.At(-1), nullptr);
  const DefinitionTree tree = reports.Tree();
  // Three stock reports and one folder; the saved reports count only as the folder's children.
  ASSERT_EQ(tree.TopLevel().size(), 4u);
  EXPECT_EQ(tree.TopLevel()[3].text, kSaved);
  EXPECT_EQ(FolderOf(tree), "Mine;Club;Team;");
  // Mailing labels and return labels share the label definitions.
  EXPECT_EQ(DefinitionChoices(kWizardReturnLabel).Definitions().size(), 1u);
  EXPECT_TRUE(DefinitionChoices(kWizardLetters).Definitions().empty());
}

TEST_F(DefinitionChoicesTest, DeletingASavedDefinitionKeepsTheOthersAndDropsAnEmptyFolder) {
  AddReports();
  DefinitionChoices reports(kWizardReport);
  ASSERT_TRUE(reports.Delete(3));
  const std::vector<std::string> left = {"Phone List|About Phone List|757", "Address List|About Address List|758",
                                         "Full Page|About Full Page|759", "Club|About Club|761",
                                         "Team|About Team|762"};
  EXPECT_EQ(Names(reports), left);
  // A new object reads the store afresh, so this checks the stored records and not just the list
  // in memory.
  EXPECT_EQ(Names(DefinitionChoices(kWizardReport)), left);  // as stored
  // After the first deletion Club is at 3 and Team at 4. Taking the higher position first leaves
  // Club where it is for the next call.
  ASSERT_TRUE(reports.Delete(4));
  ASSERT_TRUE(reports.Delete(3));
  EXPECT_EQ(FolderOf(reports.Tree()), "");
  EXPECT_EQ(reports.Tree().TopLevel().size(), 3u);
  // Positions 0 to 2 are left, so there is nothing at 3 to delete.
  EXPECT_FALSE(reports.Delete(3));
}

TEST_F(DefinitionChoicesTest, DeletingASavedDefinitionTakesItsOwnTemplateOnly) {
  AddTemplate("Return Address", 3);
  AddTemplate("My Own", 4);
  // Saving a return label under a new name copies no template: the saved
  // one names the template of the stock one.
  Add<CABLabelClass>({"Avery 5267", "", "Return Address", 0, true});
  Add<CABLabelClass>({"My Return", kSaved, "Return Address", 0, false});
  Add<CABLabelClass>({"My Labels", kSaved, "My Own", 0, false});
  DefinitionChoices labels(kWizardReturnLabel);
  // Position 1 is My Return. Its template is also named by the stock label at 0 and must survive;
  // My Labels then moves from 2 to 1, which is why the next deletion uses the same position.
  ASSERT_TRUE(labels.Delete(1));
  EXPECT_GE(CABTemplateCatalog::FindTemplate("Return Address"), 0);
  ASSERT_TRUE(labels.Delete(1));
  // No remaining definition names this template, so it goes together with its label.
  EXPECT_EQ(CABTemplateCatalog::FindTemplate("My Own"), -1);
  EXPECT_EQ(DefinitionChoices(kWizardLabel).Definitions().size(), 1u);
}

TEST_F(DefinitionChoicesTest, DefaultsRestoreTheDefinitionAndItsTemplateButKeepNameFolderAndStockFlag) {
  // The default copy of this first template keeps two rows, the count expected back at the end.
  AddTemplate("Two Lines", 2);
  AddTemplate("Two Lines", 5);  // a second of that name stays as it is
  Add<CABReportClass>({"Phone List", "", "Two Lines", 757, true});
  {
    // Everything a user could customise is changed here, so that each field shows whether it was
    // restored or kept.
    CABReportClass reports;
    reports.LoadAt(0);
    reports.SetName("Renamed");
    reports.SetGroupText("Mine");
    reports.SetDescription("Changed");
    reports.SetRows(9);
    // A cleared flag marks the definition as differing from its defaults; restoring must set it
    // again.
    reports.SetSavedCopyFlag(0);
    ASSERT_TRUE(reports.SaveAt(0));
    CABAddrRecTemp templates;
    // Both templates get 7 rows. Afterwards the first must be back at 2 and the second still at 7;
    // a 5 there would mean that it was restored too.
    for (int position : {0, 1}) {
      templates.LoadAt(position);
      templates.SetRowCount(7);
      ASSERT_TRUE(templates.SaveAt(position));
    }
  }
  DefinitionChoices choices(kWizardReport);
  EXPECT_FALSE(choices.At(0)->savedCopy);
  ASSERT_TRUE(choices.RestoreDefaults(0));
  EXPECT_EQ(choices.At(0)->name, "Renamed");
  EXPECT_EQ(choices.At(0)->folder, "Mine");
  EXPECT_EQ(choices.At(0)->description, "About Phone List");
  EXPECT_TRUE(choices.At(0)->stock);
  EXPECT_TRUE(choices.At(0)->savedCopy);

  // The checks above read the list in memory; these read the stored record.
  CABReportClass reports;
  reports.LoadAt(0);
  EXPECT_EQ(reports.GetName(), "Renamed");
  EXPECT_EQ(reports.GetGroupText(), "Mine");
  // Add never sets the rows, so the default copy holds 0 and the 9 must be gone.
  EXPECT_EQ(reports.GetRows(), 0);
  EXPECT_EQ(reports.GetDescription(), "About Phone List");
  EXPECT_EQ(reports.GetStockFlag(), 1);
  CABAddrRecTemp templates;
  templates.LoadAt(0);
  EXPECT_EQ(templates.GetRowCount(), 2);
  templates.LoadAt(1);
  EXPECT_EQ(templates.GetRowCount(), 7);
  // The store holds one definition, so position 1 has nothing to restore.
  EXPECT_FALSE(choices.RestoreDefaults(1));
}

// A store that takes no write: Delete and Defaults say so once, report
// failure, and leave the choices and the stored definitions as they were.
TEST_F(DefinitionChoicesTest, AFailedStoreWriteIsShownOnceAndChangesNothing) {
  AddReports();
  {
    // Mine is a saved report without a default copy from Add. It is given one and then customised,
    // so that Defaults has something to restore and the refused write is what stops it.
    CABReportClass reports;
    reports.LoadAt(3);
    reports.SetDescription("Changed");
    ASSERT_TRUE(reports.SaveAt(3));
    ASSERT_TRUE(reports.MakeDefaultCopy(3));
    reports.SetDescription("Customised");
    reports.SetSavedCopyFlag(0);
    ASSERT_TRUE(reports.SaveAt(3));
  }
  // The first change must leave the store untouched, so the second starts from the same records.
  for (const Change& c : Changes()) {
    SCOPED_TRACE(c.name);
    DefinitionChoices choices(kWizardReport);
    const std::vector<std::string> before = Names(choices);
    RecordedPrompts prompts;
    {
      // Writes are refused only while the change runs; the store is read normally again for the
      // checks below.
      const WritesRefused refused;
      EXPECT_FALSE(c.run(choices));
    }
    EXPECT_EQ(prompts.shown, std::vector<std::string>{"PutRes unsuccessful"});
    EXPECT_EQ(Names(choices), before);
    // The flag is not part of Names. Had Defaults altered the list before its write failed, it
    // would read true here.
    EXPECT_FALSE(choices.At(3)->savedCopy);
    EXPECT_EQ(Names(DefinitionChoices(kWizardReport)), before);  // as stored
  }
}

// A store that cannot be read when the page changes it (its journal path
// taken by a folder): the change is refused with the same one message.
TEST_F(DefinitionChoicesTest, AStoreThatCannotBeReadRefusesTheChangeWithOneMessage) {
  AddReports();
  const std::string blocker = thePrintStore.GetPath() + "-journal";
  for (const Change& c : Changes()) {
    SCOPED_TRACE(c.name);
    DefinitionChoices choices(kWizardReport);
    const std::vector<std::string> before = Names(choices);
    RecordedPrompts prompts;
    // The folder is made only after the choices have been read, and removed before the store is
    // read again, so it gets in the way of the change alone.
    std::filesystem::create_directory(blocker);
    EXPECT_FALSE(c.run(choices));
    std::filesystem::remove(blocker);
    EXPECT_EQ(prompts.shown, std::vector<std::string>{"PutRes unsuccessful"});
    EXPECT_EQ(Names(choices), before);
    EXPECT_EQ(Names(DefinitionChoices(kWizardReport)), before);  // as stored
  }
}

}  // namespace

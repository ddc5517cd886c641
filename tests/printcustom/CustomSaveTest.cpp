// Save and Save As of the customise sheet over a print store of the test's
// own: where they write, the flags, the saved folder and preview, the default
// copy, the template copy by kind, the "My " rule, and the full kind and the
// full template store, which leave nothing written.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "printcustom/CustomDefinitionSaver.h"
#include "printcustom/CustomKinds.h"
#include "printdefs/ABBaseReportDef.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "tests/printcustom/StoreFixture.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/RecordedPrompts.h"
#include "tests/support/WritesRefused.h"

namespace {

constexpr char kStockTemplate[] = "Stock Layout";
constexpr char kSavedFolder[] = "Open Your Saved Reports";

class CustomSave : public StoreFixture {
 protected:
  // Hides the fixture's version to give every stock definition the same template name. Tests that
  // need the template itself store it with AddTemplate.
  static int AddStock(CustomPrintKind kind, const std::string& name) {
    return StoreFixture::AddStock(kind, name, kStockTemplate);
  }
  static int TemplateCount() { return CABAddrRecTemp().GetCount(); }
  // Whether every stored definition of the kind names a stored template.
  static bool EveryTemplateExists(CustomPrintKind kind) {
    // One object is reused and loaded with each position in turn. The first template name not
    // found ends the search, and a kind with no definitions counts as true.
    const auto definition = MakeCustomDefinition(kind);
    for (int position = 0; position < definition->GetCount(); ++position) {
      definition->LoadAt(position);
      if (CABTemplateCatalog::FindTemplate(definition->GetTemplateName()) < 0) return false;
    }
    return true;
  }
};

// The test for an existing prefix respects letter case and includes the space. "My Phone List"
// therefore stays as it is, while "MY List", "my Phone List" and a bare "My" each get the prefix,
// and an empty name becomes "My " with its trailing space.
TEST(CustomSaveName, PutsMyInFrontOnce) {
  const struct {
    const char* chosen;
    const char* offered;
  } cases[] = {{"Phone List", "My Phone List"}, {"My Phone List", "My Phone List"}, {"my Phone List", "My my Phone List"},
               {"MY List", "My MY List"},       {"My", "My My"},                     {"", "My "}};
  for (const auto& c : cases) EXPECT_EQ(CustomDefinitionSaver::SaveAsName(c.chosen), c.offered) << c.chosen;
}

TEST_F(CustomSave, SaveWritesAtThePositionAndMarksItCustomised) {
  AddTemplate(kStockTemplate);
  AddStock(kCustomReport, "Phone List");
  // Chosen is the second definition, so a Save that wrote to the first position by mistake would
  // show in the checks on position 0.
  const int chosen = AddStock(kCustomReport, "Address List");
  const auto definition = Load(kCustomReport, chosen);
  // A fresh stock definition has this flag at 1. Save turns it to 0, which is what marks the
  // record as customised, while the stock flag stays 1.
  ASSERT_EQ(definition->GetSavedCopyFlag(), 1);
  definition->SetRows(3);
  ASSERT_TRUE(CustomDefinitionSaver(kCustomReport, *definition).Save(chosen, chosen));

  const auto stored = Load(kCustomReport, chosen);
  EXPECT_EQ(stored->GetName(), "Address List");
  EXPECT_EQ(stored->GetRows(), 3);
  EXPECT_EQ(stored->GetSavedCopyFlag(), 0);
  EXPECT_EQ(stored->GetStockFlag(), 1);
  EXPECT_EQ(Load(kCustomReport, 0)->GetSavedCopyFlag(), 1);
  EXPECT_EQ(Load(kCustomReport, 0)->GetRows(), 0);
}

TEST_F(CustomSave, SaveWithoutAPositionWritesNothing) {
  AddStock(kCustomReport, "Phone List");
  const auto definition = MakeCustomDefinition(kCustomReport);
  definition->SetName("Loose");
  // Position -1 means nothing is chosen. Save has to refuse it without adding a record, so the
  // count stays 1 and the stored name is untouched.
  EXPECT_FALSE(CustomDefinitionSaver(kCustomReport, *definition).Save(-1, -1));
  EXPECT_EQ(definition->GetCount(), 1);
  EXPECT_EQ(Load(kCustomReport, 0)->GetName(), "Phone List");
}

TEST_F(CustomSave, SaveAsStoresANewDefinitionInTheSavedFolder) {
  // Spreadsheets and return labels go on naming the stock template; the other five kinds get a
  // template of their own. Both label kinds use the label preview, the rest the report preview.
  const struct {
    CustomPrintKind kind;
    bool copiesTemplate;
    int previewId;
  } cases[] = {{kCustomReport, true, kSavedReportPreview},      {kCustomSpreadsheet, false, kSavedReportPreview},
               {kCustomCallLog, true, kSavedReportPreview},     {kCustomCardTracker, true, kSavedReportPreview},
               {kCustomEnvelope, true, kSavedReportPreview},    {kCustomLabel, true, kSavedLabelPreview},
               {kCustomReturnLabel, false, kSavedLabelPreview}};
  AddTemplate(kStockTemplate);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // Labels and return labels share their definitions; each case adds its own.
    const int chosen = AddStock(c.kind, "Stock");
    // The store lives on through all the cases, so the count is taken again in each one and only
    // its growth is checked.
    const int templatesBefore = TemplateCount();
    const auto definition = Load(c.kind, chosen);
    // The change is made in the object alone and never saved at chosen, so finding 5 rows in the
    // new record proves that Save As writes the sheet's current state.
    definition->SetRows(5);
    const int added = CustomDefinitionSaver(c.kind, *definition).SaveAs("My Stock", "Mine", &CopyTemplate);
    // Chosen is the last of its kind, so the new record lands right after it. For labels that is 0
    // and then 1; return labels, sharing the same definitions, follow with 2 and 3.
    ASSERT_EQ(added, chosen + 1);

    const auto stored = Load(c.kind, added);
    std::string key;
    ASSERT_TRUE(stored->GetKeyAt(added, key));
    EXPECT_EQ(stored->GetName(), "My Stock");
    EXPECT_EQ(stored->GetDescription(), "Mine");
    EXPECT_EQ(stored->GetGroupText(), kSavedFolder);
    EXPECT_EQ(stored->GetPreviewId(), c.previewId);
    EXPECT_EQ(stored->GetRows(), 5);
    EXPECT_EQ(stored->GetStockFlag(), 0);
    EXPECT_EQ(stored->GetSavedCopyFlag(), 1);
    EXPECT_FALSE(stored->GetDefaultKey().empty());
    // The copy needs a default copy of its own. Sharing the stock definition's key would make a
    // reset of one bring back the state of the other.
    EXPECT_NE(stored->GetDefaultKey(), Load(c.kind, chosen)->GetDefaultKey());
    // A copied template is named after the new definition's store key, not after the name the user
    // sees.
    EXPECT_EQ(stored->GetTemplateName(), c.copiesTemplate ? key : std::string(kStockTemplate));
    EXPECT_EQ(TemplateCount(), templatesBefore + (c.copiesTemplate ? 1 : 0));
    EXPECT_GE(CABTemplateCatalog::FindTemplate(stored->GetTemplateName()), 0);
    // The one saved from keeps its name and its template.
    EXPECT_EQ(Load(c.kind, chosen)->GetName(), "Stock");
    EXPECT_EQ(Load(c.kind, chosen)->GetTemplateName(), kStockTemplate);

    // The default copy is the state saved now.
    stored->SetRows(9);
    // 9 rows are saved over the record first, so the 5 found after RevertToDefault can only come
    // from the default copy made by Save As.
    ASSERT_TRUE(stored->SaveAt(added));
    stored->RevertToDefault(added);
    EXPECT_EQ(Load(c.kind, added)->GetRows(), 5);
    EXPECT_EQ(Load(c.kind, added)->GetName(), "My Stock");
  }
}

TEST_F(CustomSave, AFullKindShowsTheLimitAndWritesNothing) {
  AddTemplate(kStockTemplate);
  AddStock(kCustomEnvelope, "Envelope");
  {
    // Each AddNew stores the loaded envelope once more until the kind holds kMaxRecords. The inner
    // scope ends the filler object before the one under test is loaded.
    const auto filler = Load(kCustomEnvelope, 0);
    while (filler->GetCount() < CABBaseResource::kMaxRecords) ASSERT_GE(filler->AddNew(), 0);
  }
  const auto definition = Load(kCustomEnvelope, 0);
  const int templates = TemplateCount();
  ShownMessage shown;
  // Starts at 0 so that the -1 checked below must have come from SaveAs.
  int added = 0;
  ANSWER_PROMPT(added = CustomDefinitionSaver(kCustomEnvelope, *definition).SaveAs("My Envelope", "", &CopyTemplate),
                AnswerPrompt(shown));
  EXPECT_EQ(added, -1);
  EXPECT_EQ(shown.message, StringTable::Find(kMsgLayoutsFull));
  // The new name was passed in, yet the object must keep its old one, since the sheet stays open
  // on it after the refusal.
  EXPECT_EQ(definition->GetName(), "Envelope");
  EXPECT_EQ(MakeCustomDefinition(kCustomEnvelope)->GetCount(), CABBaseResource::kMaxRecords);
  // No template copy may remain either, as no definition would name it.
  EXPECT_EQ(TemplateCount(), templates);
}

// A store that takes no write: Save and Save As report failure after one
// message, and the sheet's object and the store are as they were.
TEST_F(CustomSave, ARefusedWriteIsShownOnceAndKeepsTheObjectAndTheStore) {
  // Save answers with a bool and Save As with a position or -1; run brings both to one yes or no
  // so the same checks serve for each.
  const struct {
    const char* action;
    std::function<bool(CustomDefinitionSaver&, int)> run;
  } cases[] = {{"Save", [](CustomDefinitionSaver& s, int at) { return s.Save(at, at); }},
               {"Save As", [](CustomDefinitionSaver& s, int) { return s.SaveAs("My List", "", &CopyTemplate) >= 0; }}};
  AddTemplate(kStockTemplate);
  const int chosen = AddStock(kCustomReport, "Phone List");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    // Loaded anew for each action, so the 6 rows left in the first object by its failed Save do
    // not carry over.
    const auto definition = Load(kCustomReport, chosen);
    definition->SetRows(6);
    CustomDefinitionSaver saver(kCustomReport, *definition);
    RecordedPrompts prompts;
    {
      // Refusal lasts for the call alone and ends with this block, before the store is examined.
      const WritesRefused refused;
      EXPECT_FALSE(c.run(saver, chosen));
    }
    // The whole list is compared, so a second message fails the test. Save As for a report stores
    // a template and a definition and so has more than one write that could complain.
    EXPECT_EQ(prompts.shown, std::vector<std::string>{"PutRes unsuccessful"});
    EXPECT_EQ(definition->GetName(), "Phone List");
    EXPECT_EQ(definition->GetRows(), 6);
    EXPECT_EQ(definition->GetCount(), 1);
    const auto stored = Load(kCustomReport, chosen);
    EXPECT_EQ(stored->GetRows(), 0);
    // Still 1: the customised mark must not reach the store when the save itself does not.
    EXPECT_EQ(stored->GetSavedCopyFlag(), 1);
    EXPECT_EQ(TemplateCount(), 1);
  }
}

TEST_F(CustomSave, AFullTemplateStoreLeavesNoDefinitionNamingAMissingTemplate) {
  AddTemplate(kStockTemplate);
  // Counting starts at 1 because the stock template already takes one place, which brings the
  // store to exactly kMaxRecords.
  for (int i = 1; i < CABBaseResource::kMaxRecords; ++i) AddTemplate("Layout " + std::to_string(i));
  const int chosen = AddStock(kCustomReport, "Phone List");
  const auto definition = Load(kCustomReport, chosen);
  definition->SetRows(4);
  ShownMessage shown;
  int added = 0;
  ANSWER_PROMPT(added = CustomDefinitionSaver(kCustomReport, *definition).SaveAs("My Phone List", "", &CopyTemplate),
                AnswerPrompt(shown));
  EXPECT_EQ(added, -1);
  EXPECT_EQ(shown.message, StringTable::Find(kMsgLayoutsFull));
  // There is room for another report but not for its template, so the definition must not stay
  // behind alone. A count of 1 shows that only the stock one is stored.
  EXPECT_EQ(MakeCustomDefinition(kCustomReport)->GetCount(), 1);
  EXPECT_TRUE(EveryTemplateExists(kCustomReport));
  // The sheet's object is as it was, so Save still writes the chosen one.
  EXPECT_EQ(definition->GetName(), "Phone List");
  // Had the object kept the name meant for the copy, the Save below would write a template name
  // that no stored template has.
  EXPECT_EQ(definition->GetTemplateName(), kStockTemplate);
  EXPECT_EQ(definition->GetStockFlag(), 1);
  ASSERT_TRUE(CustomDefinitionSaver(kCustomReport, *definition).Save(chosen, chosen));
  EXPECT_EQ(Load(kCustomReport, chosen)->GetRows(), 4);
  EXPECT_EQ(MakeCustomDefinition(kCustomReport)->GetCount(), 1);

  // With room again, Save As from the same object succeeds.
  CABAddrRecTemp().DeleteAt(CABTemplateCatalog::FindTemplate("Layout 1"));
  // One deleted layout frees the single place the copy needs. The stock report is at position 0,
  // so the new one gets position 1.
  EXPECT_EQ(CustomDefinitionSaver(kCustomReport, *definition).SaveAs("My Phone List", "", &CopyTemplate), 1);
  EXPECT_TRUE(EveryTemplateExists(kCustomReport));
}

}  // namespace

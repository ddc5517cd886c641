/*
 * Puts templates and the definitions that name them into the fixture's store, then checks how the
 * catalog finds and names templates and how it deletes a definition along with its template.
 * Positions follow the order of the Add calls, and the expected indices depend on it.
 */
#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABReportKinds.h"
#include "printdefs/ABTemplateCatalog.h"
#include "tests/printdefs/PrintStoreFixture.h"

namespace {

class TemplateCatalog : public PrintStoreFixture {
 protected:
  static void AddTemplate(const std::string& name) {
    CABAddrRecTemp templates;
    templates.SetName(name);
    ASSERT_GE(templates.AddNew(), 0);
  }
  template <class Kind>
  static void AddDefinition(const std::string& name, const std::string& templateName) {
    Kind definitions;
    definitions.SetName(name);
    definitions.SetTemplateName(templateName);
    ASSERT_GE(definitions.AddNew(), 0);
  }
};

TEST_F(TemplateCatalog, FindsByExactNameAndChoosesTheFirstFreeDefaultName) {
  AddTemplate("Address Record Template");
  // The unnumbered template takes position 0, so number n lands at position n and number 5 is
  // found at 5.
  for (int n = 1; n <= 38; ++n) AddTemplate("Address Record Template " + std::to_string(n));
  EXPECT_EQ(CABTemplateCatalog::FindTemplate("Address Record Template 5"), 5);
  EXPECT_EQ(CABTemplateCatalog::FindTemplate("address record template 5"), -1);
  EXPECT_EQ(CABTemplateCatalog::FreeDefaultName(), "Address Record Template 39");
  AddTemplate("Address Record Template 39");
  EXPECT_EQ(CABTemplateCatalog::FreeDefaultName(), "");
}

TEST_F(TemplateCatalog, DeleteSavedKeepsATemplateThatAnotherDefinitionNames) {
  AddTemplate("Shared");
  AddTemplate("Own");
  AddDefinition<CABLabelClass>("Stock label", "Shared");
  AddDefinition<CABReportClass>("Mine", "Shared");
  AddDefinition<CABReportClass>("Only mine", "Own");

  CABReportClass reports;
  // Position 0 is "Mine". Its template stays because the label definition still names it. "Only
  // mine" then moves up to position 0, so the next call passes 0 again.
  ASSERT_TRUE(CABTemplateCatalog::DeleteSavedDefinition(reports, 0));
  EXPECT_EQ(CABTemplateCatalog::FindTemplate("Shared"), 0);
  EXPECT_EQ(reports.GetCount(), 1);

  ASSERT_TRUE(CABTemplateCatalog::DeleteSavedDefinition(reports, 0));
  EXPECT_EQ(CABTemplateCatalog::FindTemplate("Own"), -1);
  EXPECT_EQ(CABTemplateCatalog::FindTemplate("Shared"), 0);
  EXPECT_EQ(reports.GetCount(), 0);
  EXPECT_FALSE(CABTemplateCatalog::DeleteSavedDefinition(reports, 0));
}

}  // namespace

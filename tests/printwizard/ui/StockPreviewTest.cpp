// Every stock definition that a first start offers has a preview picture of
// its own that loads and draws: a sheet on its ground.

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <cstdlib>
#include <set>

#include "core/services/MetafileResource.h"
#include "printengine/picture/LoadMetafileResource.h"
#include "printengine/picture/MetaFileInfo.h"
#include "printwizard/DefinitionChoices.h"
#include "tests/support/TempHome.h"

namespace {

// Loads the preview metafile of each stock definition of six printouts, draws it into a small
// bitmap and samples two pixels through PixelAt. One set of ids spans all six, so a picture shared
// between two printouts fails too.
wxColour PixelAt(const wxBitmap& bitmap, int x, int y) {
  const wxImage image = bitmap.ConvertToImage();
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

TEST(StockPreview, EachStockDefinitionDrawsAPictureOfItsOwn) {
  unsetenv("KELVOR_RESOURCE_DIR");
  TempHome home;
  std::set<int> ids;
  for (PrintWizardKind kind : {kWizardReport, kWizardSpreadsheet, kWizardCallLog, kWizardCardTracker,
                               kWizardEnvelope, kWizardLabel}) {
    const DefinitionChoices choices(kind);
    ASSERT_FALSE(choices.Definitions().empty()) << kind;
    for (const StoredDefinition& definition : choices.Definitions()) {
      SCOPED_TRACE(definition.name);
      EXPECT_NE(definition.previewId, kDefaultMetafileId);
      EXPECT_TRUE(ids.insert(definition.previewId).second);
      CMetaFileInfo picture;
      ASSERT_TRUE(LoadMetafileResource(definition.previewId, picture));
      wxBitmap bitmap(220, 160);
      {
        // The inner block ends the DC's life, releasing the bitmap before PixelAt converts it.
        wxMemoryDC dc(bitmap);
        // Black marks what was never painted, so a centre pixel (110, 80) that is still black
        // means no sheet was drawn there.
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        ASSERT_TRUE(picture.Draw(dc, wxRect(0, 0, 220, 160), true));
      }
      EXPECT_EQ(PixelAt(bitmap, 2, 2), wxColour(0xdf, 0xe6, 0xef));  // the ground
      EXPECT_NE(PixelAt(bitmap, 110, 80), *wxBLACK);                 // the sheet
    }
  }
}

}  // namespace

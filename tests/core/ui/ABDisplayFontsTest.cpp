/*
 * Checks how the display fonts turn stored font descriptions into wxWidgets font objects and back.
 * Most tests start from the fixture's font set, already filled with defaults, change it through a
 * setter or a chooser, then compare the description, the point size and the font object, which
 * must agree. Saved fonts travel through the configuration file: one object stores them and a
 * second, newly created one loads them. Heights are negative pixel counts, and the expected
 * numbers hold for 96 dots per inch, where points are pixels * 72 / 96.
 */
#include <gtest/gtest.h>
#include <wx/font.h>
#include <wx/fontdlg.h>
#include <wx/testing.h>

#include <climits>
#include <cstdint>
#include <cstring>

#include "core/store/ABConfigFile.h"
#include "core/ui/draw/ABDisplayFonts.h"
#include "core/ui/draw/ScreenFont.h"
#include "tests/support/TempHome.h"

namespace {

LogFontRec Described(const char* face, int height, int weight) {
  LogFontRec description{};
  description.height = height;
  description.weight = weight;
  description.quality = 2;
  description.pitchAndFamily = 0x12;  // variable pitch, Roman
  // Copies at most one byte less than the array holds; the zeroed description supplies the
  // terminator, so a longer name is cut but still ends.
  std::strncpy(description.faceName, face, sizeof description.faceName - 1);
  return description;
}

class DisplayFontsTest : public testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so no test reads fonts that were not
  // created or compares sizes at another resolution.
  void SetUp() override {
    ASSERT_EQ(ScreenPixelsPerInch(), 96) << "the examples are for a 96 dots-per-inch screen";
    ASSERT_TRUE(fonts_.CreateFonts());
  }
  // Declared before the fonts, so it is built first and destroyed last.
  TempHome home_;
  CABDisplayFonts fonts_;
};

TEST_F(DisplayFontsTest, DefaultsAreTheSansFacesAtEightAndTenPoints) {
  LogFontRec list, preview, notes;
  fonts_.GetListFont(list);
  fonts_.GetPreviewFont(preview);
  fonts_.GetNotesFont(notes);
  // 8 points are 8 * 96 / 72 = 10.67 pixels, kept as 10; the notes' 10 points are 13.33, kept as
  // 13.
  EXPECT_EQ(list.height, -10);
  EXPECT_EQ(list.weight, 700);
  EXPECT_EQ(preview.height, -10);
  EXPECT_EQ(preview.weight, 400);
  EXPECT_EQ(notes.height, -13);
  EXPECT_EQ(notes.weight, 400);
  for (const LogFontRec* d : {&list, &preview, &notes}) {
    EXPECT_STREQ(d->faceName, kSansFace);
    EXPECT_EQ(d->quality, 2);
    EXPECT_EQ(d->pitchAndFamily, 34);
    // The OR is zero only when all four fields are zero.
    EXPECT_EQ(d->italic | d->underline | d->strikeOut | d->charSet, 0);
  }
  EXPECT_EQ(fonts_.GetNotesPointSize(), 10);
  EXPECT_EQ(fonts_.DescribeNotesFont(), std::string(kSansFace) + " 10 pt");

  ASSERT_NE(fonts_.GetDialogBoldFontObject(), nullptr);
  EXPECT_EQ(fonts_.GetDialogFontObject()->GetNumericWeight(), 400);
  EXPECT_EQ(fonts_.GetDialogBoldFontObject()->GetNumericWeight(), 700);
  EXPECT_EQ(fonts_.GetNotesBoldFontObject()->GetNumericWeight(), 700);
  EXPECT_EQ(fonts_.GetListFontObject()->GetFaceName(), kSansFace);
  // The font object keeps the exact 9.75 points of 13 pixels, while GetNotesPointSize reports the
  // whole number 10.
  EXPECT_DOUBLE_EQ(fonts_.GetNotesFontObject()->GetFractionalPointSize(), 13 * 72.0 / 96);
}

TEST_F(DisplayFontsTest, PreviewAndNotesFontsGetTheirBoldForms) {
  ASSERT_TRUE(fonts_.SetPreviewFont(Described("Liberation Serif", -16, 400)));
  const wxFont* preview = fonts_.GetPreviewFontObject();
  const wxFont* bold = fonts_.GetPreviewBoldFontObject();
  EXPECT_EQ(preview->GetNumericWeight(), 400);
  EXPECT_EQ(bold->GetNumericWeight(), 700);
  EXPECT_EQ(bold->GetFaceName(), preview->GetFaceName());
  EXPECT_DOUBLE_EQ(bold->GetFractionalPointSize(), 12.0);

  ASSERT_TRUE(fonts_.SetNotesFont(Described("Times New Roman", -16, 400)));
  EXPECT_EQ(fonts_.GetNotesBoldFontObject()->GetNumericWeight(), 700);
  EXPECT_EQ(fonts_.GetNotesBoldFontObject()->GetFaceName(), "Times New Roman");
  EXPECT_DOUBLE_EQ(fonts_.GetNotesBoldFontObject()->GetFractionalPointSize(), 12.0);
  EXPECT_EQ(fonts_.DescribeNotesFont(), "Times New Roman 12 pt");
}

TEST_F(DisplayFontsTest, ListFontChangesRemeasureTheWidestCharacter) {
  const int small = fonts_.GetMaxCharWidth();
  EXPECT_GT(small, 0);
  ASSERT_TRUE(fonts_.SetListFont(Described(kSansFace, -40, 700)));
  // The new height is four times the default -10 in the same face and weight; asking only for more
  // than double leaves room for uneven glyph scaling.
  EXPECT_GT(fonts_.GetMaxCharWidth(), small * 2);
}

TEST_F(DisplayFontsTest, UserFontsRoundTripThroughTheConfigurationFile) {
  {
    CABConfigFile config;
    ASSERT_TRUE(config.IsUsable());
    EXPECT_FALSE(fonts_.LoadUserFonts(config));  // a fresh file: the defaults stay
    LogFontRec list;
    fonts_.GetListFont(list);
    EXPECT_EQ(list.height, -10);

    ASSERT_TRUE(fonts_.SetListFont(Described("Liberation Mono", -15, 400)));
    ASSERT_TRUE(fonts_.SetPreviewFont(Described("Liberation Serif", -21, 700)));
    ASSERT_TRUE(fonts_.SetNotesFont(Described("Liberation Sans", -11, 400)));
    ASSERT_TRUE(fonts_.StoreUserFonts(config));
  }
  // The first configuration object is gone and the font set below is new, so the values checked
  // can come only from what was stored.
  CABConfigFile config;
  CABDisplayFonts again;
  ASSERT_TRUE(again.CreateFonts());
  ASSERT_TRUE(again.LoadUserFonts(config));
  LogFontRec list, preview, notes;
  again.GetListFont(list);
  again.GetPreviewFont(preview);
  again.GetNotesFont(notes);
  EXPECT_STREQ(list.faceName, "Liberation Mono");
  EXPECT_EQ(list.height, -15);
  EXPECT_EQ(list.weight, 400);
  EXPECT_STREQ(preview.faceName, "Liberation Serif");
  EXPECT_EQ(preview.height, -21);
  EXPECT_EQ(preview.weight, 700);
  EXPECT_STREQ(notes.faceName, "Liberation Sans");
  EXPECT_EQ(notes.height, -11);
  // The preview font was itself stored at 700, so its bold form has the same weight.
  EXPECT_EQ(again.GetPreviewBoldFontObject()->GetNumericWeight(), 700);
  EXPECT_EQ(again.GetListFontObject()->GetFaceName(), "Liberation Mono");
}

TEST_F(DisplayFontsTest, StoredFontsOutOfRangeKeepTheirDefaults) {
  LogFontRec unended = Described("Liberation Mono", -15, 400);
  // Fills the whole array, leaving a face name without a terminator.
  std::memset(unended.faceName, 'x', sizeof unended.faceName);
  const LogFontRec badOnes[] = {
      Described("Liberation Mono", INT32_MIN, 400), Described("Liberation Mono", INT32_MAX, 400),
      Described("Liberation Mono", -30000000, 400), Described("Liberation Mono", -15, 5000),
      Described("Liberation Mono", -15, -1),        unended,
  };
  // Each bad description goes into all three font slots. INT32_MIN has no positive counterpart in
  // 32 bits, and -30000000 would be 22.5 million points.
  for (const LogFontRec& bad : badOnes) {
    SCOPED_TRACE(testing::Message() << bad.height << " " << bad.weight);
    {
      CABConfigFile config;
      ASSERT_TRUE(config.PutFonts(bad, bad, bad));
    }
    CABConfigFile config;
    CABDisplayFonts loaded;
    ASSERT_TRUE(loaded.CreateFonts());
    // True even though the fonts were rejected, so the result alone does not show that stored
    // values are in use.
    EXPECT_TRUE(loaded.LoadUserFonts(config));
    LogFontRec list, notes;
    loaded.GetListFont(list);
    loaded.GetNotesFont(notes);
    EXPECT_EQ(list.height, -10);
    EXPECT_EQ(loaded.GetNotesPointSize(), 10);
    EXPECT_LT(loaded.GetListFontObject()->GetFractionalPointSize(), 100);
  }
}

// Answers the font chooser with a font of its own.
class ChooseFont : public wxExpectModalBase<wxFontDialog, ChooseFont> {
 public:
  explicit ChooseFont(const wxFont& font) : font_(font) {}

 protected:
  // Runs in place of the modal dialog: it puts the font into the dialog's data and returns the
  // code of the OK button.
  int OnInvoked(wxFontDialog* dialog) const override {
    dialog->GetFontData().SetChosenFont(font_);
    return wxID_OK;
  }

 private:
  wxFont font_;
};

TEST_F(DisplayFontsTest, TheFontChooserSetsTheFontOrLeavesItOnCancel) {
  // Starts as true, so the false below must come from the cancelled call; that false in turn makes
  // the later true meaningful.
  bool chosen = true;
  wxTEST_DIALOG(chosen = fonts_.ChooseListFont(nullptr), wxExpectDismissableModal<wxFontDialog>(wxID_CANCEL));
  EXPECT_FALSE(chosen);
  LogFontRec list;
  fonts_.GetListFont(list);
  EXPECT_EQ(list.height, -10);

  const wxFont italic(wxFontInfo(12.0).FaceName("Liberation Serif").Italic().Bold());
  wxTEST_DIALOG(chosen = fonts_.ChooseNotesFont(nullptr), ChooseFont(italic));
  EXPECT_TRUE(chosen);
  LogFontRec notes;
  fonts_.GetNotesFont(notes);
  EXPECT_STREQ(notes.faceName, "Liberation Serif");
  // 12 points * 96 / 72 = 16 pixels.
  EXPECT_EQ(notes.height, -16);
  EXPECT_EQ(notes.weight, 700);
  EXPECT_EQ(notes.italic, 1);
  EXPECT_EQ(fonts_.GetNotesPointSize(), 12);
}

}  // namespace

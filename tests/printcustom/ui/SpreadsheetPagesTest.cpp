// The spreadsheet's Column Order and Line Style pages in a dialog over
// stored spreadsheet definitions: what they show when opened, and what they
// store after the user changed them.

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/combobox.h>
#include <wx/image.h>

#include <array>
#include <string>

#include "core/record/Cp1252.h"
#include "core/record/FieldIds.h"
#include "core/record/TextCompare.h"
#include "core/ui/draw/BitmapResource.h"
#include "entry/controls/ColorListBox.h"
#include "printcustom/ColumnOrderChoices.h"
#include "printcustom/ui/CusPagesIds.h"
#include "printcustom/ui/PrCusPg5.h"
#include "printcustom/ui/PrCusPg6.h"
#include "printdefs/ABReportKinds.h"
#include "tests/printcustom/ui/CustomFixture.h"
#include "tests/printcustom/ui/PageHost.h"

namespace {

using Columns = std::array<int32_t, kDefColumnFields>;

// The tests go through the store in both directions: Store writes a definition, host_ opens a page
// on its position, and Stored or a fresh object reads the record after Save. What is compared is
// therefore the saved record, not what the page still holds in memory.
class SpreadsheetPages : public CustomFixture {
 protected:
  void TearDown() override {
    // Closed here as well because a fatal assertion can leave a test while its dialog is still
    // open. The dialog goes before the base class takes its own setup down.
    host_.Close();
    CustomFixture::TearDown();
  }

  // Adds a new definition and returns its position, which is what PageHost's Open and LoadAt take.
  // Tests that are only about the line style pass an all-zero Columns.
  static int Store(const Columns& columns, int32_t lineStyle = 0) {
    CABSpreadSheetClass definition;
    definition.SetName("Phone List");
    for (int column = 0; column < kDefColumnFields; ++column)
      definition.SetColumnField(column, columns[static_cast<size_t>(column)]);
    definition.SetLineStyle(lineStyle);
    const int position = definition.AddNew();
    // EXPECT and not ASSERT, because the fatal form returns without a value and does not compile
    // in a function that returns int.
    EXPECT_GE(position, 0);
    return position;
  }
  // Reads through an object of its own, so the result comes from the record and not from the
  // document the page edits.
  static Columns Stored(int position) {
    CABSpreadSheetClass definition;
    definition.LoadAt(position);
    Columns columns{};
    for (int column = 0; column < kDefColumnFields; ++column)
      definition.GetColumnField(column, columns[static_cast<size_t>(column)]);
    return columns;
  }
  // Asks the open document for the caption, so host_.Open has to run before the first call in a
  // test.
  std::string Caption(int field) {
    std::string caption;
    host_.Document().GetFieldCaption(field, caption, true);
    return caption;
  }
  // Works only while the ids of the ten lists are consecutive and in column order.
  wxComboBox* List(int column) const { return host_.Find<wxComboBox>(kIdFirstColumnList + column); }
  // The control holds Unicode text while the captions are Cp1252 strings, so the text is converted
  // before the two are compared.
  std::string Shown(int column) const { return Cp1252::FromUtf8(List(column)->GetValue().utf8_string()); }

  PageHost<CABSpreadSheetClass> host_;
};

TEST_F(SpreadsheetPages, ColumnListsShowEachColumnsFieldByCaption) {
  const Columns columns{kFieldLastName, kColumnNone, kColumnCurrent, kFieldChild6Birthday,    kFieldName,
                        kFieldEmail2,   kFieldCity,  kColumnNone,    kFieldSpousePhoneAndExt, kFieldFirstName};
  host_.Open<CPrCusPg5>(Store(columns));
  // Filled in after Open because Caption needs the open document.
  const std::string shown[kDefColumnFields] = {Caption(kFieldLastName),
                                               "<NONE>",
                                               "<CURRENT>",
                                               Caption(kFieldChild6Birthday),
                                               "",  // a field the lists do not offer
                                               Caption(kFieldEmail2),
                                               Caption(kFieldCity),
                                               "<NONE>",
                                               Caption(kFieldSpousePhoneAndExt),
                                               Caption(kFieldFirstName)};
  // The expected number of entries comes from the same document and not from a fixed count, so the
  // test still holds when fields are added to the choices.
  const ColumnOrderChoices choices(&host_.Document());
  for (int column = 0; column < kDefColumnFields; ++column) {
    EXPECT_EQ(Shown(column), shown[column]) << column;
    ASSERT_EQ(List(column)->GetCount(), choices.Entries().size()) << column;
    EXPECT_EQ(List(column)->GetString(0), "<NONE>");
    EXPECT_EQ(List(column)->GetString(1), "<CURRENT>");
  }
}

TEST_F(SpreadsheetPages, ColumnListsStoreTheFieldOfTheirTextWithLetterCaseIgnored) {
  const int position = Store({kFieldLastName, kFieldFirstName, kFieldCity, kFieldState, kFieldZip, kFieldCountry,
                              kFieldWorkPhone, kFieldHomePhone, kFieldEmail, kFieldBirthday});
  host_.Open<CPrCusPg5>(position);
  // One edited list: the text it is given and the field id expected in the record afterwards.
  struct Change {
    int column;
    std::string text;  // chosen from the list or typed
    int32_t stored;
  };
  std::string shouted = Caption(kFieldChild1);
  // The cast to unsigned char keeps letters above 127 from turning negative where char is signed.
  for (char& c : shouted) c = static_cast<char>(ToUpper1252(static_cast<unsigned char>(c)));
  // An unknown text and an empty one both end as kColumnCurrent. Lists 5 to 8 are left alone, so
  // their columns must come back as they were stored.
  const Change changes[] = {
      {0, "<NONE>", kColumnNone}, {1, "<current>", kColumnCurrent},
      {2, shouted, kFieldChild1}, {3, "no such field", kColumnCurrent},
      {4, "", kColumnCurrent},    {9, "<NONE>", kColumnNone},  // the tenth list is the tenth column
  };
  // ChangeValue sends no text event, so the stored result depends on Save reading the lists
  // themselves.
  for (const Change& change : changes)
    List(change.column)->ChangeValue(wxString::FromUTF8(Cp1252::ToUtf8(change.text)));
  host_.Save();
  const Columns expected{kColumnNone,   kColumnCurrent,  kFieldChild1,    kColumnCurrent, kColumnCurrent,
                         kFieldCountry, kFieldWorkPhone, kFieldHomePhone, kFieldEmail,    kColumnNone};
  EXPECT_EQ(Stored(position), expected);
}

TEST_F(SpreadsheetPages, ColumnListsStayEmptyWithoutAStoredDefinition) {
  // Position -1 means no definition. The lists are then not filled at all, so even <NONE> and
  // <CURRENT> are missing.
  host_.Open<CPrCusPg5>(-1);
  for (int column = 0; column < kDefColumnFields; ++column) {
    EXPECT_EQ(List(column)->GetCount(), 0u) << column;
    EXPECT_EQ(Shown(column), "") << column;
  }
}

TEST_F(SpreadsheetPages, LineStyleOpensOnTheEntryOfTheStoredStyleAndStoresTheChosenOne) {
  // In the row {4, 4, 5, kDotted}, stored style 4 opens on entry 4, the user picks entry 5 and
  // kDotted is saved. Style 9 matches no entry, so nothing is selected, and saving without a
  // choice must leave the 9 in the record.
  const struct {
    int32_t stored;
    int selected;  // the entry shown selected
    int chosen;    // the entry the user picks (-1: none)
    int32_t saved;
  } cases[] = {
      {0, 0, 3, CColorListBox::kSolid3}, {4, 4, 5, CColorListBox::kDotted},  // the double line is the fifth entry
      {5, 5, 0, CColorListBox::kNone},   {2, 2, -1, 2},
      {9, wxNOT_FOUND, -1, 9},  // no entry: the style stays
  };
  for (const auto& c : cases) {
    const int position = Store(Columns{}, c.stored);
    host_.Open<CPrCusPg6>(position);
    auto* list = host_.Find<CColorListBox>(kIdLineStyleList);
    ASSERT_EQ(list->GetItemCount(), 6u);
    EXPECT_EQ(list->GetSelection(), c.selected) << c.stored;
    if (c.chosen >= 0) list->SetSelection(c.chosen);
    host_.Save();
    // Closed within the loop because the next round opens a page on another record through the
    // same host.
    host_.Close();
    CABSpreadSheetClass saved;
    saved.LoadAt(position);
    EXPECT_EQ(saved.GetLineStyle(), c.saved) << c.stored;
  }
}

// Each style opens on the list row that draws that style, and the page's
// side picture, which shows all six, marks none of them as the chosen one.
TEST_F(SpreadsheetPages, LineStyleListAndSampleAgreeForEveryStyle) {
  const int32_t styles[] = {CColorListBox::kNone,   CColorListBox::kSolid1, CColorListBox::kSolid2,
                            CColorListBox::kSolid3, CColorListBox::kDouble, CColorListBox::kDotted};
  for (int32_t style : styles) {
    host_.Open<CPrCusPg6>(Store(Columns{}, style));
    const auto* list = host_.Find<CColorListBox>(kIdLineStyleList);
    // Goes from the selected row back to its style code, so a row that stands for the wrong style
    // is caught even if the row number looks right.
    EXPECT_EQ(list->GetCode(list->GetSelection()), style);
    host_.Close();
  }
  wxBitmap picture;
  // Fatal on failure, since an invalid bitmap cannot be converted to an image.
  ASSERT_TRUE(LoadBitmapResource("BMP" + std::to_string(kLineStylePicture), picture));
  const wxImage image = picture.ConvertToImage();
  // The green of a mark around one of the sample lines.
  const auto marked = [&image](int x, int y) {
    // Needs strong green with weak red and blue: (0, 200, 0) counts, while white fails on its red
    // and black on its green.
    return image.GetGreen(x, y) > 120 && image.GetRed(x, y) < 80 && image.GetBlue(x, y) < 110;
  };
  int markedPixels = 0;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x) markedPixels += marked(x, y) ? 1 : 0;
  EXPECT_EQ(markedPixels, 0);
}

}  // namespace

// The template drawer: a record's block through its address-record
// template, drawn onto a recording canvas (character height 14, line 17 for
// 10-point text).

#include <algorithm>
#include <string>
#include <vector>

#include "printdefs/ABAddrRecTemp.h"
#include "tests/printengine/PrintJobFixture.h"

namespace {

constexpr int kLine = 17;

class RecordBlockTest : public PrintJobFixture {
 protected:
  void SetUp() override {
    PrintJobFixture::SetUp();
    AddReport(TestReport{});
  }

  // Draws the record's block through the template named "Block" into rect.
  CRecordingCanvas& Draw(int32_t id, const PrintRect& rect, RecordBlockStyle style = {}) {
    if (style.templateName.empty()) style.templateName = "Block";
    if (style.font.face.empty()) style.font = TextFont();
    if (style.altFont.face.empty()) style.altFont = TextFont(10, true);
    EXPECT_TRUE(db_.GotoRecord(id));
    printer_ = std::make_unique<CReportPrinter>();
    printer_->DrawRecordBlock(canvas_, doc_, rect, style);
    return canvas_;
  }
  PrintSize Measure(int32_t id, const PrintRect& rect, RecordBlockStyle style) {
    style.templateName = "Block";
    style.font = TextFont();
    style.altFont = TextFont(10, true);
    EXPECT_TRUE(db_.GotoRecord(id));
    printer_ = std::make_unique<CReportPrinter>();
    return printer_->MeasureRecordBlock(canvas_, doc_, rect, style);
  }
  // The top of the line a text was drawn on, or 1 when it was not drawn.
  int TopOf(const std::string& text) {
    const RecordedDraw* d = canvas_.FindText(text);
    return d ? d->box.top : 1;
  }

  const PrintRect page_{0, 0, 700, -900};
  CRecordingCanvas canvas_;
  std::unique_ptr<CReportPrinter> printer_;
};

TEST_F(RecordBlockTest, ACellWithoutAFieldPrintsItsTextsAnEmptyFieldNone) {
  AddTemplate("Block", {3.0f}, {{{kEmptyCellField, "Fixed text", " end"}},
                                {{kFieldWorkPhone, "Work: ", " (office)"}},
                                {{kFieldHomePhone, "Home: ", " (house)"}}});
  const int32_t id = Add({{kFieldHomePhone, "555-0101"}});
  Draw(id, page_);
  EXPECT_EQ(canvas_.Texts(), (std::vector<std::string>{"Fixed text", " end", "Home: ", "555-0101", " (house)"}));
  // Texts follow one another along the line.
  EXPECT_EQ(canvas_.FindText("555-0101")->box.left, canvas_.FindText("Home: ")->box.right);
}

TEST_F(RecordBlockTest, SkippedEmptyLinesCloseUpOnlyTheirOwnColumn) {
  AddTemplate("Block", {2.0f, 2.0f},
              {{{kFieldLastName}, {kFieldWorkPhone}},
               {{kFieldAddressLine2}, {kFieldHomePhone}},
               {{kFieldCity}, {kFieldWorkFax}}});
  const int32_t id = Add({{kFieldLastName, "Adams"}, {kFieldCity, "Boston"}, {kFieldWorkPhone, "555-0001"},
                          {kFieldHomePhone, "555-0002"}, {kFieldWorkFax, "555-0003"}});
  RecordBlockStyle style;
  style.skipEmptyRows = true;
  Draw(id, page_, style);
  EXPECT_EQ(TopOf("Adams"), 0);
  EXPECT_EQ(TopOf("Boston"), -kLine);  // closed up into the empty second line
  EXPECT_EQ(TopOf("555-0003"), -2 * kLine);
}

TEST_F(RecordBlockTest, WithoutSkippingAnEmptyLineKeepsItsRoom) {
  AddTemplate("Block", {2.0f}, {{{kFieldLastName}}, {{kFieldAddressLine2}}, {{kFieldCity}}});
  const int32_t id = Add({{kFieldLastName, "Adams"}, {kFieldCity, "Boston"}});
  Draw(id, page_);
  EXPECT_EQ(TopOf("Boston"), -2 * kLine);
  EXPECT_EQ(Measure(id, page_, {}).height, -3 * kLine);
  RecordBlockStyle skip;
  skip.skipEmptyRows = true;
  EXPECT_EQ(Measure(id, page_, skip).height, -2 * kLine);
}

TEST_F(RecordBlockTest, ACentredBlockNeverMovesLeftOfOrAboveTheCorner) {
  AddTemplate("Block", {2.0f}, {{{kFieldLastName}}, {{kFieldCity}}});
  const int32_t id = Add({{kFieldLastName, "Adams"}, {kFieldCity, "Boston"}});
  RecordBlockStyle style;
  style.centreBlock = true;
  const struct {
    PrintRect rect;
    int left, top;
  } cases[] = {
      // Room enough: centred (block 200 wide, 34 high).
      {{100, -100, 500, -300}, 100 + 200 - 100 + 1, -100 - 100 + 17 - 1},
      // Smaller than the block: kept at the corner.
      {{100, -100, 150, -130}, 100, -100},
  };
  for (const auto& c : cases) {
    canvas_.Clear();
    Draw(id, c.rect, style);
    ASSERT_NE(canvas_.FindText("Adams"), nullptr);
    EXPECT_EQ(canvas_.FindText("Adams")->box.left, c.left);
    EXPECT_EQ(canvas_.FindText("Adams")->box.top, c.top);
    EXPECT_GE(canvas_.FindText("Adams")->box.left, c.rect.left);
    EXPECT_LE(canvas_.FindText("Adams")->box.top, c.rect.top);
  }
}

TEST_F(RecordBlockTest, ABoldCellPrintsInTheOtherWeight) {
  AddTemplate("Block", {2.0f}, {{{kFieldLastName, "", "", true}}, {{kFieldCity}}});
  const int32_t id = Add({{kFieldLastName, "Adams"}, {kFieldCity, "Boston"}});
  RecordBlockStyle boldText;
  boldText.font = TextFont(10, true);
  boldText.altFont = TextFont(10, false);
  Draw(id, page_, boldText);
  EXPECT_FALSE(canvas_.FindText("Adams")->font.IsBold());
  EXPECT_TRUE(canvas_.FindText("Boston")->font.IsBold());
}

// The report printer makes the contrasting font from the definition's.
TEST_F(RecordBlockTest, UnderABoldTextFontTheReportsBoldCellsAreRegular) {
  AddTemplate("Test Block", {2.0f}, {{{kFieldLastName, "", "", true}}, {{kFieldCity}}});
  TestReport report;
  report.textBold = true;
  AddReport(report);
  Add({{kFieldLastName, "Adams"}, {kFieldCity, "Boston"}});
  CReportPrinter printer;
  ASSERT_TRUE(Begin(printer, canvas_));
  Page page = PrintOnePage(printer, 1);
  EXPECT_EQ(page.canvas->FindText("Adams")->font, TextFont(10, false));
  EXPECT_EQ(page.canvas->FindText("Boston")->font, TextFont(10, true));
}

TEST_F(RecordBlockTest, ANoteIsCutAtTheLastWholeLineAboveTheBottom) {
  AddTemplate("Block", {3.0f}, {{{kFieldLastName}}, {{kFieldNote}}});
  const int32_t id =
      Add({{kFieldLastName, "Adams"}}, {}, "First line\r\nSecond line\r\nThird line\r\nFourth line\r\nFifth line");
  // Room for the name and three and a half lines of the note.
  Draw(id, {0, 0, 300, -(kLine + 3 * kLine + kLine / 2)});
  EXPECT_EQ(canvas_.Texts(), (std::vector<std::string>{"Adams", "First line", "Second line", "Third line"}));
  EXPECT_EQ(TopOf("Third line"), -3 * kLine);
}

TEST_F(RecordBlockTest, ALongNoteWrapsAtBlanksWithinTheColumn) {
  AddTemplate("Block", {1.0f}, {{{kFieldNote}}});
  const int32_t id = Add({{kFieldLastName, "Adams"}}, {}, "one two three four");
  Draw(id, page_);
  // 100 units hold 14 characters of 7.
  EXPECT_EQ(canvas_.Texts(), (std::vector<std::string>{"one two three", "four"}));
}

TEST_F(RecordBlockTest, TheAddressChoiceSwapsPrimaryAndSecondaryFields) {
  AddTemplate("Block", {3.0f}, {{{kFieldAddressLine1}}, {{kFieldSecondCity}}});
  const int32_t id = Add({{kFieldAddressLine1, "1 Main St"}, {kFieldCity, "Boston"},
                          {kFieldSecondAddressLine1, "9 Lake Rd"}, {kFieldSecondCity, "Lakeside"}},
                         {}, {}, [](AddrRec& r) { r.addressToUse = 1; });
  RecordBlockStyle style;
  style.useAddressChoice = true;
  Draw(id, page_, style);
  EXPECT_EQ(canvas_.Texts(), (std::vector<std::string>{"9 Lake Rd", "Boston"}));
}

TEST_F(RecordBlockTest, CapitalsAndTheLastColumnMeasuredByItsText) {
  AddTemplate("Block", {2.0f, 3.0f}, {{{kFieldLastName}, {kFieldCity}}});
  const int32_t id = Add({{kFieldLastName, "Adams"}, {kFieldCity, "Boston"}});
  thePrintJob.capitalize = 1;
  Draw(id, page_);
  EXPECT_EQ(canvas_.Texts(), (std::vector<std::string>{"ADAMS", "BOSTON"}));
  RecordBlockStyle byText;
  byText.lastColumnByText = true;
  EXPECT_EQ(Measure(id, page_, byText).width, 200 + 6 * 7);
  EXPECT_EQ(Measure(id, page_, {}).width, 500);
}

// A street of two lines between the name and the city, the empty
// second address line closed up: each line of the street takes a line of
// its own, whatever its line break, and the city moves down; the block
// measures every line.
TEST_F(RecordBlockTest, EachLineOfAFieldTakesALineOfItsOwn) {
  AddTemplate("Block", {3.0f}, {{{kFieldLastName}}, {{kFieldAddressLine1, "At ", ";"}}, {{kFieldAddressLine2}},
                                {{kFieldCity}}});
  using Lines = std::vector<std::pair<std::string, int>>;  // each text drawn, in order, with its line
  const Lines twoLines = {{"Adams", 0}, {"At ", 1}, {"77 Two-Line Street", 1}, {"Rear Building", 2}, {";", 2},
                          {"Boston", 3}};
  struct Case {
    const char* street;
    Lines drawn;
    int height;  // as measured, in lines
  };
  const Case cases[] = {
      {"77 Two-Line Street\r\nRear Building", twoLines, 4},
      {"77 Two-Line Street\nRear Building", twoLines, 4},
      {"77 Two-Line Street\rRear Building", twoLines, 4},
      // A line break at the end makes no line.
      {"77 Two-Line Street\r\n", {{"Adams", 0}, {"At ", 1}, {"77 Two-Line Street", 1}, {";", 1}, {"Boston", 2}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.street);
    const int32_t id = Add({{kFieldLastName, "Adams"}, {kFieldAddressLine1, c.street}, {kFieldCity, "Boston"}});
    RecordBlockStyle style;
    style.skipEmptyRows = true;
    canvas_.Clear();
    Draw(id, page_, style);
    std::vector<std::string> texts;
    for (const auto& [text, line] : c.drawn) texts.push_back(text);
    EXPECT_EQ(canvas_.Texts(), texts);
    for (const auto& [text, line] : c.drawn) EXPECT_EQ(TopOf(text), -kLine * line) << text;
    EXPECT_EQ(Measure(id, page_, style).height, -c.height * kLine);
  }
}

// A text wider than the block's rectangle is cut at its right edge; the
// width as drawn is the width the texts reach, not the template's.
TEST_F(RecordBlockTest, TextStopsAtTheRectanglesRightEdgeAndMeasuresAsDrawn) {
  AddTemplate("Block", {3.0f}, {{{kFieldLastName}}, {{kFieldAddressLine1, "At "}}});
  const int32_t id = Add({{kFieldLastName, "Adams"}, {kFieldAddressLine1, "1234 Long Street Name"}});
  // 100 units hold 14 characters of 7: the street after "At " is cut to 11.
  Draw(id, {0, 0, 100, -900});
  EXPECT_EQ(canvas_.Texts(), (std::vector<std::string>{"Adams", "At ", "1234 Long S"}));
  RecordBlockStyle drawn;
  drawn.widthAsDrawn = true;
  EXPECT_EQ(Measure(id, {0, 0, 100, -900}, drawn).width, (3 + 21) * 7);
  EXPECT_EQ(Measure(id, {0, 0, 100, -900}, {}).width, 300);
  // A centred block reaches as far as its texts from the rectangle's left.
  drawn.centreBlock = true;
  EXPECT_EQ(Measure(id, {0, 0, 500, -900}, drawn).width, 500 / 2 - 300 / 2 + 1 + (3 + 21) * 7);
}

// Texts for a template's every field: a short text for each field (none
// for every other field when sparse) and a note of some lines in the field
// that wraps.
class EveryFieldTexts : public BlockTextSource {
 public:
  EveryFieldTexts(int wrapped, bool sparse, int noteWords) : wrapped_(wrapped), sparse_(sparse), words_(noteWords) {}
  std::string FieldText(int fieldId) const override {
    if (fieldId == wrapped_) {
      std::string note;
      for (int i = 0; i < words_; ++i) note += (i ? " word" : "Note");
      return note;
    }
    if (sparse_ && fieldId % 2 == 0) return {};
    return "F" + std::to_string(fieldId);
  }
  int WrappedField() const override { return wrapped_; }

 private:
  int wrapped_;
  bool sparse_;
  int words_;
};

class StockTemplateBlockTest : public PrintJobFixture {
 protected:
  StockTemplateBlockTest() : PrintJobFixture(true) {}
};

// Every stock template, with its lines full (closed up or not) or sparse
// (closed up: kept, an empty last line is a line of the block that draws
// nothing), with a note of no, one or several lines in the record's note or
// the call's: the block's measured bottom is the bottom of its lowest drawn
// line, so that the next block follows it without a gap or an overlap.
TEST_F(StockTemplateBlockTest, TheMeasuredHeightIsTheDrawnHeight) {
  std::vector<std::string> names;
  CABAddrRecTemp stock;
  for (int i = 0; i < stock.GetCount(); ++i) names.push_back(stock.LoadAt(i));
  ASSERT_GE(names.size(), 10u);
  const PrintRect rect{0, 0, 700, -900};
  for (const std::string& name : names)
    for (int wrapped : {static_cast<int>(kFieldNote), static_cast<int>(kFieldCallNote)})
      for (bool sparse : {false, true})
        for (bool skip : {false, true})
          for (int noteWords : {0, 1, 60}) {
            if (sparse && !skip) continue;
            SCOPED_TRACE(name + " wrapped " + std::to_string(wrapped) + (sparse ? " sparse" : " full") +
                         (skip ? " closed up" : "") + " note words " + std::to_string(noteWords));
            const EveryFieldTexts texts(wrapped, sparse, noteWords);
            RecordBlockStyle style;
            style.templateName = name;
            style.font = TextFont(9);
            style.altFont = TextFont(9, true);
            style.skipEmptyRows = skip;
            style.texts = &texts;
            CRecordingCanvas measuring;
            CReportPrinter measurer;
            const PrintSize size = measurer.MeasureRecordBlock(measuring, doc_, rect, style);
            CRecordingCanvas drawn;
            CReportPrinter drawer;
            drawer.DrawRecordBlock(drawn, doc_, rect, style);
            int lowest = rect.top;
            for (const RecordedDraw& d : drawn.Draws())
              if (d.kind == RecordedDraw::Kind::Text) lowest = std::min(lowest, d.box.bottom);
            EXPECT_EQ(rect.top + size.height, lowest);

          }
}

}  // namespace

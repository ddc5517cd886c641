/*
 * Pins down the byte layout of a stored report definition and the rules for its fields. Fill and
 * Expected describe one definition twice, once through the setters and once as bytes, and must be
 * changed together. The tests write it through the record classes, compare the raw store bytes and
 * read them back with a second object. Others cover text limits, Reset, reverting to a default
 * copy, damaged records, and LoadFromBlob, which merges a stored body into an object that may
 * already hold values.
 */
#include <functional>
#include <memory>

#include "core/record/FieldIds.h"
#include "printdefs/ABReportKinds.h"
#include "tests/printdefs/LayoutRecorder.h"
#include "tests/printdefs/PrintStoreFixture.h"

namespace {

class ReportDefRecord : public PrintStoreFixture {
 protected:
  // A definition with every field set to a value of its own.
  static void Fill(CABBaseReportDef& def) {
    def.SetName("Phone List");
    def.SetPaperName("Letter 8 1/2 x 11 in");
    def.SetRows(12);
    def.SetColumns(3);
    def.SetMargins(0.5f, 0.25f, 0.75f, 1.0f);
    def.SetTemplateName("Phone List - 7\"");
    def.SetLabelHeight(1.0f);
    def.SetLabelWidth(2.625f);
    def.SetHorizontalPitch(2.75f);
    def.SetVerticalPitch(1.125f);
    def.SetOrientation(1);
    def.SetTitle(1, 0.3f, "Title");
    def.SetFooter(1, 0.4f, "Foot");
    def.SetTextFont(10, "Arial", 1, 0);
    def.SetTitleFont(14, "Times", 0, 1);
    def.SetDefaultKey("DRE0000004");
    def.SetStockFlag(1);
    def.SetSavedCopyFlag(1);
    def.SetDescription("Desc");
    def.SetGroupText("Open Your Saved Reports");
    def.SetPreviewId(760);
    // Three of the ten column slots are set; the other seven stay at their default, which Expected
    // writes as 0xFFFF.
    def.SetColumnField(0, kFieldName);
    def.SetColumnField(1, kColumnCurrent);
    def.SetColumnField(2, kColumnNone);
    def.SetLineStyle(-1);
  }
  // The same definition as the record should hold it.
  static std::vector<uint8_t> Expected() {
    Bytes b;
    b.Text("Phone List").Text("Letter 8 1/2 x 11 in").U16(12).U16(3);
    b.F32(0.5f).F32(0.25f).F32(0.75f).F32(1.0f);  // top, bottom, left, right
    // The two zeros at the end have no setter call in Fill, and neither have the two 32-bit zeros
    // that close the record. They still take up space, so they must stay here.
    b.Text("Phone List - 7\"").F32(1.0f).F32(2.625f).F32(2.75f).F32(1.125f).F32(0).F32(0);
    b.U32(1).U16(1).F32(0.3f).Text("Title").U16(1).F32(0.4f).Text("Foot");
    // The font name comes after the size and both flags in the record, although SetTextFont takes
    // it second.
    b.U16(10).U16(1).U16(0).Text("Arial").U16(14).U16(0).U16(1).Text("Times");
    b.Text("DRE0000004").U16(1).U16(1).U16(0).Text("Desc").Text("Open Your Saved Reports").U16(760);
    // Column fields take two bytes each, with negative values in two's complement: kColumnNone is
    // stored as 0xFFFE and must come back as the same negative number.
    b.U16(31).U16(0xFFFF).U16(0xFFFE);
    for (int i = 3; i < 10; ++i) b.U16(0xFFFF);
    b.U16(0xFFFF).U32(0).U32(0);
    return b.Get();
  }
};

TEST_F(ReportDefRecord, CodeFollowsTheLayoutTable) {
  LayoutRecorder recorder;
  ReportDefFields fields;
  ResourceFlags flags;
  // Transfer is run on a recorder in place of a real record, and the fields it visits are compared
  // with the table. A field added or moved in one of the two must be changed in the other as well.
  CABBaseReportDef::Transfer(recorder, fields, flags);
  EXPECT_EQ(recorder.seen, LayoutRecorder::Of(kReportDefLayout));
}

TEST_F(ReportDefRecord, EveryKindWritesTheSameExactBytesAndReadsThemBack) {
  const std::vector<std::function<std::unique_ptr<CABBaseReportDef>()>> kinds = {
      [] { return std::make_unique<CABReportClass>(); },   [] { return std::make_unique<CABEnvelopeClass>(); },
      [] { return std::make_unique<CABLabelClass>(); },    [] { return std::make_unique<CABCLReportClass>(); },
      [] { return std::make_unique<CABCardTrackerClass>(); },
      [] { return std::make_unique<CABSpreadSheetClass>(); },
  };
  // Matched to the factories above by index, so both lists must keep the same order.
  const char* prefixes[] = {"REP", "ENV", "LAB", "CLR", "CAR", "SPS"};
  for (size_t i = 0; i < kinds.size(); ++i) {
    SCOPED_TRACE(prefixes[i]);
    std::unique_ptr<CABBaseReportDef> def = kinds[i]();
    EXPECT_EQ(def->GetKeyPrefix(), prefixes[i]);
    Fill(*def);
    const int position = def->AddNew();
    // Each kind has a key list of its own, so every one starts at position 0 and number 0 in the
    // same store.
    ASSERT_EQ(position, 0);
    EXPECT_EQ(*Stored(std::string(prefixes[i]) + "0000000"), Expected());

    std::unique_ptr<CABBaseReportDef> read = kinds[i]();
    EXPECT_EQ(read->LoadAt(0), "Phone List");
    EXPECT_EQ(read->GetFields(), def->GetFields());
    EXPECT_EQ(read->GetDefaultKey(), "DRE0000004");
    EXPECT_EQ(read->GetStockFlag(), 1);
    int32_t field = 0;
    read->GetColumnField(2, field);
    EXPECT_EQ(field, kColumnNone);
    EXPECT_EQ(read->GetLineStyle(), -1);
    EXPECT_EQ(read->GetPreviewId(), 760);
  }
}

TEST_F(ReportDefRecord, AnEmptyDefinitionIs130BytesAndReadsBackAsReset) {
  CABReportClass def;
  def.SetRows(2);
  ASSERT_TRUE(def.Put("REP0000000"));
  // An empty text still takes its 2-byte length. Ten texts make 20 bytes and the fixed-size fields
  // 110, which gives 130, the smallest record there can be.
  EXPECT_EQ(Stored("REP0000000")->size(), 130u);
  CABReportClass read;
  ASSERT_TRUE(read.Get("REP0000000"));
  EXPECT_EQ(read.GetFields(), def.GetFields());
}

TEST_F(ReportDefRecord, FieldRules) {
  CABReportClass def;
  def.SetTitle(1, 0.5f, "Old");
  // A null text changes the flag and the height but keeps the old text.
  def.SetTitle(0, 0.25f, nullptr);
  EXPECT_EQ(def.GetTitle(), (DefHeading{0, 0.25f, "Old"}));
  def.SetTitle(1, 0.5f, "New");
  EXPECT_EQ(def.GetTitle().text, "New");

  // Valid columns are 0 to 9. Setting column 10 is ignored, and reading it returns false and
  // leaves the output at 77.
  def.SetColumnField(10, kFieldAddressLine1);
  int32_t out = 77;
  EXPECT_FALSE(def.GetColumnField(10, out));
  EXPECT_EQ(out, 77);
  EXPECT_EQ(def.GetFields().columnFields, ReportDefFields{}.columnFields);

  // Long texts are cut, not refused: 150 characters become 139 here, and a name of 70 becomes 63.
  def.SetDescription(std::string(150, 'd'));
  EXPECT_EQ(def.GetDescription(), std::string(139, 'd'));
  def.SetName(std::string(70, 'n'));
  EXPECT_EQ(def.GetName().size(), 63u);

  // Reset empties the layout but keeps the folder, picture and columns.
  def.SetGroupText("Folder");
  def.SetPreviewId(759);
  def.SetColumnField(3, kFieldWorkPhoneExt);
  def.SetRows(4);
  def.Reset();
  EXPECT_EQ(def.GetName(), "");
  EXPECT_EQ(def.GetRows(), 0);
  EXPECT_EQ(def.GetTitle(), DefHeading{});
  EXPECT_EQ(def.GetGroupText(), "Folder");
  EXPECT_EQ(def.GetPreviewId(), 759);
  def.GetColumnField(3, out);
  EXPECT_EQ(out, 12);
}

TEST_F(ReportDefRecord, RevertingRestoresTheDefaultCopyButKeepsTheName) {
  CABReportClass def;
  def.SetName("Original");
  def.SetRows(5);
  ASSERT_EQ(def.AddNew(), 0);
  ASSERT_TRUE(def.MakeDefaultCopy(0));
  def.SetName("Renamed");
  def.SetRows(9);
  def.SetSavedCopyFlag(0);
  // Overwrites the record only; the default copy still holds "Original" with 5 rows.
  ASSERT_TRUE(def.SaveAt(0));

  CABReportClass other;
  other.LoadAt(0);
  other.RevertToDefault(0);
  // A third object reads the record again, so the checks see what the revert stored and not what
  // another object has in memory.
  CABReportClass read;
  read.LoadAt(0);
  EXPECT_EQ(read.GetName(), "Renamed");
  EXPECT_EQ(read.GetRows(), 5);
  EXPECT_EQ(read.GetSavedCopyFlag(), 1);
}

// Records damaged outside the program are refused and leave the object as it was.
TEST_F(ReportDefRecord, DamagedRecordsAreRefused) {
  std::vector<uint8_t> sound = Expected();
  std::vector<uint8_t> longText = sound;
  // Changes the low byte of the name's length from 10 to 200. The record is 231 bytes long, so 200
  // would still fit inside it; it is the 63-character limit of the name that refuses it.
  longText[0] = 200;  // a name longer than its field
  std::vector<uint8_t> pastEnd = sound;
  pastEnd[0] = 0xFF, pastEnd[1] = 0xFF;
  // The sizes sit on the limits: 129 bytes is one less than an empty definition, the next one
  // lacks only its last byte, and the last is one byte larger than the record buffer.
  const std::vector<std::vector<uint8_t>> damaged = {
      {},
      {sound.begin(), sound.begin() + 129},
      {sound.begin(), sound.end() - 1},
      longText,
      pastEnd,
      std::vector<uint8_t>(kRecordBufferSize + 1, 0),
  };
  for (size_t i = 0; i < damaged.size(); ++i) {
    SCOPED_TRACE(i);
    Store("REP0000000", damaged[i]);
    CABReportClass def;
    def.SetName("before");
    EXPECT_FALSE(def.Get("REP0000000"));
    EXPECT_EQ(def.GetName(), "before");
  }
}

// One merge: what the object holds beforehand, what the stored record holds, and what the object
// should hold afterwards. The stored name and group are the same in every case, "Stored" and "G".
struct BlobCase {
  const char* what;
  std::string objectName, objectPaper, objectGroup;
  std::string storedPaper, storedTemplate;
  std::string name, paper, templateName, group;
};

TEST_F(ReportDefRecord, EarlierBodiesAreMergedWithTheirNamesBroughtUpToDate) {
  // The object's own name and group win when they are not empty. Papers get new wording and lose
  // stray text: "Portrait) x" ends as "Tall)", and a leading space goes. Templates are renamed
  // too, such as "(CT)" to "(CT Sent)".
  const BlobCase cases[] = {
      {"name taken when empty", "", "", "", "Legal 8 1/2 x 14 in", "T", "Stored", "Legal 8 1/2 x 14 in", "T", "G"},
      {"own name kept", "Mine", "", "Own", "", "", "Mine", "", "", "Own"},
      {"portrait", "", "", "", "Avery 41307 (5.5 x 8.5 in. Portrait) x", "", "Stored",
       "Avery 41307 (5.5 x 8.5 in. Tall)", "", "G"},
      {"landscape", "", "", "", "Avery 41357 (5.5 x 8.5 in. Landscape)", "", "Stored",
       "Avery 41357 (5.5 x 8.5 in. Wide)", "", "G"},
      {"letter", "", "", "", " Letter 8 1/2 x 11 in", "", "Stored", "Letter 8 1/2 x 11 in", "", "G"},
      {"day-timer kept", "", "Day-Timer 29000 (3.75 x 6.75 in. Tall)", "", "Letter 8 1/2 x 11 in", "", "Stored",
       "Day-Timer 29000 (3.75 x 6.75 in. Tall)", "", "G"},
      {"card tracker template", "", "", "", "", "Name or Organization (CT) - 7.0\"", "Stored", "",
       "Name or Organization (CT Sent) - 7.0\"", "G"},
      {"all fields template", "", "", "", "", "All fields - 7\"", "Stored", "", "All fields. - 7\"", "G"},
      {"address template", "", "", "", "", "Name & address - 2.75\"", "Stored", "", "Name & Address - 2.75\"", "G"},
  };
  for (const BlobCase& c : cases) {
    SCOPED_TRACE(c.what);
    CABReportClass stored;
    stored.SetName("Stored");
    stored.SetPaperName(c.storedPaper);
    stored.SetTemplateName(c.storedTemplate);
    stored.SetGroupText("G");
    ASSERT_TRUE(stored.Put("REP0000000"));

    CABReportClass def;
    // These have to be set before LoadFromBlob, since the merge depends on which of the object's
    // fields are empty.
    def.SetName(c.objectName);
    def.SetPaperName(c.objectPaper);
    def.SetGroupText(c.objectGroup);
    ASSERT_TRUE(def.LoadFromBlob(*Stored("REP0000000")));
    EXPECT_EQ(def.GetName(), c.name);
    EXPECT_EQ(def.GetPaperName(), c.paper);
    EXPECT_EQ(def.GetTemplateName(), c.templateName);
    EXPECT_EQ(def.GetGroupText(), c.group);
  }
}

}  // namespace

#pragma once

// One saved print definition: paper, orientation, margins, fonts, title and
// footer, rows and columns or label geometry, the name of the address-record
// template that lays out each address and, for spreadsheets, the ten columns
// and the grid lines. The six kinds (ABReportKinds.h) differ only in their
// key prefixes; they share this record.

#include <array>
#include <cstdint>
#include <string>

#include "printdefs/ABBaseResource.h"
#include "printdefs/ABRecordLayout.h"

// Longest texts of a definition, in characters.
constexpr size_t kDefTextMax = 63;
constexpr size_t kDefDescriptionMax = 139;
constexpr int kDefColumnFields = 10;
// Spreadsheet column values beside field ids.
constexpr int32_t kColumnCurrent = -1;  // the document's own column ("<CURRENT>")
constexpr int32_t kColumnNone = -2;     // no column ("<NONE>")

// Title or footer line.
struct DefHeading {
  int32_t flag = 0;       // 1 = print it
  float margin = 0;       // distance from the paper's edge, inches
  std::string text;       // up to 63 characters
  bool operator==(const DefHeading&) const = default;
};

struct DefFont {
  int32_t size = 0;       // points; 0 = none
  std::string face;       // up to 63 characters; empty = none
  int32_t bold = 0;
  int32_t italic = 0;
  bool operator==(const DefFont&) const = default;
};

// The content of a definition beside the store's flags.
struct ReportDefFields {
  std::string name;          // as the wizard lists it
  std::string paperName;     // the paper the engine lays the page out on
  std::string templateName;  // the address-record template of each address
  std::string description;   // up to 139 characters
  int32_t rows = 0;          // records (labels) down a page
  int32_t columns = 0;       // columns (labels) across a page
  float topMargin = 0;       // envelopes: return address from the top
  float bottomMargin = 0;    // envelopes: return address from the left
  float leftMargin = 0;      // envelopes: delivery address from the top
  float rightMargin = 0;     // envelopes: delivery address from the left
  float reserved1 = 0;
  float reserved2 = 0;
  float labelHeight = 0;
  float labelWidth = 0;
  float horizontalPitch = 0;  // one label's left edge to the next one's
  float verticalPitch = 0;    // one label's top edge to the next one's
  DefFont textFont;           // body text; envelopes: delivery address
  DefFont titleFont;          // title and footer; envelopes: return address
  int32_t orientation = 0;    // 0 portrait, 1 landscape; labels: pin-feed stock
  DefHeading title;
  DefHeading footer;
  int32_t option = 0;
  std::string groupText;      // the wizard folder; empty = top level
  int32_t previewId = 0;      // METAFILE picture the wizard shows
  std::array<int32_t, kDefColumnFields> columnFields{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int32_t lineStyle = 0;
  int32_t reserved3 = 0;
  int32_t reserved4 = 0;
  bool operator==(const ReportDefFields&) const = default;
};

// The definition record, offsets with every text empty.
constexpr RecordField kReportDefLayout[] = {
    {RecordEncoding::Text, 0},       // 1 name
    {RecordEncoding::Text, 2},       // 2 paper name
    {RecordEncoding::Int16, 4},      // 3 rows
    {RecordEncoding::Int16, 6},      // 4 columns
    {RecordEncoding::Float32, 8},    // 5 top margin
    {RecordEncoding::Float32, 12},   // 6 bottom margin
    {RecordEncoding::Float32, 16},   // 7 left margin
    {RecordEncoding::Float32, 20},   // 8 right margin
    {RecordEncoding::Text, 24},      // 9 template name
    {RecordEncoding::Float32, 26},   // 10 label height
    {RecordEncoding::Float32, 30},   // 11 label width
    {RecordEncoding::Float32, 34},   // 12 horizontal pitch
    {RecordEncoding::Float32, 38},   // 13 vertical pitch
    {RecordEncoding::Float32, 42},   // 14 reserved 1
    {RecordEncoding::Float32, 46},   // 15 reserved 2
    {RecordEncoding::Int32, 50},     // 16 orientation
    {RecordEncoding::Int16, 54},     // 17 title flag
    {RecordEncoding::Float32, 56},   // 18 title margin
    {RecordEncoding::Text, 60},      // 19 title text
    {RecordEncoding::Int16, 62},     // 20 footer flag
    {RecordEncoding::Float32, 64},   // 21 footer margin
    {RecordEncoding::Text, 68},      // 22 footer text
    {RecordEncoding::Int16, 70},     // 23 text font size
    {RecordEncoding::Int16, 72},     // 24 text font bold
    {RecordEncoding::Int16, 74},     // 25 text font italic
    {RecordEncoding::Text, 76},      // 26 text font face
    {RecordEncoding::Int16, 78},     // 27 title font size
    {RecordEncoding::Int16, 80},     // 28 title font bold
    {RecordEncoding::Int16, 82},     // 29 title font italic
    {RecordEncoding::Text, 84},      // 30 title font face
    {RecordEncoding::Text, 86},      // 31 default key
    {RecordEncoding::Int16, 88},     // 32 stock flag
    {RecordEncoding::Int16, 90},     // 33 saved-copy flag
    {RecordEncoding::Int16, 92},     // 34 option
    {RecordEncoding::Text, 94},      // 35 description
    {RecordEncoding::Text, 96},      // 36 group text
    {RecordEncoding::Int16, 98},     // 37 preview picture id
    {RecordEncoding::Int16, 100},    // 38 column field 0 (signed)
    {RecordEncoding::Int16, 102},    // 39 column field 1
    {RecordEncoding::Int16, 104},    // 40 column field 2
    {RecordEncoding::Int16, 106},    // 41 column field 3
    {RecordEncoding::Int16, 108},    // 42 column field 4
    {RecordEncoding::Int16, 110},    // 43 column field 5
    {RecordEncoding::Int16, 112},    // 44 column field 6
    {RecordEncoding::Int16, 114},    // 45 column field 7
    {RecordEncoding::Int16, 116},    // 46 column field 8
    {RecordEncoding::Int16, 118},    // 47 column field 9
    {RecordEncoding::Int16, 120},    // 48 line style (signed)
    {RecordEncoding::Int32, 122},    // 49 reserved 3
    {RecordEncoding::Int32, 126},    // 50 reserved 4
};
static_assert(RecordLayoutIsGapless(kReportDefLayout));
static_assert(RecordFixedSize(kReportDefLayout) == 130);
// With every text at its longest a record is 836 bytes.
static_assert(RecordFixedSize(kReportDefLayout) + 8 * kDefTextMax + kDefaultKeyMax + kDefDescriptionMax == 836);

class CABBaseReportDef : public CABBaseResource {
 public:
  CABBaseReportDef() = default;

  bool Put(const std::string& key) override;
  bool Get(const std::string& key) override;
  std::string GetKeyPrefix() const override { return {}; }
  std::string GetName() const override { return fields_.name; }
  void Reset() override;
  bool RevertToDefault(int position) override;
  // Merges a record body of the previous version into the definition.
  bool LoadFromBlob(const std::vector<uint8_t>& body) override;

  // The record's fields in stored order; the reader, the writer and the
  // layout check run it.
  template <class Io, class Fields>
  static void Transfer(Io& io, Fields& f, ResourceFlags& flags);

  void SetName(const std::string& name);
  const std::string& GetPaperName() const { return fields_.paperName; }
  void SetPaperName(const std::string& paper);
  const std::string& GetTemplateName() const { return fields_.templateName; }
  void SetTemplateName(const std::string& name);
  const std::string& GetDescription() const { return fields_.description; }
  void SetDescription(const std::string& description);
  int32_t GetRows() const { return fields_.rows; }
  void SetRows(int32_t rows) { fields_.rows = rows; }
  int32_t GetColumns() const { return fields_.columns; }
  void SetColumns(int32_t columns) { fields_.columns = columns; }
  void GetMargins(float& top, float& bottom, float& left, float& right) const;
  void SetMargins(float top, float bottom, float left, float right);
  float GetLabelHeight() const { return fields_.labelHeight; }
  void SetLabelHeight(float value) { fields_.labelHeight = value; }
  float GetLabelWidth() const { return fields_.labelWidth; }
  void SetLabelWidth(float value) { fields_.labelWidth = value; }
  float GetHorizontalPitch() const { return fields_.horizontalPitch; }
  void SetHorizontalPitch(float value) { fields_.horizontalPitch = value; }
  float GetVerticalPitch() const { return fields_.verticalPitch; }
  void SetVerticalPitch(float value) { fields_.verticalPitch = value; }
  const DefFont& GetTextFont() const { return fields_.textFont; }
  void SetTextFont(int32_t size, const std::string& face, int32_t bold, int32_t italic);
  const DefFont& GetTitleFont() const { return fields_.titleFont; }
  void SetTitleFont(int32_t size, const std::string& face, int32_t bold, int32_t italic);
  int32_t GetOrientation() const { return fields_.orientation; }
  void SetOrientation(int32_t orientation) { fields_.orientation = orientation; }
  const DefHeading& GetTitle() const { return fields_.title; }
  // The text changes only when one is given.
  void SetTitle(int32_t flag, float margin, const char* text);
  const DefHeading& GetFooter() const { return fields_.footer; }
  void SetFooter(int32_t flag, float margin, const char* text);
  const std::string& GetGroupText() const { return fields_.groupText; }
  void SetGroupText(const std::string& text);
  int32_t GetPreviewId() const { return fields_.previewId; }
  void SetPreviewId(int32_t id) { fields_.previewId = id; }
  // Columns 0 to 9; any other column reads and changes nothing.
  bool GetColumnField(int column, int32_t& field) const;
  void SetColumnField(int column, int32_t field);
  int32_t GetLineStyle() const { return fields_.lineStyle; }
  void SetLineStyle(int32_t style) { fields_.lineStyle = style; }

  const ReportDefFields& GetFields() const { return fields_; }

 protected:
  bool ReadFlags(const std::string& key, ResourceFlags& flags) override;

 private:
  ReportDefFields fields_;
};

template <class Io, class Fields>
void CABBaseReportDef::Transfer(Io& io, Fields& f, ResourceFlags& flags) {
  io.Text(f.name, kDefTextMax);
  io.Text(f.paperName, kDefTextMax);
  io.Int16(f.rows);
  io.Int16(f.columns);
  io.Float32(f.topMargin);
  io.Float32(f.bottomMargin);
  io.Float32(f.leftMargin);
  io.Float32(f.rightMargin);
  io.Text(f.templateName, kDefTextMax);
  io.Float32(f.labelHeight);
  io.Float32(f.labelWidth);
  io.Float32(f.horizontalPitch);
  io.Float32(f.verticalPitch);
  io.Float32(f.reserved1);
  io.Float32(f.reserved2);
  io.Int32(f.orientation);
  io.Int16(f.title.flag);
  io.Float32(f.title.margin);
  io.Text(f.title.text, kDefTextMax);
  io.Int16(f.footer.flag);
  io.Float32(f.footer.margin);
  io.Text(f.footer.text, kDefTextMax);
  io.Int16(f.textFont.size);
  io.Int16(f.textFont.bold);
  io.Int16(f.textFont.italic);
  io.Text(f.textFont.face, kDefTextMax);
  io.Int16(f.titleFont.size);
  io.Int16(f.titleFont.bold);
  io.Int16(f.titleFont.italic);
  io.Text(f.titleFont.face, kDefTextMax);
  io.Text(flags.defaultKey, kDefaultKeyMax);
  io.Int16(flags.stock);
  io.Int16(flags.savedCopy);
  io.Int16(f.option);
  io.Text(f.description, kDefDescriptionMax);
  io.Text(f.groupText, kDefTextMax);
  io.Int16(f.previewId);
  for (int32_t& field : f.columnFields) io.SignedInt16(field);
  io.SignedInt16(f.lineStyle);
  io.Int32(f.reserved3);
  io.Int32(f.reserved4);
}

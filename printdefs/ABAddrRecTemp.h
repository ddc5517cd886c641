#pragma once

// An address-record template: how one address is laid out inside a printout,
// as a grid of up to 35 rows of 15 cells. Each cell shows one field of the
// address record, optionally with a fixed text before and after it, in plain
// or bold type; each column has a width in inches. Print definitions name
// their template; the print engine prints every address through it.
//
// All 35 rows of cells exist for the object's lifetime; the row and column
// counts say how many are in use. A cell is addressed by (column, row).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "printdefs/ABBaseResource.h"
#include "printdefs/ABRecordLayout.h"

// The key prefix of the templates' records.
inline constexpr char kTemplatePrefix[] = "ART";
constexpr int kTemplateMaxRows = 35;
constexpr int kTemplateMaxColumns = 15;
constexpr size_t kTemplateTextMax = 63;
constexpr size_t kTemplateTrailingMax = 6;
constexpr int32_t kEmptyCellField = -1;

struct CABTemplateCell {
  int32_t fieldId = kEmptyCellField;  // address-record field shown; -1 = empty cell
  std::string before;                 // fixed text printed before the field
  int32_t showBefore = 0;             // 1 = print the before text
  std::string after;                  // fixed text printed after the field
  int32_t showAfter = 0;              // 1 = print the after text
  int32_t bold = 0;                   // 1 = the cell in bold
  bool operator==(const CABTemplateCell&) const = default;
};
using CABTemplateRow = std::array<CABTemplateCell, kTemplateMaxColumns>;

// The content of a template beside the store's flags.
struct TemplateFields {
  int32_t rows = 0;     // rows in use, 0 to 35
  int32_t columns = 0;  // columns in use, 0 to 15
  std::string name;     // by which definitions refer to it
  int32_t reserved1 = 0;
  int32_t reserved2 = 0;
  std::array<float, kTemplateMaxColumns> widths{};  // inches
  std::array<CABTemplateRow, kTemplateMaxRows> cells{};
  int32_t option = 0;
  std::string trailingText;  // up to 6 characters; nothing sets it
  bool operator==(const TemplateFields&) const = default;
};

// The template record, offsets with every text empty and no columns or rows
// in use. The widths of the columns in use follow the header, then the cells
// in use row by row, then the tail.
constexpr RecordField kTemplateHeaderLayout[] = {
    {RecordEncoding::Text, 0},   // 1 name
    {RecordEncoding::Int16, 2},  // 2 rows
    {RecordEncoding::Int16, 4},  // 3 columns
    {RecordEncoding::Int16, 6},  // 4 reserved 1
    {RecordEncoding::Int16, 8},  // 5 reserved 2
};
constexpr RecordField kTemplateWidthLayout[] = {
    {RecordEncoding::Float32, 0},  // 6 one column's width
};
constexpr RecordField kTemplateCellLayout[] = {
    {RecordEncoding::Int16, 0},  // field id; 0xFFFF = empty cell
    {RecordEncoding::Text, 2},   // before text
    {RecordEncoding::Int16, 4},  // show before
    {RecordEncoding::Text, 6},   // after text
    {RecordEncoding::Int16, 8},  // show after
    {RecordEncoding::Int16, 10}, // bold
};
constexpr RecordField kTemplateTailLayout[] = {
    {RecordEncoding::Text, 0},   // 8 default key
    {RecordEncoding::Int16, 2},  // 9 stock flag
    {RecordEncoding::Int16, 4},  // 10 saved-copy flag
    {RecordEncoding::Int16, 6},  // 11 option
    {RecordEncoding::Text, 8},   // 12 trailing text
};
static_assert(RecordLayoutIsGapless(kTemplateHeaderLayout) && RecordFixedSize(kTemplateHeaderLayout) == 10);
static_assert(RecordLayoutIsGapless(kTemplateWidthLayout) && RecordFixedSize(kTemplateWidthLayout) == 4);
static_assert(RecordLayoutIsGapless(kTemplateCellLayout) && RecordFixedSize(kTemplateCellLayout) == 12);
static_assert(RecordLayoutIsGapless(kTemplateTailLayout) && RecordFixedSize(kTemplateTailLayout) == 10);

class CABAddrRecTemp : public CABBaseResource {
 public:
  CABAddrRecTemp();

  bool Put(const std::string& key) override;
  bool Get(const std::string& key) override;
  std::string GetKeyPrefix() const override { return kTemplatePrefix; }
  std::string GetName() const override { return fields_.name; }
  void Reset() override;
  std::string GetDefaultKeyPrefix() const override { return "DAR"; }
  bool RevertToDefault(int position) override;
  // Takes a record body of the previous version (its name included).
  bool LoadFromBlob(const std::vector<uint8_t>& body) override;

  // The record's fields in stored order; the reader, the writer and the
  // layout check run it.
  template <class Io>
  static void Transfer(Io& io, TemplateFields& f, ResourceFlags& flags);
  // Bytes the template's record takes.
  size_t RecordSize();

  // Cells outside 35 rows and 15 columns are ignored (getters leave their
  // outputs untouched).
  bool GetCell(int column, int row, CABTemplateCell& cell) const;
  void SetCell(int column, int row, const CABTemplateCell& cell);
  void ClearCell(int column, int row);
  void SetCellField(int column, int row, int32_t fieldId);
  bool GetCellField(int column, int row, int32_t& fieldId) const;
  void SetCellBefore(int column, int row, const std::string& text, int32_t show);
  bool GetCellBefore(int column, int row, std::string& text, int32_t& show) const;
  void SetCellAfter(int column, int row, const std::string& text, int32_t show);
  bool GetCellAfter(int column, int row, std::string& text, int32_t& show) const;
  void SetCellBold(int column, int row, int32_t bold);
  bool GetCellBold(int column, int row, int32_t& bold) const;
  void SetColumnWidth(int column, float inches);
  bool GetColumnWidth(int column, float& inches) const;

  // Kept within 0 to 35.
  void SetRowCount(int32_t rows);
  int32_t GetRowCount() const { return fields_.rows; }
  int32_t GetColumnCount() const { return fields_.columns; }
  void SetName(const std::string& name) { fields_.name = name.substr(0, kTemplateTextMax); }
  void SetTemplateOption(int32_t option) { fields_.option = option; }
  int32_t GetTemplateOption() const { return fields_.option; }

  // Grow the grid; false, changing nothing, past 35 rows or 15 columns.
  bool AddRows(int32_t n);
  bool AddColumns(int32_t n);
  // Opens an empty row (column) at the position, moving the cells up to the
  // last row (column) down (right); the counts are not changed.
  void ShiftRowsDown(int position, int lastRow, int lastColumn);
  void ShiftColumnsRight(int position, int lastRow, int lastColumn);
  // Mode 1 removes the row (column) at the position; mode 0 removes
  // `position` rows (columns) from the end. False when nothing may go.
  bool DeleteRow(int position, int mode);
  bool DeleteColumn(int position, int mode);
  // Empties all cells; no rows or columns in use.
  void ClearCells();

  const TemplateFields& GetFields() const { return fields_; }

 protected:
  bool ReadFlags(const std::string& key, ResourceFlags& flags) override;

 private:
  CABTemplateCell* CellAt(int column, int row);
  const CABTemplateCell* CellAt(int column, int row) const;
  void EmptyRow(int row, int lastColumn);

  TemplateFields fields_;
};

template <class Io>
void CABAddrRecTemp::Transfer(Io& io, TemplateFields& f, ResourceFlags& flags) {
  io.Text(f.name, kTemplateTextMax);
  io.Int16(f.rows);
  io.Int16(f.columns);
  io.Int16(f.reserved1);
  io.Int16(f.reserved2);
  io.Check(f.rows <= kTemplateMaxRows && f.columns <= kTemplateMaxColumns);
  if (!io.Ok()) return;
  for (int c = 0; c < f.columns; ++c) io.Float32(f.widths[static_cast<size_t>(c)]);
  for (int r = 0; r < f.rows; ++r) {
    for (int c = 0; c < f.columns; ++c) {
      CABTemplateCell& cell = f.cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
      io.FieldId16(cell.fieldId);
      io.Text(cell.before, kTemplateTextMax);
      io.Int16(cell.showBefore);
      io.Text(cell.after, kTemplateTextMax);
      io.Int16(cell.showAfter);
      io.Int16(cell.bold);
    }
  }
  io.Text(flags.defaultKey, kDefaultKeyMax);
  io.Int16(flags.stock);
  io.Int16(flags.savedCopy);
  io.Int16(f.option);
  io.Text(f.trailingText, kTemplateTrailingMax);
}

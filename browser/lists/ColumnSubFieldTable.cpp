/*
 * Splits the cell of one list column into the separate edit fields of a row editor. A constant
 * table holds, for each combined column, its parts in display order. Of picks the layout for a
 * column and name order, and Widths turns the percents and least character counts of those parts
 * into pixels. The widths come back in the order of the fields passed in, so both are read by the
 * same index.
 */
#include "browser/lists/ColumnSubFieldTable.h"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "core/record/FieldIds.h"

namespace {

struct Layout {
  int columnField;
  bool lastFirst;  // the layout of this name order (both for non-name columns)
  // When true the layout serves both name orders and lastFirst is not looked at. Name columns have
  // this false and stand in the table twice, once for each order.
  bool anyOrder;
  std::vector<ColumnSubField> fields;
};

// Built at the first call and shared by reference afterwards; Of hands out copies of the field
// lists, so callers cannot change the table.
const std::vector<Layout>& Layouts() {
  static const std::vector<Layout> layouts = {
      {kFieldNameOrOrganization, true, false,
       {{kFieldLastName, 25, 4, "Last"}, {kFieldFirstName, 25, 4, "First"}, {kFieldMiddleInitial, 0, 2, "MI"},
        {kFieldOrganization, 25, 7, "Org."}}},
      {kFieldNameOrOrganization, false, false,
       {{kFieldFirstName, 25, 4, "First"}, {kFieldMiddleInitial, 0, 2, "MI"}, {kFieldLastName, 25, 4, "Last"},
        {kFieldOrganization, 25, 7, "Org."}}},
      {kFieldName, true, false,
       {{kFieldLastName, 33, 4, "Last"}, {kFieldFirstName, 33, 4, "First"}, {kFieldMiddleInitial, 0, 2, "MI"}}},
      {kFieldName, false, false,
       {{kFieldFirstName, 33, 4, "First"}, {kFieldMiddleInitial, 0, 2, "MI"}, {kFieldLastName, 33, 4, "Last"}}},
      {kFieldWorkPhoneAndExt, false, true, {{kFieldWorkPhone, 70, 4, "Phone"}, {kFieldWorkPhoneExt, 30, 3, "Ext."}}},
      {kFieldHomePhoneAndExt, false, true, {{kFieldHomePhone, 70, 4, "Phone"}, {kFieldHomePhoneExt, 30, 3, "Ext."}}},
      {kFieldEvent1AndDate, false, true, {{kFieldEvent1Date, 50, 5, "Date"}, {kFieldEvent1Title, 50, 7, "Event"}}},
      {kFieldSecondPhoneAndExt, false, true,
       {{kFieldSecondPhone, 70, 4, "Phone"}, {kFieldSecondPhoneExt, 30, 3, "Ext."}}},
      {kFieldEvent2AndDate, false, true, {{kFieldEvent2Date, 50, 5, "Date"}, {kFieldEvent2Title, 50, 7, "Event"}}},
      {kFieldCustomPhone1AndExt, false, true,
       {{kFieldCustomPhone1, 70, 4, "Phone"}, {kFieldCustomPhone1Ext, 30, 3, "Ext."}}},
      {kFieldCustomPhone2AndExt, false, true,
       {{kFieldCustomPhone2, 70, 4, "Phone"}, {kFieldCustomPhone2Ext, 30, 3, "Ext."}}},
      {kFieldSpouseName, true, false,
       {{kFieldSpouseLastName, 33, 4, "Last"}, {kFieldSpouseFirstName, 33, 4, "First"},
        {kFieldSpouseMiddleInitial, 0, 2, "MI"}}},
      {kFieldSpouseName, false, false,
       {{kFieldSpouseFirstName, 33, 4, "First"}, {kFieldSpouseMiddleInitial, 0, 2, "MI"},
        {kFieldSpouseLastName, 33, 4, "Last"}}},
      {kFieldSpousePhoneAndExt, false, true,
       {{kFieldSpousePhone, 70, 4, "Phone"}, {kFieldSpousePhoneExt, 30, 3, "Ext."}}},
  };
  return layouts;
}

// The factor 0.01 is a single-precision value (a little below 0.01) and
// the product is truncated, so 25% of 200 pixels gives 49.
constexpr float kPercentFactor = 0.01f;
int PercentOf(int cellWidth, int percent) {
  return static_cast<int>(static_cast<double>(cellWidth) * percent * static_cast<double>(kPercentFactor));
}

}  // namespace

std::vector<ColumnSubField> ColumnSubFieldTable::Of(int columnField, bool lastFirst) {
  for (const Layout& layout : Layouts())
    if (layout.columnField == columnField && (layout.anyOrder || layout.lastFirst == lastFirst)) return layout.fields;
  // This single entry has neither a percent nor a least width, so Widths gives it 0 pixels.
  return {{columnField, 0, 0, ""}};
}

bool ColumnSubFieldTable::HasLayout(int columnField) {
  return std::any_of(Layouts().begin(), Layouts().end(),
                     [columnField](const Layout& layout) { return layout.columnField == columnField; });
}

std::vector<int> ColumnSubFieldTable::Widths(const std::vector<ColumnSubField>& fields, int cellWidth, int charWidth) {
  std::vector<int> widths;
  int shared = 0;
  for (const ColumnSubField& sub : fields) {
    const int least = charWidth * sub.minChars;
    // A small cell cannot squeeze a part below its least width, so the sum of the widths may
    // exceed cellWidth.
    widths.push_back(sub.percent > 0 ? std::max(PercentOf(cellWidth, sub.percent), least) : least);
    shared += sub.percent > 0;
  }
  const int total = std::accumulate(widths.begin(), widths.end(), 0);
  // Example: a 400 pixel cell, characters 10 wide, last name first with organization. The three
  // 25% parts get 99 each and MI gets 20, 317 in all. The 83 pixels left give 27 more to each
  // percent part: 126, 126, 20, 126. The sum is 398; the remainder of the division stays unused.
  // With no percent part, shared is 0 and the test also avoids dividing by it.
  if (total < cellWidth && shared > 0) {
    const int extra = (cellWidth - total) / shared;
    for (size_t i = 0; i < fields.size(); ++i)
      if (fields[i].percent > 0) widths[i] += extra;
  }
  return widths;
}

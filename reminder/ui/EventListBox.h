#pragma once

#include <wx/vlbox.h>

#include <cstdint>
#include <vector>

#include "reminder/ui/EventColumns.h"

class CEventStore;

// The reminder dialog's list: one row per listed event, drawn in five
// columns (days until, date, send card to, occasion, note) from the event
// that the row's key finds in the store. Rows keep the order they were added.
class CEventListBox : public wxVListBox {
 public:
  // The list shows the columns' whole width and rows of that height (pixels).
  CEventListBox(wxWindow* parent, int id, const CEventColumns& columns, int height);

  // The store the rows are drawn from; rows whose key it no longer finds are
  // drawn empty.
  void SetStore(const CEventStore* store) { store_ = store; }
  // Adds a row at the end and selects it.
  void AddRow(std::int32_t key);
  std::int32_t KeyOfRow(std::size_t row) const { return keys_.at(row); }

  // A column's text as the row draws it, shortened to the column's width
  // with the list's font.
  wxString ColumnText(std::size_t row, int column) const;

  // The columns, left to right.
  enum EventColumn { kColumnDays, kColumnDate, kColumnSendTo, kColumnOccasion, kColumnNote };
  static constexpr int kColumns = CEventColumns::kCount;
  const CEventColumns& GetColumns() const { return columns_; }

 protected:
  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
  wxCoord OnMeasureItem(size_t n) const override;

 private:
  wxString RawText(std::size_t row, int column) const;
  wxString Fitted(wxDC& dc, const wxString& text, int column) const;

  CEventColumns columns_;
  const CEventStore* store_ = nullptr;
  std::vector<std::int32_t> keys_;
};

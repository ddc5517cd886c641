#pragma once

#include "browser/lists/AddressList.h"

// The Address Browser list: a text cell for every column of the browser
// column set.
class CABBrowserList : public CABAddressList {
 public:
  static constexpr wxWindowID kId = 1001;
  explicit CABBrowserList(wxWindow* parent) : CABAddressList(parent, kId, false) {}

  int GetColumnCount() const override;

 protected:
  bool LoadRowRecord(CABDatabase& db, int row, int32_t id) override;
  void DrawCell(wxDC& dc, int column, const wxRect& cell, const std::string& text, bool selected) override;
};

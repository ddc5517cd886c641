#pragma once

#include "browser/lists/AddressList.h"

// The Card Tracker list: the name in column 1 and a check mark in every
// other column whose card mark is set.
class CABTrackerList : public CABAddressList {
 public:
  static constexpr wxWindowID kId = 1002;
  explicit CABTrackerList(wxWindow* parent) : CABAddressList(parent, kId, true) {}

  int GetColumnCount() const override;

 protected:
  // The record and its card marks (blank when it has none).
  bool LoadRowRecord(CABDatabase& db, int row, int32_t id) override;
  void DrawCell(wxDC& dc, int column, const wxRect& cell, const std::string& text, bool selected) override;
  // The book's own card-marks buffer takes the first record's marks.
  void AfterFirstRecord(CABDatabase& db, bool onFirst) override;
};

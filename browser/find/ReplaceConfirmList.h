#pragma once

#include "entry/controls/CheckStateListBox.h"

class CKelvorDocData;
class CReplaceEngine;
class CReplaceMatchList;

// The tick list of pending replacements: one row per match (row n is match
// n), drawn in three equal columns: the address's name or organisation, the
// field's text now and the text after the replacement.
class CReplaceConfirmList : public CCheckStateListBox {
 public:
  CReplaceConfirmList(wxWindow* parent, wxWindowID id, CKelvorDocData& document, CReplaceEngine& engine,
                      const CReplaceMatchList& matches);

  // The three texts of a row (Windows-1252); empty for a row beyond the matches.
  struct RowTexts {
    std::string name;
    std::string now;
    std::string after;
  };
  RowTexts TextsOf(size_t row) const;

 protected:
  void DrawItemText(wxDC& dc, const wxRect& area, size_t n) const override;

 private:
  CKelvorDocData& document_;
  CReplaceEngine& engine_;
  const CReplaceMatchList& matches_;
};

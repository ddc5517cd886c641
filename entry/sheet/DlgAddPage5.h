#pragma once

#include <array>

#include "entry/sheet/CustomLabels.h"
#include "entry/sheet/DlgAddPage.h"

class CCCEdit1;
class wxSizer;
class CClipStatic;

// Page 5 "Custom": two custom phones, three custom fields and two events
// with their dates. The five labels of the custom phones and fields can be
// clicked (or the Customize button pressed) to rename them for this
// address or for every listed address.
class CDlgAddPage5 : public CDlgAddPage {
 public:
  CDlgAddPage5(wxWindow* parent, CDlgAddSheet& sheet);
  const char* Title() const override { return "Custom"; }

  // Runs "Rename Field Names" over the shown labels and applies its answer;
  // the record counts as changed afterwards.
  void RenameLabels();
  // Whether the point (page client coordinates) lies on one of the labels.
  bool HitLabel(const wxPoint& point) const;
  CustomLabels ShownLabels() const;

 private:
  int FirstFieldId() const override;
  bool ExchangeFirst(bool save) override;
  void ShowLabels(const CustomLabels& labels);
  // A labelled date edit in the next row of the grid.
  CCCEdit1* AddEventDate(wxSizer& grid, int id, const char* label);
  void OnMouseMove(wxMouseEvent& event);
  void OnLeftDown(wxMouseEvent& event);

  std::array<CClipStatic*, CustomLabels::kCount> labels_{};  // by slot
  CCCEdit1* event1Date_ = nullptr;
  CCCEdit1* event2Date_ = nullptr;
};

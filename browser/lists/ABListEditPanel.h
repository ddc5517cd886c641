#pragma once

// The caption strip of a cell with several sub-fields: a bordered window on
// the row above the edited row (below it on the top row shown), with one
// caption box over each sub-field's box. Dragging the divider between two
// captions widens the box left of it and moves the later boxes; dragging the
// strip's left edge narrows the first box. Such widths last until the cell
// is closed or laid out again.

#include <wx/window.h>

#include <vector>

class CABListEditPanel : public wxWindow {
 public:
  static constexpr wxWindowID kId = 30000;
  // A point this near a box's edge is on it.
  static constexpr int kEdgeReach = 3;
  // A dragged edge stays this far from the box's other edge.
  static constexpr int kLeastBox = 6;

  CABListEditPanel(wxWindow* list, std::vector<wxWindow*> controls, std::vector<wxString> captions);

  // Spans the strip over the controls, rows high, directly above or below
  // them, and takes their horizontal extents into the boxes.
  void PlaceAt(int height, bool above);
  // The caption font again from the list's font, repainted.
  void RefreshFont();
  const std::vector<wxRect>& GetBoxes() const { return boxes_; }

 private:
  enum class Edge { kNone, kLeft, kRight };
  struct Hit {
    Edge edge = Edge::kNone;
    int box = -1;
  };

  Hit HitAt(int x) const;
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  // Moves the edge by d: the boxes, their controls and the strip follow.
  void MoveEdge(const Hit& hit, int d);

  std::vector<wxWindow*> controls_;
  std::vector<wxString> captions_;
  std::vector<wxRect> boxes_;
  wxFont font_;
  Hit drag_;
  int grabX_ = 0;
  int dragX_ = 0;
};

#pragma once

// The strip of column captions above an address list: one raised button
// per column, as wide as the column and shifted with the list's horizontal
// scrolling. Dragging the divider between two captions sets the left
// column's width through the book's column set; a click on a caption (or a
// right click) opens the field menu of its column, whose commands go up to
// the view. Columns are numbered from 1; divider i is the right edge of
// column i, and divider 0 (the left edge of column 1) never moves.

#include <wx/window.h>

#include <memory>

#include "browser/lists/AddressList.h"

class wxMenu;

class CABColumnHeader : public wxWindow {
 public:
  // A divider is hit within this many pixels of it.
  static constexpr int kDividerReach = 6;
  // No column becomes narrower than this.
  static constexpr int kMinDragWidth = 20;
  // The caption starts this far into its button.
  static constexpr int kCaptionIndent = 6;

  CABColumnHeader(wxWindow* parent, const AddressListSources& sources);

  // ---- Geometry -------------------------------------------------------------------
  // True when the rectangles touch or overlap (edges count).
  virtual bool RectsOverlap(const wxRect& a, const wxRect& b) const;
  // The column under x (from 1); -1 when none.
  virtual int ColumnAt(int x, int y) const;
  // The first divider (from 0) within reach of x; -1 when none.
  virtual int DividerAt(int x, int y) const;
  virtual int GetColumnCount() const;
  virtual int GetLastVisibleColumn() const;

  // ---- The list -------------------------------------------------------------------
  // Attaches the list; the header follows its horizontal scrolling.
  virtual void SetList(CABAddressList* list);
  CABAddressList* GetList() const { return list_; }
  void SyncScroll();
  void ScrollTo(int offset);
  int GetScrollOffset() const { return scrollOffset_; }
  void InvalidateColumn(int column);

  // ---- Menus ----------------------------------------------------------------------
  virtual int GetMenuColumn() const { return menuColumn_; }
  // The column's field menu under its caption (the stored item texts).
  virtual void ShowColumnMenu(int column);
  // The field menu of the column under the point.
  virtual void OnRightClick(const wxPoint& point);

  // ---- Drag state -----------------------------------------------------------------
  int GetDragColumn() const { return dragColumn_; }
  int GetDragX() const { return dragX_; }

 protected:
  // Draws one caption button.
  virtual void PaintColumn(wxDC& dc, const wxString& caption, const wxRect& rect);
  // The field menu for a column; with labels the custom items show the
  // user's labels.
  virtual std::unique_ptr<wxMenu> MakeMenu(int column, bool withLabels) const;
  // Shown before any menu opens (the Card Tracker's notice).
  virtual void BeforeMenu() {}
  // Tracks the menu at the point; its commands go up to the view.
  virtual void TrackMenu(wxMenu& menu, const wxPoint& at);

  CKelvorDocData* Data() const { return sources_.data; }

 private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnOtherDown(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void Drag(int x, int y);
  void EndDrag();
  void PaintDragBar(wxDC& dc) const;
  wxRect DragBarRect(int x) const;

  AddressListSources sources_;
  int dragColumn_ = -1;
  int menuColumn_ = -1;
  int dragX_ = 0;
  int dragY_ = 0;
  CABAddressList* list_ = nullptr;
  int scrollOffset_ = 0;
};

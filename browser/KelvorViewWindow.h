#pragma once

// The window of a book's main view, the upper pane of the book window: a
// 20-pixel strip along the top for the column header and, below it inside a
// sunken frame, the active address list. The mouse wheel anywhere over it
// scrolls the list by three rows a notch.

#include <wx/panel.h>

#include <functional>

class CABListPanes;

class CKelvorViewWindow : public wxPanel {
 public:
  static constexpr int kHeaderHeight = 20;
  static constexpr int kWheelRows = 3;

  // What the window passes on to its view.
  struct Hooks {
    std::function<void()> tab;                             // Tab typed on the window
    std::function<void()> focus;                           // the window took the focus
    std::function<void(const wxPoint& screen)> contextMenu;
  };

  explicit CKelvorViewWindow(wxWindow* parent);

  // The lists to lay out (made with this window as their parent).
  void SetPanes(CABListPanes* panes) { panes_ = panes; }
  // The wheel over a list scrolls as over the window.
  void TakeWheelOf(wxWindow& list);
  void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

  // Places the active list on the list area, repainted.
  void ComputeLayout();
  wxRect GetHeaderStrip() const { return header_; }
  wxRect GetListArea() const { return listArea_; }
  // Scrolls the active list by the wheel's notches: up for a positive
  // rotation, down for a negative one, always three rows.
  void ScrollByWheel(int rotation);

 private:
  void OnSize(wxSizeEvent& event);
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent& event);
  void OnMouseWheel(wxMouseEvent& event);
  void OnChar(wxKeyEvent& event);
  void OnSetFocus(wxFocusEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);

  CABListPanes* panes_ = nullptr;
  Hooks hooks_;
  wxRect header_;
  wxRect listArea_;
};

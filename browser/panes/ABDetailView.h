#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>

#include <array>
#include <functional>
#include <string>

struct AddrRec;

// The preview pane: the current address drawn as formatted text in the
// current preview mode inside an etched frame, with small icons for the
// call log, the home page and e-mail at the top right, each with its tool
// tip. A click on an icon runs its command; a click elsewhere edits the
// address.
class CABDetailView : public wxPanel {
 public:
  enum Icon { kPhoneIcon, kHomePageIcon, kMailIcon, kIconCount };
  static constexpr int kFrameInset = 10;
  static constexpr int kTextInsetX = 10;
  static constexpr int kTextInsetY = 5;
  static constexpr int kModeRepaintInset = 12;

  struct Hooks {
    // The current record of the book (with its extension), or nullptr.
    std::function<const AddrRec*()> current;
    // Whether the call log holds a call with the address; none: never.
    std::function<bool(const AddrRec&)> hasCall;
    // A command for the main window (home page, e-mail, call log).
    std::function<void(int command)> command;
    // A click outside the icons: edit the address.
    std::function<void()> edit;
    // After every click: the list takes the focus back.
    std::function<void()> clicked;
    std::function<void(const wxPoint& screen)> contextMenu;
    const wxFont* font = nullptr;      // the preview font
    const wxFont* boldFont = nullptr;  // for the name line
  };

  explicit CABDetailView(wxWindow* parent);
  void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }
  const Hooks& GetHooks() const { return hooks_; }

  // Builds the texts of the current record (and which icons it shows) and
  // repaints the whole pane.
  void Reload();
  // A mode change: the texts are built again and the pane repainted inside
  // 12 pixels of its edges.
  void ReloadText();

  // The texts shown (empty without a current record) and where the icons
  // stand after the last paint (empty when not shown).
  const std::string& GetShownName() const { return shownName_; }
  const std::string& GetShownBody() const { return shownBody_; }
  wxRect GetIconRect(Icon icon) const { return icons_[icon]; }
  // The icon a client point falls on, or kIconCount.
  Icon HitIcon(const wxPoint& point) const;
  void Click(const wxPoint& point);

 private:
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);

  void DrawFrame(wxDC& dc, const wxRect& frame) const;
  void BuildTexts();
  void DrawRecord(wxDC& dc, const wxRect& area);
  static void DrawLines(wxDC& dc, const wxString& text, wxPoint at);
  // Places an icon at its row of the text area's right edge, or hides it.
  void PlaceIcon(wxDC& dc, Icon icon, bool shown, const wxRect& area, int size);
  // The icon's picture size pixels square, scaled once for each new size.
  const wxBitmap& ScaledIcon(Icon icon, int size);
  void ShowToolTipAt(const wxPoint& point);

  Hooks hooks_;
  std::array<wxRect, kIconCount> icons_;
  std::array<wxBitmap, kIconCount> bitmaps_;
  std::array<wxBitmap, kIconCount> scaled_;
  Icon tipIcon_ = kIconCount;
  bool hasRecord_ = false;
  std::array<bool, kIconCount> iconShown_{};
  std::string shownName_;
  std::string shownBody_;
};

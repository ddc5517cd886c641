#pragma once

#include <wx/toolbar.h>

#include <span>

// The main window's tool bar in one of its layout variants: the Address
// Browser or the Card Tracker buttons, in colour or plain pictures, with
// large (24 by 24) or small (16 by 16) pictures. The main frame makes a new
// bar whenever the variant changes.
//
// Variants of the standard button set (the only set):
//   colour, large  ->  0 (address buttons), 8 (card-tracker buttons)
//   plain,  large  ->  1, 9
//   colour, small  ->  2, 10
//   plain,  small  ->  3, 11
class CABToolBar : public wxToolBar {
 public:
  // The variant for the settings and the menu shown.
  static int ChooseVariant(bool colour, bool large, bool cardTracker);
  static bool IsLarge(int variant);
  static bool IsColour(int variant);
  static bool IsStandardSet(int variant);
  static bool IsCardTracker(int variant);

  // A bar without buttons; with toolTips false its buttons show no tips.
  CABToolBar(wxWindow* parent, bool toolTips);

  // Sets the variant's picture size and buttons; false when the variant is
  // unknown or a picture cannot be loaded.
  bool LoadVariant(int variant);

  int GetVariant() const { return variant_; }
  bool IsLarge() const { return IsLarge(variant_); }
  bool IsColour() const { return IsColour(variant_); }
  bool IsStandardSet() const { return IsStandardSet(variant_); }
  bool ShowsToolTips() const { return !HasFlag(wxTB_NO_TOOLTIPS); }

  // The command numbers of a button set, 0 standing for a separator (each
  // button's tool id is its WxCommandId).
  static std::span<const int> ButtonSet(bool cardTracker);

 private:
  bool AddButton(int command, bool colour, bool large);

  int variant_ = -1;
};

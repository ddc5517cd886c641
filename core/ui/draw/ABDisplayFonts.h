#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/record/LogFontRec.h"

class CABConfigFile;
class wxFont;
class wxWindow;

// The process-wide screen fonts of the program's own windows: the dialog
// font and its bold form, the list font of the address lists, the preview
// font and its bold form, and the notes font and its bold form. The user
// chooses the list, preview and notes fonts (the bold forms follow them with
// weight 700); those three are kept in "ab6.cfg". Windows read the font
// objects directly; a font that could not be made is null and its windows
// keep the stock font.
class CABDisplayFonts {
 public:
  CABDisplayFonts();
  ~CABDisplayFonts();
  CABDisplayFonts(const CABDisplayFonts&) = delete;
  CABDisplayFonts& operator=(const CABDisplayFonts&) = delete;

  // Sets the seven default descriptions and makes the seven fonts; false when
  // a font cannot be made.
  bool CreateFonts();

  // Each setter makes its font (and bold form) from the description; false,
  // with the font gone, when it cannot be made.
  bool SetListFont(const LogFontRec& description);
  void GetListFont(LogFontRec& description) const;
  bool SetPreviewFont(const LogFontRec& description);
  void GetPreviewFont(LogFontRec& description) const;
  bool SetNotesFont(const LogFontRec& description);
  void GetNotesFont(LogFontRec& description) const;

  // The font chooser on the present font; true when the user chose one and
  // it was made, false when the chooser was cancelled.
  bool ChooseListFont(wxWindow* parent);
  bool ChoosePreviewFont(wxWindow* parent);
  bool ChooseNotesFont(wxWindow* parent);

  // "<face> <points> pt" of the notes font (the face in Windows-1252).
  std::string DescribeNotesFont() const;
  // The notes font's height in points on the screen, rounded half up.
  int GetNotesPointSize() const;

  // The list font's widest character in pixels, measured on first use and
  // after each change of the list font.
  int GetMaxCharWidth();

  // The three stored fonts of "ab6.cfg" replace the defaults; false when the
  // file holds none (the defaults stay) or one cannot be made.
  bool LoadUserFonts(CABConfigFile& config);
  // Stores the three user fonts in "ab6.cfg".
  bool StoreUserFonts(CABConfigFile& config) const;

  const wxFont* GetDialogFontObject() const { return fonts_[kDialog].get(); }
  const wxFont* GetDialogBoldFontObject() const { return fonts_[kDialogBold].get(); }
  const wxFont* GetListFontObject() const { return fonts_[kList].get(); }
  const wxFont* GetPreviewFontObject() const { return fonts_[kPreview].get(); }
  const wxFont* GetPreviewBoldFontObject() const { return fonts_[kPreviewBold].get(); }
  const wxFont* GetNotesFontObject() const { return fonts_[kNotes].get(); }
  const wxFont* GetNotesBoldFontObject() const { return fonts_[kNotesBold].get(); }

 private:
  enum Slot { kDialog, kDialogBold, kList, kPreview, kPreviewBold, kNotes, kNotesBold, kSlotCount };

  // Takes the description into the slot and makes its font.
  bool Make(Slot slot, const LogFontRec& description);
  // Takes the description for the slot and, with weight 700, for its bold form.
  bool MakeWithBold(Slot slot, const LogFontRec& description);
  bool Choose(wxWindow* parent, Slot slot, bool (CABDisplayFonts::*set)(const LogFontRec&));

  int pixelsPerInch_;
  int maxCharWidth_ = 0;  // 0: not yet measured
  std::array<std::unique_ptr<wxFont>, kSlotCount> fonts_;
  std::array<LogFontRec, kSlotCount> descriptions_{};
};

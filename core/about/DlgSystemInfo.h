#pragma once

#include <wx/dialog.h>

#include <string>

// System Information: facts about this computer, read once when the dialog
// is made: memory, the system, the desktop, the temporary-files folder, the
// processor, the default printer, the fonts, the display, the swap space
// and the local drives.
class CDlgSystemInfo : public wxDialog {
 public:
  static constexpr int kId = 14055;
  // The value statics and the drive list.
  static constexpr int kPhysicalRam = 1000;
  static constexpr int kProcessor = 1001;
  static constexpr int kVersion = 1005;
  static constexpr int kFonts = 1006;
  static constexpr int kSwapFile = 1008;
  static constexpr int kTempFile = 1009;
  static constexpr int kSettings = 1012;
  static constexpr int kPrinter = 1017;
  static constexpr int kDesktop = 1018;
  static constexpr int kDrives = 556;
  static constexpr int kClose = 1;

  explicit CDlgSystemInfo(wxWindow* parent);

  // "<width> x <height>  <colours> colors": 2 to the power of the bits per
  // pixel, -1 from 32 bits on.
  static std::string DisplaySettingsText(int width, int height, int bitsPerPixel);

 private:
  wxSizer* Group(const wxString& title, std::initializer_list<std::pair<const char*, int>> rows);
  void ShowFacts();
  void SetValue(int id, const std::string& text);
};

/*
 * Converts between stored font descriptions and wxFont objects, using the screen's resolution to
 * turn pixel heights into points and back. SansLogFont fills in a description, FontFromLogFont
 * makes a font from one, and LogFontFromFont describes a font again. Both directions share one
 * family table and pass the face name through Windows-1252. Callers should give both the same
 * resolution, or the height will not survive the round trip.
 */
#include "core/ui/draw/ScreenFont.h"

#include <wx/dcscreen.h>
#include <wx/font.h>
#include <wx/settings.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/record/Cp1252.h"

namespace {

constexpr uint8_t kVariablePitch = 2, kFixedPitch = 1, kSwissFamily = 0x20;

// The Windows family numbers (high nibble of pitch-and-family) and wx's.
struct FamilyPair {
  uint8_t windows;
  wxFontFamily wx;
};
// Lookups take the first match, so the order matters: 0x30 becomes wxFONTFAMILY_MODERN, while both
// modern and teletype fonts go back to 0x30.
constexpr FamilyPair kFamilies[] = {
    {0x10, wxFONTFAMILY_ROMAN}, {0x20, wxFONTFAMILY_SWISS},  {0x30, wxFONTFAMILY_MODERN},
    {0x30, wxFONTFAMILY_TELETYPE}, {0x40, wxFONTFAMILY_SCRIPT}, {0x50, wxFONTFAMILY_DECORATIVE},
};

wxFontFamily WxFamily(uint8_t pitchAndFamily) {
  // Only the high nibble is compared: 0x22 is masked to 0x20 and gives the Swiss family.
  for (const FamilyPair& pair : kFamilies)
    if (pair.windows == (pitchAndFamily & 0xF0)) return pair.wx;
  return wxFONTFAMILY_DEFAULT;
}

uint8_t WindowsFamily(wxFontFamily family) {
  for (const FamilyPair& pair : kFamilies)
    if (pair.wx == family) return pair.windows;
  return 0;
}

}  // namespace

int ScreenPixelsPerInch() {
  const int ppi = wxScreenDC().GetPPI().y;
  return ppi > 0 ? ppi : 96;
}

LogFontRec SansLogFont(int height, int weight, uint8_t quality) {
  LogFontRec description{};
  description.height = height;
  description.weight = weight;
  description.quality = quality;
  description.pitchAndFamily = kVariablePitch | kSwissFamily;
  // Copying one byte less than the array holds keeps the last zero from the initialisation as
  // terminator; longer names are cut.
  std::strncpy(description.faceName, kSansFace, sizeof description.faceName - 1);
  return description;
}

wxFont FontFromLogFont(const LogFontRec& description, int pixelsPerInch) {
  // A height of -16 at 96 pixels per inch gives 16 x 72 / 96 = 12 points. A height of 0, or a
  // resolution that is not positive, takes the GUI font's size and avoids a division by zero.
  const double points = description.height == 0 || pixelsPerInch <= 0
                            ? wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetFractionalPointSize()
                            : std::fabs(static_cast<double>(description.height)) * 72.0 / pixelsPerInch;
  // The length is bounded because a name may fill the whole array without a terminator.
  const std::string face(description.faceName, strnlen(description.faceName, sizeof description.faceName));
  wxFontInfo info(points);
  info.Family(WxFamily(description.pitchAndFamily))
      .FaceName(wxString::FromUTF8(Cp1252::ToUtf8(face)))
      .Italic(description.italic != 0)
      .Underlined(description.underline != 0)
      .Strikethrough(description.strikeOut != 0)
      .Weight(description.weight > 0 ? description.weight : wxFONTWEIGHT_NORMAL);
  return wxFont(info);
}

void LogFontFromFont(const wxFont& font, int pixelsPerInch, LogFontRec& description) {
  // Clearing the record first zeroes the fields not set below and terminates the face name.
  description = LogFontRec{};
  description.height = -static_cast<int32_t>(std::lround(font.GetFractionalPointSize() * pixelsPerInch / 72.0));
  description.weight = font.GetNumericWeight();
  // A slanted font counts as italic too, since the description has just one flag for both.
  description.italic = font.GetStyle() != wxFONTSTYLE_NORMAL;
  description.underline = font.GetUnderlined();
  description.strikeOut = font.GetStrikethrough();
  description.quality = kProofQuality;
  description.pitchAndFamily = (font.IsFixedWidth() ? kFixedPitch : kVariablePitch) | WindowsFamily(font.GetFamily());
  const std::string face = Cp1252::FromUtf8(font.GetFaceName().utf8_string());
  std::strncpy(description.faceName, face.c_str(), sizeof description.faceName - 1);
}

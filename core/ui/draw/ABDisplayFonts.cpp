/*
 * Keeps a description and a font object for each slot, all made through Make at the screen
 * resolution read in the constructor. CreateFonts has to run before LoadUserFonts, or its defaults
 * would replace the user's fonts. Choices in the font dialog go through the same setters as stored
 * fonts, so the bold forms and the measured character width follow them. Setting a font destroys
 * the old object, so a pointer read earlier must not be used afterwards.
 */
#include "core/ui/draw/ABDisplayFonts.h"

#include <wx/dcscreen.h>
#include <wx/font.h>
#include <wx/fontdlg.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/store/ABConfigFile.h"
#include "core/record/Cp1252.h"
#include "core/ui/draw/ScreenFont.h"

namespace {

constexpr int kBold = 700, kNormal = 400;

}  // namespace

CABDisplayFonts::CABDisplayFonts() : pixelsPerInch_(ScreenPixelsPerInch()) {}

CABDisplayFonts::~CABDisplayFonts() = default;

bool CABDisplayFonts::CreateFonts() {
  struct Default {
    Slot slot;
    int points;
    int weight;
  };
  // The sans face stands in for both "MS Sans Serif" (8 points) and "Arial"
  // (the notes fonts, 10 points).
  static constexpr Default kDefaults[] = {
      {kDialog, 8, kNormal},  {kDialogBold, 8, kBold}, {kList, 8, kBold},    {kPreview, 8, kNormal},
      {kPreviewBold, 8, kBold}, {kNotes, 10, kNormal}, {kNotesBold, 10, kBold},
  };
  bool ok = true;
  // At 96 pixels per inch 8 points give -768 / 72 = -10 and 10 points give -13, since the division
  // drops the fraction. Make stands before "&& ok" so that one failure does not keep the later
  // fonts from being made.
  for (const Default& d : kDefaults)
    ok = Make(d.slot, SansLogFont(-d.points * pixelsPerInch_ / 72, d.weight, kProofQuality)) && ok;
  return ok;
}

bool CABDisplayFonts::Make(Slot slot, const LogFontRec& description) {
  // The description is taken before the font is tried, so after a failure the getters and
  // StoreUserFonts give the new description while the font object is null.
  descriptions_[slot] = description;
  fonts_[slot].reset();
  auto font = std::make_unique<wxFont>(FontFromLogFont(description, pixelsPerInch_));
  if (!font->IsOk()) return false;
  fonts_[slot] = std::move(font);
  return true;
}

bool CABDisplayFonts::MakeWithBold(Slot slot, const LogFontRec& description) {
  LogFontRec bold = description;
  bold.weight = kBold;
  const bool plainMade = Make(slot, description);
  // Relies on the order of Slot, where kPreviewBold and kNotesBold directly follow their plain
  // forms; kList has no bold form behind it and must not be passed. Both fonts are tried even when
  // the first fails.
  return Make(static_cast<Slot>(slot + 1), bold) && plainMade;
}

bool CABDisplayFonts::SetListFont(const LogFontRec& description) {
  // Zero makes GetMaxCharWidth measure again with the new font.
  maxCharWidth_ = 0;
  return Make(kList, description);
}

bool CABDisplayFonts::SetPreviewFont(const LogFontRec& description) { return MakeWithBold(kPreview, description); }

bool CABDisplayFonts::SetNotesFont(const LogFontRec& description) { return MakeWithBold(kNotes, description); }

void CABDisplayFonts::GetListFont(LogFontRec& description) const { description = descriptions_[kList]; }

void CABDisplayFonts::GetPreviewFont(LogFontRec& description) const { description = descriptions_[kPreview]; }

void CABDisplayFonts::GetNotesFont(LogFontRec& description) const { description = descriptions_[kNotes]; }

bool CABDisplayFonts::Choose(wxWindow* parent, Slot slot, bool (CABDisplayFonts::*set)(const LogFontRec&)) {
  wxFontData data;
  data.SetInitialFont(FontFromLogFont(descriptions_[slot], pixelsPerInch_));
  data.EnableEffects(true);
  wxFontDialog dialog(parent, data);
  if (dialog.ShowModal() != wxID_OK) return false;
  const wxFont chosen = dialog.GetFontData().GetChosenFont();
  if (!chosen.IsOk()) return false;
  LogFontRec description;
  LogFontFromFont(chosen, pixelsPerInch_, description);
  // The setter, not Make, takes the choice, so its side effects (bold form, width reset) happen
  // here too.
  return (this->*set)(description);
}

bool CABDisplayFonts::ChooseListFont(wxWindow* parent) { return Choose(parent, kList, &CABDisplayFonts::SetListFont); }

bool CABDisplayFonts::ChoosePreviewFont(wxWindow* parent) {
  return Choose(parent, kPreview, &CABDisplayFonts::SetPreviewFont);
}

bool CABDisplayFonts::ChooseNotesFont(wxWindow* parent) {
  return Choose(parent, kNotes, &CABDisplayFonts::SetNotesFont);
}

std::string CABDisplayFonts::DescribeNotesFont() const {
  const LogFontRec& notes = descriptions_[kNotes];
  // strnlen stops at the end of the array, as a face name that fills it has no terminating zero.
  return std::string(notes.faceName, strnlen(notes.faceName, sizeof notes.faceName)) + " " +
         std::to_string(GetNotesPointSize()) + " pt";
}

// Turns the pixel height back into points: a height of -13 at 96 pixels per inch gives (13 * 144 +
// 96) / 192 = 10.
int CABDisplayFonts::GetNotesPointSize() const {
  // |height| x 72 / pixels-per-inch, rounded half up.
  return (std::abs(descriptions_[kNotes].height) * 72 * 2 + pixelsPerInch_) / (2 * pixelsPerInch_);
}

int CABDisplayFonts::GetMaxCharWidth() {
  // Without a list font the width stays 0, and the next call tries again.
  if (maxCharWidth_ == 0 && fonts_[kList]) {
    wxScreenDC dc;
    dc.SetFont(*fonts_[kList]);
    // Every printable character a record text can hold (Windows-1252).
    for (int c = 0x20; c <= 0xFF; ++c) {
      const wxString text = wxString::FromUTF8(Cp1252::ToUtf8(std::string(1, static_cast<char>(c))));
      if (text.empty() || (text[0] >= 0x7F && text[0] < 0xA0)) continue;  // control codes
      maxCharWidth_ = std::max(maxCharWidth_, dc.GetTextExtent(text).x);
    }
  }
  return maxCharWidth_;
}

bool CABDisplayFonts::LoadUserFonts(CABConfigFile& config) {
  LogFontRec list, preview, notes;
  if (!config.GetFonts(list, preview, notes)) return false;
  // A description out of range keeps its font at the default.
  const bool listMade = !IsUsableLogFont(list) || SetListFont(list);
  // Each result has its own variable, so a font that fails does not stop the others from being
  // set.
  const bool previewMade = !IsUsableLogFont(preview) || SetPreviewFont(preview);
  const bool notesMade = !IsUsableLogFont(notes) || SetNotesFont(notes);
  return listMade && previewMade && notesMade;
}

bool CABDisplayFonts::StoreUserFonts(CABConfigFile& config) const {
  return config.PutFonts(descriptions_[kList], descriptions_[kPreview], descriptions_[kNotes]);
}

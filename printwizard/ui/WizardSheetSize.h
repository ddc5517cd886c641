#pragma once

#include <wx/gdicmn.h>

#include <optional>
#include <string>

// The room the print wizard's pages take: the largest page of every chain.
// Measuring it means building every page of every printout, which took
// about a third of the wait for the first Print Preview of a session; so a
// measurement is kept in the program's settings, under the layout key: what
// the pages' sizes follow (this build of the program, the toolkit's theme
// and font, the screen's resolution). A size kept under another key does
// not count; a sheet that finds one of its pages outgrowing the kept size
// grows and keeps the larger size.
namespace WizardSheetSize {

// Where the settings keep the measurement.
inline constexpr char kSection[] = "Print Wizard Pages";
inline constexpr char kLayoutEntry[] = "Layout";
inline constexpr char kWidthEntry[] = "Width";
inline constexpr char kHeightEntry[] = "Height";

// What decides the pages' sizes now.
std::string LayoutKey();

// The size kept under layoutKey; nothing when the settings hold none, one
// measured under another key, or one no page could have.
std::optional<wxSize> Kept(const std::string& layoutKey);

// Keeps size under layoutKey, in one write of the settings.
void Keep(const std::string& layoutKey, const wxSize& size);

}  // namespace WizardSheetSize

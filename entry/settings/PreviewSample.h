#pragma once

#include <wx/string.h>

// The sample texts that show what each layout of the preview pane holds: a
// name line in the program's name order and the layout's body.
enum class PreviewSample { kPrimary, kOrganization, kPhones, kSecondary, kCustom, kEvents };

namespace PreviewSampleText {

// "Last Name, First Name" or "First Name, Last Name".
wxString NameLine(bool lastFirst);
// The layout's lines; the primary one starts with the spouse's name line.
wxString Body(PreviewSample sample, bool lastFirst);

}  // namespace PreviewSampleText

// The view's preview modes (1-6) and the commands that select them.
namespace PreviewSampleMode {

// The mode of a layout, and the layout of a mode (an unknown mode gives the
// primary layout).
int ModeOf(PreviewSample sample);
PreviewSample SampleOf(int mode);
// The view command that selects the layout.
int CommandOf(PreviewSample sample);

}  // namespace PreviewSampleMode

#pragma once

// Left and Right among the wizard's buttons: Left goes from Help to Cancel
// and from Cancel to Finish on the last page, else to Next; Right goes from
// Cancel to Help and from Help to Cancel. Returns the button id the focus
// moves to, or 0 when the key is left to the usual handling.

enum class WizardArrow { Left, Right };

int WizardArrowTarget(WizardArrow arrow, int focusId, bool onLastPage);

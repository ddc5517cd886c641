#pragma once

class wxTextCtrl;

// Keeps a multi-line edit (which takes no typing limit of its own) to at
// most limit characters: what goes past it, typed or pasted, is taken off
// again with a beep.
void LimitMultiLineText(wxTextCtrl& edit, long limit);

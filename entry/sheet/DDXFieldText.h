#pragma once

#include <cstddef>

class wxWindow;

// Exchanges the text of the parent's control of that id with a fixed-width
// text field of a record buffer: saving reads at most width - 1 characters
// and a terminating zero into the field; loading sets the field's text into
// the control. False when the parent has no text control of that id.
bool DDX_FieldText(bool save, wxWindow* parent, int controlId, char* field, size_t width);

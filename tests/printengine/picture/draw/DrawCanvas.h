#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>

// The bitmap the drawing tests draw pictures into, and its paper.
inline const wxSize kCanvas(200, 200);
inline const wxColour kWhite(255, 255, 255);

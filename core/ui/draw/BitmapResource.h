#pragma once

#include <string>

class wxBitmap;

// Loads the picture resource of that name ("pictures/<name>.png" in the
// resource folder). False, leaving the bitmap as it was, when there is no such
// picture or it cannot be read.
bool LoadBitmapResource(const std::string& name, wxBitmap& bitmap);

// The engine's return-address picture.

#include "printengine/PrintEngine.h"

// True also when the file exists but made no picture; drawing then does nothing.
bool CPrintEngine::LoadPicture(const std::string& path) { return picture_.Load(path); }

void CPrintEngine::DrawPicture(CPrintCanvas& canvas, const PrintRect& rect) { picture_.Draw(canvas, rect); }

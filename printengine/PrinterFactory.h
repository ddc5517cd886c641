#pragma once

#include <memory>

#include "printengine/PrintEngine.h"

// The printer object for a print kind (PrintKind): null for letters, which
// the engine does not print, for kinds whose printer is not built yet and
// for any other value.
std::unique_ptr<CPrintEngine> CreatePrinter(int printKind);

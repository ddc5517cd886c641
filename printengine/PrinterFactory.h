#pragma once

#include <memory>

#include "printengine/PrintEngine.h"

// The printer object of a job, for its print kind (PrintKind): null for
// letters, which the engine does not print, and for any other value.
std::unique_ptr<CPrintEngine> CreatePrinter(const PrintJobSettings& job);

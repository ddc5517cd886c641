#pragma once

#include <cstdint>

#include "korctl/Korctl40.h"

// The key description of a file keyed by 32-bit record ids, as the
// configuration file makes it.
inline const uint8_t kIdKey[kKcKeyDescriptionSize] = {1, 5};

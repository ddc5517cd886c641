#pragma once

#include <memory>
#include <new>

#include "core/record/AddrRec.h"

// A record buffer with its extension for an import or merge run; null when
// memory is short, so that the run can say so and stop.
inline std::unique_ptr<AddrRecBuffer> NewRecordBuffer() {
  try {
    return std::make_unique<AddrRecBuffer>();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

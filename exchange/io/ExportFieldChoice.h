#pragma once

// The stored choice of fields for the text exports, kept in "ab6.cfg"
// between runs and books: the include flags of the exchange places and the
// standard flag ("Standard Export": every field).

#include <cstdint>

#include "exchange/io/ExchangeFieldOrder.h"

struct ExportFieldChoice {
  int32_t include[kExchangeOrderSize] = {};
  int32_t standard = 1;

  // Reads the stored choice; false (this unchanged) when none is stored.
  bool Load();
  bool Store() const;
  // The flags an export uses: every used place when standard, else the
  // chosen ones.
  void FlagsForExport(int32_t (&flags)[kExchangeOrderSize]) const;
};

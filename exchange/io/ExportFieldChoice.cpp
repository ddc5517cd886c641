/*
 * Moves the field choice to and from the configuration file and turns it into the flags an export
 * works with.
 */
#include "exchange/io/ExportFieldChoice.h"

#include <algorithm>

#include "core/store/ABConfigFile.h"

// The arrays are handed to the configuration file whole, so both sizes must agree.
static_assert(kCfgExportFlagCount == kExchangeOrderSize);

bool ExportFieldChoice::Load() {
  CABConfigFile config;
  return config.GetExportFields(include, standard);
}

bool ExportFieldChoice::Store() const {
  CABConfigFile config;
  return config.PutExportFields(include, standard);
}

void ExportFieldChoice::FlagsForExport(int32_t (&flags)[kExchangeOrderSize]) const {
  if (!standard) {
    std::copy(std::begin(include), std::end(include), flags);
    return;
  }
  // Standard gives 1 at places 0 to 67 and 0 at 68 to 99.
  std::fill(std::begin(flags), std::end(flags), 0);
  std::fill(flags, flags + kExchangeFieldCount, 1);
}

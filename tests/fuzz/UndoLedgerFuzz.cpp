// The ledger note of a deletion's undo book, as a damaged undo book may hold
// it: any bytes are parsed without fault, and what parses is made again into
// a text that parses to the same ids.

#include <cstdlib>
#include <string>
#include <vector>

#include "core/store/UndoLedger.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<int32_t> ids;
  if (!UndoLedger::Parse(reinterpret_cast<const char*>(data), size, ids)) {
    if (!ids.empty()) std::abort();
    return 0;
  }
  std::vector<int32_t> again;
  const std::string text = UndoLedger::Make(ids, 1u << 20);
  if (!UndoLedger::Parse(text.c_str(), text.size(), again) || again != ids) std::abort();
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  return {"12 15 2147483647", "1", "", " 7", "3  4", "0", "2147483648", std::string("5 6\0 9", 6), "12a"};
}

#include "core/store/ABWorkDatabase.h"

#include <unistd.h>

#include <cerrno>

#include "kordex/Kordex32.h"

namespace {

// The index of the walks: by name.
constexpr int kWalkIndex = 1;

}  // namespace

bool CABWorkDatabase::FirstAddress() {
  return FirstIn(kWalkIndex, m_pCurrent) && (m_pCurrent->kind == kAddressRecordKind || NextAddress());
}

bool CABWorkDatabase::NextAddress() {
  while (NextIn(m_pCurrent)) {
    if (m_pCurrent->kind == kAddressRecordKind) return true;
  }
  return false;
}

// The first step finds no record in an empty book; a later one runs off
// the end.
bool CABWorkDatabase::WalkEnded() const {
  return GetLastResult() == kordex::kEndOfIndex || GetLastResult() == kordex::kNotFound;
}

bool CABWorkDatabase::RemoveFile(const std::string& path, bool& existed) {
  existed = true;
  if (::unlink(path.c_str()) == 0) return true;
  existed = errno != ENOENT;
  return false;
}

#include "core/store/ABWorkDatabase.h"

#include <unistd.h>

#include <cerrno>

bool CABWorkDatabase::NextAddress() {
  while (NextIn(m_pCurrent)) {
    if (m_pCurrent->kind == 1) return true;
  }
  return false;
}

bool CABWorkDatabase::AddCopyOf(const AddrRec* source) {
  if (!IsOpen() || !source) return false;
  CopyRecord(m_pCurrent, source);
  m_pCurrent->id = 0;
  return AddRecord();
}

bool CABWorkDatabase::AddCurrentTo(CABDatabase& target) {
  if (!IsOpen() || !target.IsOpen()) return false;
  CopyRecord(target.GetCurrent(), m_pCurrent);
  target.GetCurrent()->id = 0;
  return target.AddRecord();
}

bool CABWorkDatabase::RemoveFile(const std::string& path, bool& existed) {
  existed = true;
  if (::unlink(path.c_str()) == 0) return true;
  existed = errno != ENOENT;
  return false;
}

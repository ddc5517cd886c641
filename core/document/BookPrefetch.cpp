#include "core/document/BookPrefetch.h"

#include <exception>

#include "core/record/AddrRec.h"
#include "core/store/ABAddressDatabase.h"

CBookPrefetch::Pending& CBookPrefetch::Current() {
  static Pending pending;
  return pending;
}

void CBookPrefetch::Drop() { Take(std::string()); }

void CBookPrefetch::Start(const std::string& path) {
  Drop();
  Pending& pending = Current();
  pending.path = path;
  pending.database = std::async(std::launch::async, &CBookPrefetch::Open, path);
}

// The worker's database object is handed back whatever became of the open,
// so that it also ends on the main thread.
std::unique_ptr<CABAddressDatabase> CBookPrefetch::Open(const std::string& path) {
  auto db = std::make_unique<CABAddressDatabase>();
  if (db->StartSession(true)) db->OpenFileUnprompted(path);
  return db;
}

std::unique_ptr<CABAddressDatabase> CBookPrefetch::Take(const std::string& path) {
  Pending& pending = Current();
  if (!pending.database.valid()) return nullptr;
  std::unique_ptr<CABAddressDatabase> db;
  try {
    db = pending.database.get();
  } catch (const std::exception&) {  // out of memory, or no thread to run on
    return nullptr;
  }
  const bool wanted = !path.empty() && path == pending.path;
  pending.path.clear();
  if (!wanted || !db->IsOpen() || db->GetRecordCount() > kMaxBookRecords) return nullptr;
  return db;
}

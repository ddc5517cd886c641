// The library's calls. The named database is opened and checked once and
// kept while its file stays the same (same file, size and change time), so
// that the status, open and inquiry calls of a long run cost no new check;
// AmsOpen and AmsClose only mark whether inquiries are allowed.

#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <string>

#include "verify/ams/Ams.h"
#include "verify/ams/AmsDatabase.h"
#include "verify/ams/AmsInquiry.h"

namespace {

constexpr size_t kDateBufferSize = 8;

struct LibraryState {
  std::string path;
  std::unique_ptr<CAmsDatabase> db;
  int dbStatus = kAmsNotResident;  // what opening db gave
  struct stat identity {};
  bool open = false;
};

LibraryState& State() {
  static LibraryState state;
  return state;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Opens the database again when its file changed; whether it can be read.
bool Refresh() {
  LibraryState& state = State();
  struct stat info {};
  const bool found = !state.path.empty() && ::stat(state.path.c_str(), &info) == 0;
  if (!found || !state.db || !SameFile(info, state.identity)) {
    state.db = std::make_unique<CAmsDatabase>();
    state.dbStatus = state.db->Open(state.path);
    state.identity = info;
  }
  return state.dbStatus == kAmsReady;
}

int Status() {
  if (!Refresh()) return State().dbStatus;
  return State().db->DaysToExpire() < 0 ? kAmsExpired : kAmsReady;
}

}  // namespace

void AmsSetDatabasePath(const char* path) {
  LibraryState& state = State();
  const std::string named = path ? path : "";
  if (named == state.path) return;
  state = LibraryState();
  state.path = named;
}

int AmsGetStatus(void) { return Status(); }

int AmsOpen(void) {
  const int status = Status();
  State().open = status == kAmsReady;
  return status;
}

int AmsClose(void) {
  State().open = false;
  return 0;
}

int AmsAbort(void) { return AmsClose(); }

int AmsInquire(AmsParamBlock* block) {
  if (!block) return -1;
  if (!State().open || !Refresh()) {
    block->returnCode = kAmsNotInquired;
    return -1;
  }
  CAmsInquiry(*State().db).Answer(*block);
  return 0;
}

int AmsGetDatabaseDate(char* date) {
  if (!date) return -1;
  std::memset(date, 0, kDateBufferSize);
  if (!Refresh()) return -1;
  std::memcpy(date, State().db->Date().data(), State().db->Date().size());
  return 0;
}

int AmsGetDaysToExpire(void) {
  if (!Refresh()) return -1;
  const int days = State().db->DaysToExpire();
  return days < 0 ? -1 : days;
}

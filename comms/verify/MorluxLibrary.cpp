/*
 * Finds the shared library in a list of folders, loads it for the lifetime of one object and looks
 * up its functions by name. IsAmsReady shows the pattern: a local object, one lookup, one call.
 */
#include "comms/verify/MorluxLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "verify/Morlux32.h"
#include "verify/ams/Ams.h"

namespace {

std::vector<std::string>& ChosenFolders() {
  static std::vector<std::string> folders;
  return folders;
}

std::filesystem::path ProgramFolder() {
  char path[PATH_MAX];
  // readlink adds no terminating null, so the string is built from the returned length.
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  return std::filesystem::path(std::string(path, static_cast<size_t>(length))).parent_path();
}

}  // namespace

void CMorluxLibrary::SetFolders(std::vector<std::string> folders) { ChosenFolders() = std::move(folders); }

std::vector<std::string> CMorluxLibrary::Folders() {
  if (!ChosenFolders().empty()) return ChosenFolders();
  // For a program in /opt/app/bin the last folder is /opt/app/lib.
  const std::filesystem::path program = ProgramFolder();
  // Beside the program, then the installed prefix's private library folder,
  // then the build tree's library folder.
  return {program.string(), (program.parent_path() / KV_PRIVATE_LIBDIR).string(),
          (program.parent_path() / "lib").string()};
}

CMorluxLibrary::CMorluxLibrary() {
  for (const std::string& folder : Folders()) {
    const std::string path = (std::filesystem::path(folder) / Morlux32::kFileName).string();
    if (!std::filesystem::exists(path)) continue;
    // RTLD_NOW makes unresolved symbols fail here rather than at a later call; after a failed load
    // the next folder is tried.
    handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_) return;
  }
}

CMorluxLibrary::~CMorluxLibrary() {
  if (handle_) ::dlclose(handle_);
}

void* CMorluxLibrary::FindSymbol(const char* name) const { return handle_ ? ::dlsym(handle_, name) : nullptr; }

int IsAmsReady() {
  // The object must outlive the call to ready, since its destructor may unload the code.
  CMorluxLibrary library;
  const auto ready = library.Find<Z4ReadyFunction>(Morlux32::kZ4Ready);
  if (!ready) return kAmsNotResident;
  return ready();
}

/*
 * Works out the program's folders from environment variables and the executable's path, and
 * creates folders on request. The lookups only build path strings ending in a slash and create
 * nothing; EnsureDir makes the missing folders. A variable set to an empty string counts as unset.
 */
#include "platform/ProgramFolders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

std::string WithSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

// $KELVOR_HOME/<sub>, else $<xdgVar>/<leaf>, else $HOME/<fallback>/<leaf>.
std::string Resolve(const char* sub, const char* xdgVar, const char* fallback, const char* leaf) {
  // With KELVOR_HOME=/t and sub "config" this gives "/t/config/"; leaf is not used.
  if (const char* home = std::getenv("KELVOR_HOME"); home && *home) return WithSlash(WithSlash(home) + sub);
  if (const char* xdg = std::getenv(xdgVar); xdg && *xdg) return WithSlash(WithSlash(xdg) + leaf);
  const char* userHome = std::getenv("HOME");
  return WithSlash(WithSlash(userHome && *userHome ? userHome : "/tmp") + fallback + "/" + leaf);
}

}  // namespace

std::string ProgramFolders::ConfigDir() { return Resolve("config", "XDG_CONFIG_HOME", ".config", "Tovrane"); }

std::string ProgramFolders::DataDir() { return Resolve("data", "XDG_DATA_HOME", ".local/share", "kelvor"); }

std::string ProgramFolders::ShareDirOf(const std::string& executable) {
  // "/opt/k/bin/kelvor" loses its last two parts and gives "/opt/k/share/".
  const std::filesystem::path installation = std::filesystem::path(executable).parent_path().parent_path();
  return WithSlash((installation / "share").string());
}

std::string ProgramFolders::ResourceDirOf(const std::string& executable) {
  if (const char* dir = std::getenv("KELVOR_RESOURCE_DIR"); dir && *dir) return WithSlash(dir);
  // A program whose own path is unknown has no installation to look in.
  if (!executable.empty() && executable.front() == '/') {
    const std::string installed = ShareDirOf(executable) + "kelvor/";
    std::error_code ec;
    if (std::filesystem::is_directory(installed, ec)) return installed;
  }
  return WithSlash(KV_SOURCE_RESOURCES);
}

std::string ProgramFolders::ResourceDir() {
  std::error_code ec;
  // If the link cannot be read the path is empty, and without KELVOR_RESOURCE_DIR the result is
  // the source tree's folder.
  return ResourceDirOf(std::filesystem::read_symlink("/proc/self/exe", ec).string());
}

bool ProgramFolders::IsSourceResourceDir(const std::string& folder) {
  std::error_code ec;
  return std::filesystem::equivalent(folder, KV_SOURCE_RESOURCES, ec) && !ec;
}

namespace {

// A folder the program makes is its owner's alone (0700, whatever the umask),
// as the files in it are.
constexpr mode_t kOwnerOnlyFolder = 0700;

// Parents are made first: "a/b" recurses to "a" and then to the empty path, which ends it. Folders
// that already exist keep their permissions.
bool MakeFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  if (folder.empty() || std::filesystem::is_directory(folder, ec)) return true;
  const std::filesystem::path parent = folder.parent_path();
  if (parent != folder && !MakeFolder(parent)) return false;
  // The umask can take bits from mkdir's mode, so chmod sets it in full.
  if (::mkdir(folder.c_str(), kOwnerOnlyFolder) == 0) return ::chmod(folder.c_str(), kOwnerOnlyFolder) == 0;
  // Another process may have made the folder since the check above; that counts as success if it
  // is a directory.
  return errno == EEXIST && std::filesystem::is_directory(folder, ec);
}

}  // namespace

bool ProgramFolders::EnsureDir(const std::string& path) {
  std::filesystem::path folder(path);
  // "a/b/" names the folder "a/b".
  while (folder.has_relative_path() && !folder.has_filename()) folder = folder.parent_path();
  return MakeFolder(folder);
}

#include "comms/BrowserLaunch.h"

#include <gio/gio.h>
#include <wx/utils.h>

#include <unistd.h>

#include <filesystem>

#include "comms/DlgSelectBrowser.h"
#include "platform/Profile.h"

namespace {

bool StartProgram(const std::vector<std::string>& argv) {
  std::vector<const char*> args;
  for (const std::string& arg : argv) args.push_back(arg.c_str());
  args.push_back(nullptr);
  return wxExecute(args.data(), wxEXEC_ASYNC) > 0;
}

// The desktop's default application for the address's scheme, started with
// the address; false when the desktop names none or it cannot be started
// (handing the address to a helper that fails later would look as if it
// worked).
bool OpenWithDesktop(const std::string& address) {
  char* scheme = g_uri_parse_scheme(address.c_str());
  GAppInfo* app = scheme ? g_app_info_get_default_for_uri_scheme(scheme) : nullptr;
  g_free(scheme);
  if (!app) return false;
  GList* uris = g_list_append(nullptr, const_cast<char*>(address.c_str()));
  GError* error = nullptr;
  const bool started = g_app_info_launch_uris(app, uris, nullptr, &error);
  if (error) g_error_free(error);
  g_list_free(uris);
  g_object_unref(app);
  return started;
}

// A program that can be run: an existing file, not a folder, with the right
// to execute it.
bool IsRunnable(const std::string& program) {
  std::error_code ec;
  return !program.empty() && std::filesystem::is_regular_file(program, ec) && access(program.c_str(), X_OK) == 0;
}

}  // namespace

CBrowserLaunch::Starters CBrowserLaunch::SystemStarters() {
  return {OpenWithDesktop, StartProgram, std::vector<std::string>(std::begin(kKnownBrowsers), std::end(kKnownBrowsers))};
}

CBrowserLaunch::CBrowserLaunch(Starters starters) : starters_(std::move(starters)) {}

bool CBrowserLaunch::RunBrowserExe(const std::string& program, const std::string& address) {
  if (!IsRunnable(program) || !starters_.start({program, address})) return false;
  Profile::Get().WriteString(kSection, kLastRunKey, program);
  return true;
}

bool CBrowserLaunch::ShellOpenUrl(const std::string& address) {
  if (!starters_.openDefault(address)) return false;
  Profile::Get().WriteString(kSection, kLastRunKey, kDefaultBrowser);
  return true;
}

void CBrowserLaunch::OpenUrlInBrowser(const std::string& address) {
  if (ShellOpenUrl(address) || RunBrowserExe(Profile::Get().GetString(kSection, kBrowserPathKey, ""), address)) return;
  for (const std::string& program : starters_.knownBrowsers)
    if (RunBrowserExe(program, address)) return;
  CDlgSelectBrowser dialog(parent_, CDlgSelectBrowser::Mode::kLaunch,
                           [this, &address](const std::string& program) { return RunBrowserExe(program, address); });
  dialog.ShowModal();
}

void CBrowserLaunch::SelectBrowser() {
  CDlgSelectBrowser dialog(parent_, CDlgSelectBrowser::Mode::kSetup);
  dialog.ShowModal();
}

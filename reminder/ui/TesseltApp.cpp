#include "reminder/ui/TesseltApp.h"

#include <wx/stdpaths.h>

#include <filesystem>

#include "platform/ProgramFolders.h"
#include "reminder/EventStore.h"
#include "reminder/MainProgramLauncher.h"
#include "reminder/ReminderMethods.h"
#include "reminder/ServerRegistration.h"
#include "reminder/ui/TesseltDlg.h"

namespace {
// How long the dialog waits for the started main program to answer.
constexpr int kMainProgramWaitMs = 5000;

// An installed program is started by the bus from the service file installed
// with it; the user's own folders get nothing of it, so that nothing is left
// there to name a program that is removed or moved.
bool HasInstalledService(const std::string& executable) {
  const std::string file =
      ProgramFolders::ShareDirOf(executable) + "dbus-1/services/" + ReminderMethods::kBusName + ".service";
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

}  // namespace

bool CTesseltApp::OnInit() {
  const std::string executable = wxStandardPaths::Get().GetExecutablePath().utf8_string();
  // A program that is not installed (run from its build tree) registers
  // itself in the user's folder of service files.
  if (!HasInstalledService(executable)) ServerRegistration::Register(ServerRegistration::ServicesDir(), executable);
  CTesseltDlg dialog(nullptr, std::make_unique<CEventStore>(CEventStore::DefaultPath()), [executable] {
    return MainProgramLauncher::Start(MainProgramLauncher::FindMainProgram(executable), kMainProgramWaitMs);
  });
  dialog.ShowModal();
  // The program ends with the dialog.
  return false;
}

#include "reminder/ui/TesseltApp.h"

#include <wx/stdpaths.h>

#include <cstdlib>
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

std::string Executable() { return wxStandardPaths::Get().GetExecutablePath().utf8_string(); }

}  // namespace

CTesseltApp::CTesseltApp() {
  // The program draws nothing with OpenGL, so the toolkit need not probe the
  // display's OpenGL support when it starts. Made before the toolkit starts;
  // a value the user set is kept.
  setenv("GDK_GL", "disable", 0);
}

bool CTesseltApp::OnInit() {
  // A program that is not installed (run from its build tree) registers
  // itself in the user's folder of service files, when the session bus
  // reads that folder.
  const std::string services = ServerRegistration::ServicesDir();
  if (!services.empty() && !HasInstalledService(Executable())) ServerRegistration::Register(services, Executable());
  return true;
}

int CTesseltApp::OnRun() {
  const std::string executable = Executable();
  CTesseltDlg dialog(nullptr, std::make_unique<CEventStore>(CEventStore::DefaultPath()), [executable] {
    return MainProgramLauncher::Start(MainProgramLauncher::FindMainProgram(executable), kMainProgramWaitMs);
  });
  dialog.ShowModal();
  // The program ends with the dialog, and a normal close is a success.
  return 0;
}

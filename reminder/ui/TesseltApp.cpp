#include "reminder/ui/TesseltApp.h"

#include <wx/stdpaths.h>

#include "reminder/EventStore.h"
#include "reminder/MainProgramLauncher.h"
#include "reminder/ServerRegistration.h"
#include "reminder/ui/TesseltDlg.h"

namespace {
// How long the dialog waits for the started main program to answer.
constexpr int kMainProgramWaitMs = 5000;
}  // namespace

bool CTesseltApp::OnInit() {
  const std::string executable = wxStandardPaths::Get().GetExecutablePath().utf8_string();
  ServerRegistration::Register(ServerRegistration::ServicesDir(), executable);
  CTesseltDlg dialog(nullptr, std::make_unique<CEventStore>(CEventStore::DefaultPath()), [executable] {
    return MainProgramLauncher::Start(MainProgramLauncher::FindMainProgram(executable), kMainProgramWaitMs);
  });
  dialog.ShowModal();
  // The program ends with the dialog.
  return false;
}

#include <wx/app.h>

#include "reminder/EventStore.h"
#include "reminder/ReminderServer.h"
#include "reminder/TesseltCommandLine.h"
#include "reminder/ui/ServerMessages.h"
#include "reminder/ui/TesseltApp.h"

// Entry point of the event-reminder program: started by a client through the
// session bus it serves the automation object without a window (and without
// a display, though what it finds wrong with the reminder file is shown in a
// message box where there is one); started by the user it shows the "Event
// Reminder" dialog.
wxIMPLEMENT_APP_NO_MAIN(CTesseltApp);

int main(int argc, char** argv) {
  if (TesseltCommandLine::IsServerStart(argc, argv)) {
    CServerMessages messages(argc, argv);
    return CReminderServer(CEventStore::DefaultPath(), [&messages](const std::string& message) {
             messages.Show(message);
           }).Run();
  }
  return wxEntry(argc, argv);
}

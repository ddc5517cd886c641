#include <wx/app.h>

#include "reminder/EventStore.h"
#include "reminder/ReminderServer.h"
#include "reminder/TesseltCommandLine.h"
#include "reminder/ui/TesseltApp.h"

// Entry point of the event-reminder program: started by a client through the
// session bus it serves the automation object without a window (and without
// a display); started by the user it shows the "Event Reminder" dialog.
wxIMPLEMENT_APP_NO_MAIN(CTesseltApp);

int main(int argc, char** argv) {
  if (TesseltCommandLine::IsServerStart(argc, argv)) return CReminderServer(CEventStore::DefaultPath()).Run();
  return wxEntry(argc, argv);
}

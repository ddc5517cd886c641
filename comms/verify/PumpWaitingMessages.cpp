/*
 * Lets wxWidgets handle waiting events, if an application object exists.
 */
#include "comms/verify/PumpWaitingMessages.h"

#include <wx/app.h>

void PumpWaitingMessages() {
  // With true, a nested call returns quietly instead of asserting.
  if (wxTheApp) wxTheApp->Yield(true);
}

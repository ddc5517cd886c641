#pragma once

// Dispatches the pending window messages until none is left, so that a long
// run on the window thread keeps its windows painted and its Cancel button
// working.
void PumpWaitingMessages();

#pragma once

// Puts (on) or removes (off) the entry that starts the reminder program
// when the user logs on: an autostart entry for the "tesselt" program beside
// this one. Best effort: a failed write says "Save failed!" and a missing
// entry to remove is no failure. True when the entry is as asked afterwards.
bool SetReminderStartupShortcut(bool on);

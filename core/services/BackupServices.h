#pragma once

#include "core/services/ServiceSlot.h"

// Backup and restore of address books, as the program's commands use them.
// The data-exchange subsystem installs its implementation at start-up
// (Install(this)); while none is installed the commands are off.
class BackupServices : public ServiceSlot<BackupServices> {
 public:
  virtual ~BackupServices() = default;

  // Backs up the active book.
  virtual void Backup() = 0;
  // Restores a backed-up book.
  virtual void Restore() = 0;
};

#pragma once

#include <string>
#include <vector>

#include "core/services/BackupServices.h"
#include "exchange/backup/VolumeSpace.h"

class wxDocManager;

// The Backup and Restore commands. Backup writes the active book as a backup
// set; Restore writes a book back from a set into the program's folder. The
// book is closed while it is backed up, and every book while one is
// restored, so no open database holds the file; both reopen afterwards.
// The folder of the last set is kept in the profile value "Directory" of
// section "Backup" and proposed by both file dialogs.
//
// The object installs itself as the program's backup services for its
// lifetime.
class CBackupCommands : public BackupServices {
 public:
  static constexpr const char* kProfileSection = "Backup";
  static constexpr const char* kProfileKey = "Directory";

  // space: where the free room of a volume is asked (the system when null).
  explicit CBackupCommands(IVolumeSpace* space = nullptr);
  ~CBackupCommands() override;
  CBackupCommands(const CBackupCommands&) = delete;
  CBackupCommands& operator=(const CBackupCommands&) = delete;

  void Backup() override;
  void Restore() override;

 private:
  // Where a file dialog starts.
  struct Start {
    std::string folder;
    std::string name;
  };
  static Start BackupStart(const std::string& bookFolder);
  static Start RestoreStart(const std::string& folder);
  // Asks before a restore replaces the book at bookPath; true to go on.
  static bool MayReplace(const std::string& bookPath);
  static void OpenBooks(wxDocManager& manager, const std::vector<std::string>& paths);

  CVolumeSpace systemSpace_;
  IVolumeSpace& space_;
  BackupServices* previous_;
};

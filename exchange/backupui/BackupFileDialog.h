#pragma once

#include <wx/filedlg.h>

#include <string>

class CBackupSetWriter;

// The save dialog in which the user names a backup set: "ABBACK" or
// "ABBACK.001" both name the set whose first piece is ABBACK.001.
class CBackupFileDialog : public wxFileDialog {
 public:
  // The extension of a set's first piece.
  static constexpr const char* kFirstPieceExtension = ".001";

  // Starts in folder with name proposed.
  CBackupFileDialog(wxWindow* parent, const std::string& folder, const std::string& name);

  // Checks the chosen name once the dialog has closed with OK and has
  // writer create the set's first piece there. True to refuse (the reason
  // has been shown); false when the set is begun at BasePath().
  bool OnFileNameOK(CBackupSetWriter& writer);
  const std::string& BasePath() const { return basePath_; }

 private:
  std::string basePath_;
};

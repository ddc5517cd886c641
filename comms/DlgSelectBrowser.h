#pragma once

#include <wx/dialog.h>

#include <functional>
#include <string>

class wxTextCtrl;

// "Select Internet Browser": the user types or browses for the browser's
// program file. In setup mode OK stores the path (an empty one too; a path
// that names no file is refused with a message). In launch mode OK starts
// that browser with the address waiting to be opened and stores the path
// only when it started. Cancel stores nothing.
class CDlgSelectBrowser : public wxDialog {
 public:
  static constexpr int kId = 454;
  static constexpr int kPathEdit = 1000;
  static constexpr int kBrowseButton = 1329;

  enum class Mode { kSetup, kLaunch };
  // Starts the program at the full path with the waiting address; false when
  // it could not be started.
  using Launch = std::function<bool(const std::string& program)>;

  CDlgSelectBrowser(wxWindow* parent, Mode mode, Launch launch = {});

 private:
  void OnBrowse();
  void OnOk();
  void StorePath(const std::string& path);
  void LaunchPath(const std::string& path);

  Mode mode_;
  Launch launch_;
  wxTextCtrl* path_ = nullptr;
};

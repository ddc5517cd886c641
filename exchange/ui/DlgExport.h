#pragma once

#include <wx/dialog.h>

#include <string>

#include "core/services/HelpIds.h"
#include "exchange/io/ExchangeFieldOrder.h"

class CKelvorDocData;
class wxButton;
class wxChoice;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

// The Export dialog: the format (six, sorted), the folder and the file name
// (the extension follows the format), all shown or only the selected
// addresses, and the fields through the Options dialog. After OK the
// command reads the choices. Folder and file name are the system's bytes
// (UTF-8); the folder ends with '/'.
class CDlgExport : public wxDialog {
 public:
  static constexpr int kIdDialog = 1546;
  static constexpr int kIdFormat = 1000;
  static constexpr int kIdFileName = 1001;
  static constexpr int kIdFolder = 1002;
  static constexpr int kIdAllRows = 1077;
  static constexpr int kIdSelectedRows = 1078;
  static constexpr int kIdBrowse = 1096;
  static constexpr int kIdOptions = 1097;
  static constexpr int kIdHelp = 1027;
  static constexpr int kIdCurrentOptions = 1146;
  static constexpr int kHelpContext = kHelpExport;
  static constexpr int kHelpFileDialog = kHelpExchangeFileDialog;

  // fileName's extension is replaced by the first format's.
  CDlgExport(wxWindow* parent, CKelvorDocData& document, const std::string& folder, const std::string& fileName,
             bool allRows);

  // Valid after OK.
  bool GetAllRows() const { return allRows_; }
  const std::string& GetFormat() const { return format_; }
  const std::string& GetFolder() const { return folder_; }
  const std::string& GetFileName() const { return fileName_; }
  const int32_t (&GetIncludeFlags() const)[kExchangeOrderSize] { return include_; }

 private:
  void CreateControls(const std::string& folder, bool allRows);
  void FillFormats();
  // Takes the format: its extension and filter, the Options button, the
  // stored field choice, and the name with the new extension.
  void TakeFormat(const std::string& format);
  // The stored field choice as the include flags and the options text.
  void TakeStoredChoice();
  void ShowChoice(bool standard, const int32_t* flags);
  void OnFormat(wxCommandEvent& event);
  void OnBrowse(wxCommandEvent& event);
  void OnOptions(wxCommandEvent& event);
  void OnOK(wxCommandEvent& event);
  void Refuse(int messageId, wxTextCtrl* edit);

  CKelvorDocData& document_;
  std::string format_;
  std::string extension_;
  std::string filter_;
  std::string folder_;
  std::string fileName_;
  bool allRows_ = true;
  int32_t include_[kExchangeOrderSize] = {};

  wxRadioButton* all_ = nullptr;
  wxRadioButton* selected_ = nullptr;
  wxChoice* formats_ = nullptr;
  wxTextCtrl* folderEdit_ = nullptr;
  wxTextCtrl* nameEdit_ = nullptr;
  wxButton* options_ = nullptr;
  wxStaticText* currentOptions_ = nullptr;
};

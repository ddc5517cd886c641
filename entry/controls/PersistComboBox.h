#pragma once

#include <wx/combobox.h>

#include <string>

// A combo box that keeps its state in the program's profile under a section
// its owner names; what it keeps is the derived box's. Made in two steps:
// construct, SetSection, then Create, which loads the state once. The
// derived box's destructor saves it (SaveOnDestroy). A box without a section
// neither loads nor saves.
class CPersistComboBox : public wxComboBox {
 public:
  void SetSection(const std::string& name) { section_ = name; }
  const std::string& GetSection() const { return section_; }
  // The box with its list items (loading may select one of them).
  bool Create(wxWindow* parent, wxWindowID id, const wxArrayString& items = {}, long style = 0,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

  virtual void LoadState() = 0;
  virtual void SaveState() = 0;

 protected:
  // Saves the state when the box was loaded with a section.
  void SaveOnDestroy();

 private:
  std::string section_;
  bool loaded_ = false;
};

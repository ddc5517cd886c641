#pragma once

#include <wx/checkbox.h>

#include <string>

// A check box that keeps its state in the program's profile, under a
// section its owner names: "Default State" holds the state in decimal. Made
// in two steps: construct, SetSection, then Create, which loads the state
// once; the state is saved when the box is destroyed. A box without a
// section neither loads nor saves.
class CPersistCheckBox : public wxCheckBox {
 public:
  static constexpr const char* kStateKey = "Default State";

  CPersistCheckBox() = default;
  ~CPersistCheckBox() override;

  void SetSection(const std::string& name) { section_ = name; }
  bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0);

  virtual void LoadState();
  virtual void SaveState();

 private:
  std::string section_;
  bool loaded_ = false;
};

#include <wx/wx.h>

// Entry point of the address-book program.
class KelvorApp : public wxApp {
 public:
  bool OnInit() override {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Kelvor", wxDefaultPosition, wxSize(800, 600));
    frame->Show();
    return true;
  }
};

wxIMPLEMENT_APP(KelvorApp);

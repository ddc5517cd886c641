#include <wx/wx.h>

// Entry point of the event-reminder program.
class TesseltApp : public wxApp {
 public:
  bool OnInit() override {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Event Reminder", wxDefaultPosition, wxSize(480, 360));
    frame->Show();
    return true;
  }
};

wxIMPLEMENT_APP(TesseltApp);

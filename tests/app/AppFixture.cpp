/*
 * Runs the whole program inside a wx test application: a test writes start-up settings, starts the
 * program, sends it menu commands and shuts it down, while a timer answers the modal dialogs that
 * would otherwise block it. The fixture owns the program object and puts the test application back
 * as wx's current instance after making or destroying one.
 */
#include "tests/app/AppFixture.h"

#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/utils.h>


#include "core/record/CommandIds.h"
#include "core/store/ABConfigFile.h"
#include "core/ui/frame/MainFrame.h"
#include "core/ui/startup/SplashWnd.h"
#include "exchange/DlgNewBookFile.h"
#include "platform/Profile.h"

// A window stays up over many timer ticks, so an id equal to the last one noted is dropped: 5, 5,
// 7, 5 leaves 5, 7, 5.
void ModalScript::Note(int id) {
  if (seen_.empty() || seen_.back() != id) seen_.push_back(id);
}

void ModalScript::Notify() {
  for (wxWindow* window : wxTopLevelWindows) {
    if (!window->IsShown()) continue;
    if (dynamic_cast<CSplashWnd*>(window)) Note(CSplashWnd::kId);
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (!dialog || !dialog->IsModal()) continue;
    Note(dialog->GetId());
    if (!steps_.empty() && steps_.front().matches(*dialog)) {
      // The step leaves the queue before its action runs, because the action may open another
      // dialog whose event loop lets the timer call Notify again. That call must find the next
      // step in front.
      Action action = std::move(steps_.front().action);
      steps_.pop_front();
      action(*dialog);
    }
    return;
  }
}

void Press(wxDialog& dialog, int id) {
  wxWindow* button = dialog.FindWindow(id);
  ASSERT_NE(button, nullptr) << "button " << id;
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
}

void Dismiss(wxDialog& dialog) { dialog.Close(); }

ModalScript::Action AppTest::CreateBook(const std::string& folder, const std::string& name) {
  // Captures copies, since the action runs later, from the timer, when the caller's strings may be
  // gone.
  return [folder, name](wxDialog& dialog) {
    static_cast<wxTextCtrl*>(dialog.FindWindow(CDlgNewBookFile::kIdFolder))->SetValue(wxString::FromUTF8(folder));
    static_cast<wxTextCtrl*>(dialog.FindWindow(CDlgNewBookFile::kIdName))->SetValue(wxString::FromUTF8(name));
    Press(dialog, wxID_OK);
  };
}

// The handler runs before this returns, so a command that opens a modal dialog needs its
// ModalScript in place beforehand.
void AppTest::Choose(int command) {
  wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
  app_->GetMainFrame()->ProcessWindowEvent(event);
}

void AppTest::SetUp() {
  Profile::Reset();
  testApp_ = wxApp::GetInstance();
}

void AppTest::TearDown() {
  if (app_) Stop();
  Profile::Reset();
}

// A second application object must not take the test application's place.
CKelvorApp& AppTest::MakeApp() {
  app_ = std::make_unique<CKelvorApp>();
  wxApp::SetInstance(testApp_);
  return *app_;
}

bool AppTest::Start(const std::vector<std::string>& arguments) {
  MakeApp();
  return app_->InitInstance(arguments);
}

void AppTest::Stop() {
  if (CMainFrame* frame = app_->GetMainFrame()) {
    frame->Close();
    // Idle time destroys the window; the events it leaves are handled
    // before the program goes.
    PumpUntil([this] {
      wxTheApp->ProcessIdle();
      Pump(10);
      return !app_->GetMainFrame();
    });
  }
  app_->ExitInstance();
  // A null app_ also tells TearDown that the program has already been stopped.
  app_.reset();
  wxApp::SetInstance(testApp_);
  Pump(20);
}

void AppTest::SetStartupWindows(bool splash, bool welcome, bool tip) {
  Profile& profile = Profile::Get();
  profile.WriteString("Program", "Splash", splash ? "Yes" : "No");
  profile.WriteString("Program", "ABReminder Startup", "No");
  profile.WriteInt("StartupWiz", "ShowStartupWiz", 0);
  CABConfigFile config;
  config.PutWelcome(welcome ? 1 : 0);
  config.PutTip(-1, tip ? 1 : 0);
}

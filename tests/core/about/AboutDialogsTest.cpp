/*
 * Drives the About, System Information and Credits dialogs and compares what they show with the
 * machine's own facts, the profile and files written by the tests. A modal dialog blocks its
 * caller, so work on one is queued with CallAfter, by a modal hook when a button opens it or just
 * before ShowModal. The other checks show the dialog without blocking and read its controls.
 * Environment and profile values are set before the dialog expected to reflect them is built.
 */
#include <gtest/gtest.h>
#include <wx/anidecod.h>
#include <wx/animate.h>
#include <wx/button.h>
#include <wx/image.h>
#include <wx/palette.h>
#include <wx/imaggif.h>
#include <wx/listbox.h>
#include <wx/modalhook.h>
#include <wx/stattext.h>
#include <wx/wfstream.h>

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "core/about/DefaultPrinter.h"
#include "core/about/DlgAbout.h"
#include "core/about/DlgCredits.h"
#include "core/about/DlgSystemInfo.h"
#include "core/about/SystemFacts.h"
#include "platform/Profile.h"
#include "tests/support/EventPump.h"
#include "tests/support/TempHome.h"
#include "tests/support/gui/LaidOutByToolkit.h"

namespace {

// Runs the action on each dialog of the type as it comes up modally (for
// real), then closes it.
template <class Dialog>
class WhenShown : public wxModalDialogHook {
 public:
  // The hook is active exactly as long as this object lives, so it has to exist before the button
  // that opens the dialog is pressed.
  explicit WhenShown(std::function<void(Dialog&)> act) : act_(std::move(act)) { Register(); }
  ~WhenShown() override { Unregister(); }
  int shown = 0;

 protected:
  // Returning wxID_NONE lets every dialog come up for real. One of another type is neither counted
  // nor closed, so two hooks for different types can be alive together.
  int Enter(wxDialog* dialog) override {
    if (auto* wanted = dynamic_cast<Dialog*>(dialog)) {
      ++shown;
      // Enter is called before the modal loop runs. The queued call waits for that loop, where the
      // dialog is up and EndModal can end it.
      wanted->CallAfter([this, wanted] {
        act_(*wanted);
        wanted->EndModal(wxID_OK);
      });
    }
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}

 private:
  std::function<void(Dialog&)> act_;
};

// The event is handled before this returns. If the button opens a modal dialog, that dialog has
// already closed again by then, so a count can be checked right after the press.
void Press(wxDialog& dialog, int id) {
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(dialog.FindWindow(id));
  dialog.FindWindow(id)->GetEventHandler()->ProcessEvent(click);
}

std::string Value(wxWindow& dialog, int id) {
  return static_cast<wxStaticText*>(dialog.FindWindow(id))->GetLabel().utf8_string();
}

// No print server answers: the print system is pointed at a socket that
// does not exist.
class NoPrintServer {
 public:
  explicit NoPrintServer(const TempHome& home) {
    const char* old = std::getenv("CUPS_SERVER");
    had_ = old != nullptr;
    // The value is copied because the setenv below may invalidate the pointer that getenv
    // returned.
    if (had_) old_ = old;
    setenv("CUPS_SERVER", home.Path("no-cups.sock").c_str(), 1);
  }
  ~NoPrintServer() {
    // A variable that was not set before is removed rather than set to an empty text, since the
    // two are different states for whoever reads it.
    if (had_)
      setenv("CUPS_SERVER", old_.c_str(), 1);
    else
      unsetenv("CUPS_SERVER");
  }

 private:
  bool had_ = false;
  std::string old_;
};

class AboutTest : public testing::Test {
 protected:
  TempHome home_;
  // Must stay declared after home_: members are built in order, and this one takes its socket path
  // from the home.
  NoPrintServer noPrinter_{home_};
};

TEST_F(AboutTest, AboutLeadsToSystemInformationAndCredits) {
  wxFont listFont(wxFontInfo(13).Family(wxFONTFAMILY_ROMAN).Italic());
  CDlgAbout about(nullptr, &listFont);
  EXPECT_EQ(about.GetTitle(), "About Address Book");
  EXPECT_TRUE(about.FindWindowByLabel("Designed for Linux desktops."));
  for (int id : {CDlgAbout::kText1, CDlgAbout::kText2}) {
    ASSERT_NE(about.FindWindow(id), nullptr);
    EXPECT_EQ(about.FindWindow(id)->GetFont(), listFont);
  }
  EXPECT_EQ(static_cast<wxButton*>(about.FindWindow(CDlgAbout::kSystemInfoButton))->GetLabel(), "&System Info");
  EXPECT_EQ(static_cast<wxButton*>(about.FindWindow(CDlgAbout::kCreditsButton))->GetLabel(), "&Credits");

  WhenShown<CDlgSystemInfo> info([](CDlgSystemInfo& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "System Information");
    EXPECT_FALSE(Value(dialog, CDlgSystemInfo::kPhysicalRam).empty());
  });
  WhenShown<CDlgCredits> credits([](CDlgCredits& dialog) { EXPECT_TRUE(dialog.HasPicture()); });
  Press(about, CDlgAbout::kSystemInfoButton);
  Press(about, CDlgAbout::kCreditsButton);
  EXPECT_EQ(info.shown, 1);
  EXPECT_EQ(credits.shown, 1);
}

// The key as the user presses it in the dialog while it is up; the result
// the dialog closed with, or kStillOpen when the key left it open.
constexpr int kStillOpen = -5;

// Queues the key first, because ShowModal does not return until the dialog closes. The key goes in
// as wxEVT_CHAR_HOOK, the event a dialog gets before its focused control sees the key.
template <class Dialog>
int PressKeyIn(Dialog& dialog, int key) {
  dialog.CallAfter([&dialog, key] {
    wxKeyEvent press(wxEVT_CHAR_HOOK);
    press.m_keyCode = key;
    press.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(press);
    // Without this a key that the dialog ignores would leave ShowModal waiting for good. If the
    // key did close it, IsModal is false and the dialog's own result stands.
    if (dialog.IsModal()) dialog.EndModal(kStillOpen);
  });
  return dialog.ShowModal();
}

// Escape is expected to give wxID_OK just like Enter, not wxID_CANCEL.
TEST_F(AboutTest, EnterAndEscapeCloseSystemInformationAndCredits) {
  for (int key : {WXK_RETURN, WXK_ESCAPE}) {
    SCOPED_TRACE(key);
    CDlgSystemInfo info(nullptr);
    EXPECT_EQ(PressKeyIn(info, key), wxID_OK);
    CDlgCredits credits(nullptr);
    EXPECT_EQ(PressKeyIn(credits, key), wxID_OK);
  }
}

TEST_F(AboutTest, SystemInformationShowsThisComputersFacts) {
  setenv("XDG_CURRENT_DESKTOP", "TestDesk", 1);
  CDlgSystemInfo dialog(nullptr);
  dialog.Show();
  ASSERT_TRUE(PumpUntilLaidOut(dialog));

  // Both factors are widened to 64 bits before multiplying. The expected text goes through the
  // same MemoryText as the dialog, so the rounding cannot make them differ.
  const uint64_t memory = uint64_t(sysconf(_SC_PHYS_PAGES)) * uint64_t(sysconf(_SC_PAGESIZE));
  EXPECT_EQ(Value(dialog, CDlgSystemInfo::kPhysicalRam), SystemFacts::MemoryText(memory));
  EXPECT_TRUE(Value(dialog, CDlgSystemInfo::kPhysicalRam).ends_with("GB") ||
              Value(dialog, CDlgSystemInfo::kPhysicalRam).ends_with("MB"));
  struct utsname names {};
  uname(&names);
  EXPECT_TRUE(Value(dialog, CDlgSystemInfo::kVersion).ends_with(std::string("  ") + names.release));
  EXPECT_EQ(Value(dialog, CDlgSystemInfo::kDesktop), "TestDesk");
  EXPECT_EQ(Value(dialog, CDlgSystemInfo::kTempFile), SystemFacts::TempFolder());
  EXPECT_FALSE(Value(dialog, CDlgSystemInfo::kTempFile).ends_with("/"));
  EXPECT_FALSE(Value(dialog, CDlgSystemInfo::kProcessor).empty());
  EXPECT_GT(std::stoi(Value(dialog, CDlgSystemInfo::kFonts)), 0);
  EXPECT_EQ(Value(dialog, CDlgSystemInfo::kSettings),
            CDlgSystemInfo::DisplaySettingsText(wxGetDisplaySize().x, wxGetDisplaySize().y, wxDisplayDepth()));
  EXPECT_EQ(Value(dialog, CDlgSystemInfo::kSwapFile), SystemFacts::SwapSpace());
  // No print server: no default printer, nothing shown.
  EXPECT_EQ(Value(dialog, CDlgSystemInfo::kPrinter), "");
  auto* drives = static_cast<wxListBox*>(dialog.FindWindow(CDlgSystemInfo::kDrives));
  ASSERT_NE(drives, nullptr);
  EXPECT_EQ(drives->GetCount(), SystemFacts::LocalDrives().size());
  ASSERT_NE(dialog.FindWindow(CDlgSystemInfo::kClose), nullptr);
  dialog.Hide();
}

TEST_F(AboutTest, NoPrintServerMeansNoDefaultPrinter) {
  // Starts with a text in it to show that a failed query also empties the output, not only returns
  // false.
  std::string text = "stale";
  EXPECT_FALSE(DefaultPrinter::DefaultPrinterVersionText(text));
  EXPECT_EQ(text, "");
}

TEST_F(AboutTest, CreditsScrollTheTextThroughTheBoxAgainAndAgain) {
  CDlgCredits dialog(nullptr);
  ASSERT_TRUE(dialog.HasPicture());
  EXPECT_EQ(dialog.GetClientSize().x, 330);  // a tenth wider than the 300-pixel picture
  EXPECT_TRUE(dialog.GetText().StartsWith("Kelvor\n"));
  EXPECT_TRUE(dialog.GetText().Contains("Documentation"));
  ASSERT_GT(dialog.GetTextHeight(), 0);
  dialog.Show();

  // The second pass shows that the end of the text leads back to the picture with its full wait.
  // The test calls Tick itself and runs no event loop between the steps.
  for (int pass = 0; pass < 2; ++pass) {
    // The picture frame lasts five ticks, then the text starts below the box.
    for (int tick = 0; tick < 4; ++tick) dialog.Tick();
    EXPECT_FALSE(dialog.IsScrolling());
    dialog.Tick();
    ASSERT_TRUE(dialog.IsScrolling());
    EXPECT_EQ(dialog.GetTextOffset(), CDlgCredits::kStartOffset);
    dialog.Tick();
    EXPECT_EQ(dialog.GetTextOffset(), CDlgCredits::kStartOffset - 1);
    // Starts at 1 for the scrolling tick just made. The limit of 10000 turns a text that never
    // ends into a failure instead of a hang.
    int ticks = 1;
    while (dialog.IsScrolling() && ticks < 10000) {
      dialog.Tick();
      ++ticks;
    }
    // Scrolling stops when the lower edge of the text reaches the top of the box: a text 400 high
    // ends at kBoxTop - 400.
    EXPECT_EQ(dialog.GetTextOffset() + dialog.GetTextHeight(), CDlgCredits::kBoxTop);
  }
  dialog.Hide();
}

// An animated picture of three frames, 120 by 90, written as a GIF file.
void WriteMovie(const std::string& path) {
  wxImageArray frames;
  // Each shade gives a frame of its own colour; 40 gives red 40, green 80, blue 215.
  for (unsigned char shade : {40, 120, 200}) {
    wxImage frame(120, 90);
    frame.SetRGB(wxRect(0, 0, 120, 90), shade, 80, 255 - shade);
    // A palette of the one colour, which the GIF writer takes as it is.
    const unsigned char red[] = {shade}, green[] = {80}, blue[] = {static_cast<unsigned char>(255 - shade)};
    frame.SetPalette(wxPalette(1, red, green, blue));
    frames.Add(frame);
  }
  wxFileOutputStream out(wxString::FromUTF8(path));
  // The last argument is the delay between frames in milliseconds. A failed assertion leaves only
  // this function, and the calling test goes on.
  ASSERT_TRUE(wxGIFHandler().SaveAnimation(frames, &out, false, 100));
}

// With "Credits" naming a playable movie the dialog plays it in a loop,
// sized to it; a file that is no movie, or none, leaves the picture.
TEST_F(AboutTest, CreditsPlayTheMovieTheProfileNames) {
  const std::string movie = home_.Path("credits.gif"), text = home_.Path("credits.txt");
  WriteMovie(movie);
  // The temporary stream is closed at the end of this statement, so the text is on disk before a
  // dialog opens it.
  std::ofstream(text) << "not a movie";
  const struct {
    std::string value;
    bool playsMovie;
  } cases[] = {{movie, true}, {text, false}, {home_.Path("missing.gif"), false}, {"", false}};
  for (const auto& c : cases) {
    Profile::Get().WriteString(CDlgCredits::kMovieSection, CDlgCredits::kMovieKey, c.value);
    CDlgCredits dialog(nullptr);
    dialog.Show();
    EXPECT_EQ(dialog.GetMovie() != nullptr, c.playsMovie) << c.value;
    if (c.playsMovie) {
      EXPECT_TRUE(dialog.GetMovie()->IsPlaying());
      EXPECT_EQ(dialog.GetMovie()->GetSize(), wxSize(120, 90));
      EXPECT_EQ(dialog.GetClientSize().x, 132);  // a tenth wider than the movie
      // The 12 extra pixels of width are split evenly, which puts the movie 6 from the left.
      EXPECT_EQ(dialog.GetMovie()->GetPosition(), wxPoint(6, 4));
    } else {
      EXPECT_TRUE(dialog.HasPicture()) << c.value;
      EXPECT_EQ(dialog.GetClientSize().x, 330) << c.value;
    }
    dialog.Hide();
  }
  Profile::Get().WriteString(CDlgCredits::kMovieSection, CDlgCredits::kMovieKey, "");
}

}  // namespace

// The Dial dialog on an address: the telephone it chooses, the call types,
// the text beside "Dial:", the keypad and what Dial stores.

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/modalhook.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "comms/phone/DialLocation.h"
#include "comms/phone/DialPhones.h"
#include "comms/phone/ModemSettings.h"
#include "comms/phone/PhoneDialer.h"
#include "comms/phoneui/DlgDial.h"
#include "core/record/AddrRec.h"
#include "resources/StringIds.h"
#include "tests/comms/PtyModem.h"
#include "tests/comms/phone/QuietDialerWindow.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/TempHome.h"
#include "tests/support/gui/DriveDialog.h"

namespace {

// Runs the Dial dialog on one address record and checks which telephone it picks, the number it
// would dial and what it writes back. The constructor gives the dialer a line, saves 612 as the
// area code and names the person Ann Lee; the tests then fill in telephones. Run builds a fresh
// dialog on buffer_.rec, lets the test's drive function work it and keeps the number to dial in
// toDial_. The record is read after OK, and a second Run sees what the first one left there. Tests
// that expect a message box or need another dialer build the dialog themselves.
class DlgDialTest : public testing::Test {
 protected:
  DlgDialTest() {
    // A named line lets the dialog come up without looking for a modem; with an empty name it
    // closes at once, as the last test shows.
    dialer_.SetLineFinder([] { return std::string("/dev/modem"); });
    DialLocation location;
    // The call types are judged against this area code: 555-0123 counts as local and (212)
    // 555-0199 as long distance.
    location.areaCode = "612";
    location.Save();
    Put(buffer_.rec.firstName, "Ann");
    Put(buffer_.rec.lastName, "Lee");
  }

  // Runs the dialog on the address; drive works it while it is up.
  int Run(const std::function<void(CDlgDial&)>& drive) {
    CDlgDial dialog(nullptr, dialer_, CDlgDial::Labels{"Boat", "Cabin"});
    dialog.SetRecord(buffer_.rec);
    dialog.SetLogCall(true);
    int result = 0;
    wxTEST_DIALOG(result = dialog.ShowModal(), DriveDialog<CDlgDial>([&](CDlgDial& d) {
                    drive(d);
                    // Read after drive has made its last press but while the dialog object still
                    // exists, so it is the number as finally chosen.
                    toDial_ = d.GetNumberToDial();
                  }));
    return result;
  }

  static bool Checked(CDlgDial& dialog, int id) { return static_cast<wxRadioButton*>(dialog.FindWindow(id))->GetValue(); }
  static bool Enabled(CDlgDial& dialog, int id) { return dialog.FindWindow(id)->IsEnabled(); }
  static std::string Shown(CDlgDial& dialog) { return dialog.FindWindow(CDlgDial::kIdShown)->GetLabel().utf8_string(); }
  static wxTextCtrl& Entered(CDlgDial& dialog) { return *static_cast<wxTextCtrl*>(dialog.FindWindow(CDlgDial::kIdEntered)); }
  static void Key(CDlgDial& dialog, char key) {
    // A key's id is the first key's id plus its position in kKeys. The character must be in kKeys,
    // as a failed find would give an id just below the first key.
    Press(dialog, CDlgDial::kIdFirstKey + static_cast<int>(std::string(CDlgDial::kKeys).find(key)));
  }
  // The radio buttons are numbered by telephone code from kIdPhoneRadio, and the texts beside them
  // in the same way from kIdPhoneText.
  static void Choose(CDlgDial& dialog, int code) { Pick(dialog, CDlgDial::kIdPhoneRadio + code); }
  // Clicks a radio button.
  static void Pick(CDlgDial& dialog, int id) {
    auto* radio = static_cast<wxRadioButton*>(dialog.FindWindow(id));
    // SetValue changes the button without sending an event, so the event a real click would cause
    // is built and sent below.
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
    event.SetEventObject(radio);
    radio->ProcessWindowEvent(event);
  }

  // Stands first among the members, so it is built before the dialer and destroyed after it.
  TempHome home_;
  QuietDialerWindow window_;
  CPhoneDialer dialer_{window_};
  AddrRecBuffer buffer_;
  std::string toDial_;
};

TEST_F(DlgDialTest, AWorkExtensionAloneChoosesWorkPhoneOnSite) {
  // There is an extension but no work number, and the extension still wins over the complete home
  // number.
  Put(buffer_.rec.workExt, "4411");
  Put(buffer_.rec.homePhone, "555-0123");
  EXPECT_EQ(Run([](CDlgDial& d) {
              EXPECT_EQ(d.GetTitle(), "Dial Ann Lee");
              EXPECT_EQ(d.GetChoice(), DialPhones::kWork);
              // The number before the extension is empty, which leaves the leading blank.
              EXPECT_EQ(d.FindWindow(CDlgDial::kIdPhoneText + DialPhones::kWork)->GetLabel(), " x4411");
              EXPECT_TRUE(Checked(d, CDlgDial::kIdOnSite));
              EXPECT_TRUE(Enabled(d, CDlgDial::kIdOnSite));
              // On site, the extension alone is dialled.
              EXPECT_EQ(Shown(d), "4411");
              Press(d, wxID_OK);
            }),
            wxID_OK);
  EXPECT_EQ(toDial_, "4411");
  // OK has written both the on-site mark and the chosen telephone into the record.
  EXPECT_TRUE(DialPhones::IsOnSite(buffer_.rec, DialPhones::kWork));
  EXPECT_EQ(buffer_.rec.phoneToDial, DialPhones::kWork);
}

TEST_F(DlgDialTest, AnAddressWithoutTelephonesChoosesTheTypedNumber) {
  EXPECT_EQ(Run([](CDlgDial& d) {
              EXPECT_EQ(d.GetChoice(), DialPhones::kEntered);
              for (int code : {DialPhones::kWork, DialPhones::kHome, DialPhones::kPager})
                EXPECT_FALSE(Enabled(d, CDlgDial::kIdPhoneRadio + code));
              // With no telephone chosen there is no call type to pick, so the three buttons are
              // off and none is marked.
              for (int id : {CDlgDial::kIdLongDistance, CDlgDial::kIdLocal, CDlgDial::kIdOnSite}) {
                EXPECT_FALSE(Enabled(d, id));
                EXPECT_FALSE(Checked(d, id));
              }
              Press(d, wxID_CANCEL);
            }),
            wxID_CANCEL);
}

TEST_F(DlgDialTest, TheChoiceGivesTheCallTypeAndTheNumber) {
  Put(buffer_.rec.homePhone, "555-0123");
  Put(buffer_.rec.workPhone, "(212) 555-0199");
  // The choice stored in the record decides which telephone comes up first, although Work has a
  // number too.
  buffer_.rec.phoneToDial = DialPhones::kHome;
  Run([](CDlgDial& d) {
    EXPECT_EQ(d.GetChoice(), DialPhones::kHome);
    EXPECT_TRUE(Checked(d, CDlgDial::kIdLocal));
    EXPECT_EQ(Shown(d), "5550123");
    Choose(d, DialPhones::kWork);
    EXPECT_TRUE(Checked(d, CDlgDial::kIdLongDistance));
    // Area code 212 differs from the saved 612, so the call cannot be made a local one.
    EXPECT_FALSE(Enabled(d, CDlgDial::kIdLocal));
    // Long distance puts a 1 before the area code and number: 1, 212, 5550199.
    EXPECT_EQ(Shown(d), "12125550199");
    Press(d, wxID_CANCEL);
  });
}

// Long Distance puts a local number's prefix on the toll list; it is then
// dialled with the area code.
TEST_F(DlgDialTest, LongDistanceAndLocalEditTheTollList) {
  Put(buffer_.rec.homePhone, "555-0123");
  buffer_.rec.phoneToDial = DialPhones::kHome;
  Run([](CDlgDial& d) {
    Pick(d, CDlgDial::kIdLongDistance);
    // The stored number has no area code, so the saved one is put in: 1, 612, 5550123.
    EXPECT_EQ(Shown(d), "16125550123");
    EXPECT_TRUE(Checked(d, CDlgDial::kIdLongDistance));
    Press(d, wxID_CANCEL);
  });
  // The toll list is saved when the button is picked, so it holds the prefix 555 even though the
  // dialog was cancelled.
  EXPECT_EQ(DialLocation::Load().TollListText(), "555");
}

TEST_F(DlgDialTest, ANumberOverThirtyEightCharactersShowsItsFirstThirtySix) {
  // Exactly 38 characters long, the longest text shown whole; the 7 added below makes it 39.
  const std::string number = "555-0100 ask for the night desk, ext 7";
  Put(buffer_.rec.homePhone, number + "7");
  Run([&](CDlgDial& d) {
    // The first 36 characters plus three dots.
    EXPECT_EQ(Shown(d), number.substr(0, 36) + "...");
    Press(d, wxID_CANCEL);
  });
  Put(buffer_.rec.homePhone, number.substr(0, 38));
  Run([&](CDlgDial& d) {
    EXPECT_EQ(Shown(d), number.substr(0, 38));
    Press(d, wxID_CANCEL);
  });
}

TEST_F(DlgDialTest, AKeypadKeyReplacesASelectedNumberAndChoosesIt) {
  Put(buffer_.rec.homePhone, "555-0123");
  Put(buffer_.rec.dialNumber, "5550199");
  EXPECT_EQ(Run([](CDlgDial& d) {
              // A stored typed number does not take precedence over a telephone of the address.
              EXPECT_EQ(d.GetChoice(), DialPhones::kHome);
              // With everything selected the first key replaces the old number; the later keys add
              // to it, giving 9, 91 and 91#.
              Entered(d).SelectAll();
              Key(d, '9');
              EXPECT_EQ(Entered(d).GetValue(), "9");
              EXPECT_EQ(d.GetChoice(), DialPhones::kEntered);
              Key(d, '1');
              Key(d, '#');
              EXPECT_EQ(Entered(d).GetValue(), "91#");
              EXPECT_EQ(Shown(d), "91#");
              Press(d, wxID_OK);
            }),
            wxID_OK);
  EXPECT_EQ(toDial_, "91#");
  EXPECT_EQ(buffer_.rec.phoneToDial, DialPhones::kEntered);
  EXPECT_STREQ(buffer_.rec.dialNumber, "91#");
}

TEST_F(DlgDialTest, TheTypedNumberTakesEighteenCharacters) {
  Run([](CDlgDial& d) {
    // Two presses more than the box takes; the last two change nothing.
    for (int i = 0; i < 20; ++i) Key(d, '5');
    EXPECT_EQ(Entered(d).GetValue(), std::string(18, '5'));
    Press(d, wxID_CANCEL);
  });
}

TEST_F(DlgDialTest, DialWithoutADigitStaysOpen) {
  // The text is not empty, but it holds no digit to dial.
  Put(buffer_.rec.dialNumber, "*#");
  int result = 0;
  ShownMessage shown;
  // Built here rather than through Run, because the press on OK also brings up a message box that
  // has to be expected.
  CDlgDial dialog(nullptr, dialer_, CDlgDial::Labels{"Boat", "Cabin"});
  dialog.SetRecord(buffer_.rec);
  wxTEST_DIALOG(result = dialog.ShowModal(), DriveDialog<CDlgDial>([](CDlgDial& d) { Press(d, wxID_OK); }),
                ExpectMessageBox(shown));
  // wxID_OK here would mean that the press had closed the dialog.
  EXPECT_EQ(result, wxID_CANCEL);
  EXPECT_EQ(shown.message, "Nothing to dial.");
  EXPECT_EQ(shown.helpId, kMsgNothingToDial);
}

// Secondary and Spouse Phone share their on-site mark: the spouse's is
// written last.
TEST_F(DlgDialTest, OnSiteForTheSpouseMarksTheSecondaryPhoneToo) {
  Put(buffer_.rec.secPhone, "555-0111");
  Put(buffer_.rec.secExt, "1");
  Put(buffer_.ext.spousePhone, "555-0122");
  Put(buffer_.ext.spouseExt, "2");
  buffer_.rec.phoneToDial = DialPhones::kSpouse;
  Run([](CDlgDial& d) {
    Pick(d, CDlgDial::kIdOnSite);
    // The spouse's extension, as on site only the extension is dialled.
    EXPECT_EQ(Shown(d), "2");
    Press(d, wxID_OK);
  });
  EXPECT_TRUE(DialPhones::IsOnSite(buffer_.rec, DialPhones::kSecondary));
  // The second dialog is opened on the same record, so it finds the mark that the spouse's choice
  // stored.
  buffer_.rec.phoneToDial = DialPhones::kSecondary;
  Run([](CDlgDial& d) {
    EXPECT_TRUE(Checked(d, CDlgDial::kIdOnSite));
    // The mark is shared but the extensions are not: this is the secondary telephone's own.
    EXPECT_EQ(Shown(d), "1");
    Press(d, wxID_CANCEL);
  });
}

TEST_F(DlgDialTest, TheCustomTelephonesCarryTheUsersLabels) {
  Run([](CDlgDial& d) {
    EXPECT_EQ(d.FindWindow(CDlgDial::kIdPhoneRadio + DialPhones::kCustom1)->GetLabel(), "Boat");
    EXPECT_EQ(d.FindWindow(CDlgDial::kIdPhoneRadio + DialPhones::kCustom2)->GetLabel(), "Cabin");
    Press(d, wxID_CANCEL);
  });
}

// Plays a modem that has just come back: the first command it is sent goes
// unanswered, as the modem is still waking up; every later one gets OK.
class WakingModem {
 public:
  // The thread starts here and uses the modem by reference, so the modem must outlive this object.
  explicit WakingModem(PtyModem& modem) : thread_([this, &modem] { Play(modem); }) {}
  // The flag ends the loop in Play, and the join keeps the thread from using the modem or the
  // members after they are gone.
  ~WakingModem() {
    stop_ = true;
    thread_.join();
  }
  WakingModem(const WakingModem&) = delete;
  WakingModem& operator=(const WakingModem&) = delete;

  int Commands() const { return commands_; }

 private:
  void Play(PtyModem& modem) {
    std::string pending;
    while (!stop_) {
      // What arrives may end in the middle of a command; the rest waits in pending until its
      // carriage return comes.
      pending += modem.Sent(50);
      for (size_t end = pending.find('\r'); end != std::string::npos; end = pending.find('\r')) {
        pending.erase(0, end + 1);
        // Counted before the test, so the first command makes the count 1 and gets no answer, and
        // the second makes it 2 and gets OK.
        if (++commands_ > 1) modem.Reply("OK");
      }
    }
  }

  std::atomic<bool> stop_{false};
  std::atomic<int> commands_{0};
  // Declared last so that the flag and the counter are initialised before the thread begins to use
  // them.
  std::thread thread_;
};

// Notes the title of every modal window and ends it at once (the Dial
// dialog with Cancel, a message box with OK).
class NoteModalTitles : public wxModalDialogHook {
 public:
  NoteModalTitles() { Register(); }
  ~NoteModalTitles() override { Unregister(); }
  std::vector<std::string> titles;

 protected:
  int Enter(wxDialog* dialog) override {
    titles.push_back(dialog->GetTitle().utf8_string());
    // A value other than wxID_NONE keeps wxWidgets from showing the dialog and becomes the result
    // of ShowModal.
    return dynamic_cast<CDlgDial*>(dialog) ? wxID_CANCEL : wxID_OK;
  }
  void Exit(wxDialog*) override {}
};

// The modem went away and came back behind the device link set in Modem
// Setup, still waking up: the Dial dialog comes up all the same, the device
// opened afresh and asked again, instead of telling the user that the modem
// cannot be initialised.
TEST_F(DlgDialTest, AModemThatHasJustComeBackIsAskedAgain) {
  const std::string link = home_.Path("modem");
  ModemSettings settings;
  settings.device = link;
  ASSERT_TRUE(settings.Save());
  {
    // Closed at the end of this block, which leaves the link pointing to a device that no longer
    // exists.
    PtyModem gone;  // the modem before it went away
    std::filesystem::create_symlink(gone.Path(), link);
  }
  PtyModem back;
  // Removes the link itself, not its target; create_symlink would fail while the old link is
  // there.
  std::filesystem::remove(link);
  std::filesystem::create_symlink(back.Path(), link);
  WakingModem waking(back);
  // Not the fixture's dialer, whose line finder would name /dev/modem instead of the device saved
  // in the settings. It is made after they are saved.
  CPhoneDialer dialer(window_);
  Put(buffer_.rec.homePhone, "555-0123");
  CDlgDial dialog(nullptr, dialer, CDlgDial::Labels{});
  dialog.SetRecord(buffer_.rec);
  NoteModalTitles noted;
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  // One title only: a message box about the modem would have added a second.
  EXPECT_EQ(noted.titles, std::vector<std::string>{"Dial Ann Lee"});
  // The unanswered command and the one that got OK.
  EXPECT_EQ(waking.Commands(), 2);
}

TEST_F(DlgDialTest, WithoutALineTheDialogClosesAtOnce) {
  // Replaces the finder set in the constructor.
  dialer_.SetLineFinder([] { return std::string(); });
  Put(buffer_.rec.homePhone, "555-0123");
  CDlgDial dialog(nullptr, dialer_, CDlgDial::Labels{});
  dialog.SetRecord(buffer_.rec);
  ShownMessage shown;
  int result = 0;
  // Only the message box is expected, so the Dial dialog itself must not come up.
  wxTEST_DIALOG(result = dialog.ShowModal(), ExpectMessageBox(shown));
  EXPECT_EQ(result, wxID_CANCEL);
  EXPECT_TRUE(shown.message.StartsWith("Address Book can't initialize your modem"));
}

}  // namespace

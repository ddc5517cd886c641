#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "comms/phone/ModemPort.h"

class DialerWindow;

// What preparing a number for the Dial dialog gives: the text shown beside
// "Dial:", the number to dial and the call types the dialog offers.
struct NumberPreparation {
  std::string display;
  std::string dial;
  bool longDistance = false;
  bool longDistanceEnabled = true;
  bool localEnabled = true;
};

// The telephone dialer: places a voice call through the modem (the modem
// dials, the user then takes the call on the telephone set) and prepares
// numbers for the Dial dialog. One call:
//
//   the initialisation string (ATZ) -> OK: the call is accepted ("Initializing Modem...")
//                                   -> anything else: the call is refused, hang up
//   ATDT<number>;                   -> OK: dial tone and call proceeding (Talk is offered)
//                                   -> BUSY, NO ANSWER, NO CARRIER, NO DIALTONE, ERROR:
//                                      disconnected, hang up, and the user is told why at once
//   Talk (the user has the call)    -> connected: the status window closes with OK, hang up
//   hang up                         -> ATH, and the device is closed
//
// Until the call shows progress the status window counts the status bar's
// ticks (OnTick) and gives up at the tenth. Everything runs on the UI
// thread: the status window's event loop watches the modem's descriptor.
class CPhoneDialer {
 public:
  // The status window and its texts.
  static constexpr int kStatusWindowId = 140;
  static constexpr int kStateText = 1093;
  static constexpr int kTitleText = 1094;
  static constexpr int kHintText = 1095;
  // The countdown: ticks before a call without progress is given up, and
  // the value of a stopped countdown.
  static constexpr int kCountdownLimit = 10;
  static constexpr int kCountdownStopped = 11;
  // The longest number shown in the status window, the longest number
  // filtered for dialling and the number of characters at which filtering
  // leaves a number alone.
  static constexpr size_t kLongestShownNumber = 40;
  static constexpr size_t kFilterSize = 100;
  static constexpr size_t kFilterLeavesAlone = 60;
  // The size of the texts a preparation gives.
  static constexpr size_t kPreparedSize = 80;

  // Finds the line to use: the device of the first modem that answers,
  // empty when there is none.
  using LineFinder = std::function<std::string()>;

  explicit CPhoneDialer(DialerWindow& window);
  ~CPhoneDialer();
  CPhoneDialer(const CPhoneDialer&) = delete;
  CPhoneDialer& operator=(const CPhoneDialer&) = delete;

  // The lines are found by Modem Setup's settings unless a test sets another way.
  void SetLineFinder(LineFinder finder);

  // ---- A call ---------------------------------------------------------------
  // Places a call to the number; 1 when it was placed, 0 otherwise (after
  // telling the user why).
  int Dial(const std::string& number);
  // One tick of the status bar's one-second timer.
  void OnTick();
  // The modem has sent something (the status window calls this).
  void OnModemInput();
  // The user has taken the call on the telephone set.
  void Talk();
  int ModemDescriptor() const { return port_.Descriptor(); }
  bool IsCountdownRunning() const { return countdown_ <= kCountdownLimit; }

  // Set when a call reached the disconnected state; the caller clears it
  // before dialling and reads it afterwards.
  bool WasDisconnected() const { return wasDisconnected_; }
  void ClearDisconnected() { wasDisconnected_ = false; }
  // Set when the last attempt found no line.
  bool NoLine() const { return noLine_; }
  // Set by the last preparation when the number began with "=".
  bool DialAsTyped() const { return dialAsTyped_; }
  const std::string& GetShownNumber() const { return shownNumber_; }
  const std::string& GetTitle() const { return title_; }

  // ---- Numbers ---------------------------------------------------------------
  // The texts and call types of a number for the Dial dialog; with no line,
  // the preparation tells the user and sets NoLine.
  void PrepareNumber(const std::string& number, NumberPreparation& out);
  // Puts the number's local prefix on the location's toll list or takes it
  // off; false for an empty number or one that is not local.
  bool AddToTollList(const std::string& number);
  bool RemoveFromTollList(const std::string& number);
  // Keeps the dialable characters of number in out (which holds at most
  // size - 1 characters); ten of them become "+1 (ddd) ddd-dddd" when out
  // holds 20, and then the result is true. A number of 60 characters or
  // more is left as it is.
  static bool FilterDialable(std::string& out, const std::string& number, size_t size);
  // The canonical form of a number of 7 or 10 digits, "+country (area)
  // ddd-dddd" (a 7-digit number takes the area code given), cut to size - 1
  // characters; a number beginning with "=" loses it and is to be dialled as
  // typed; other numbers stay as they are.
  void MakeCanonical(std::string& number, size_t size, const std::string& country, const std::string& area);
  // Keeps the number as shown (40 characters) and makes the status
  // window's title "Dialing " and the number (without a leading "+1 ").
  void SetDialingTitle(const std::string& number);

 private:
  enum class Phase { kIdle, kInitialising, kDialing, kProceeding, kEnded };

  bool SetTollList(const std::string& number, bool add);
  void OnResult(ModemResult result);
  void LineReply(bool accepted);
  void DialToneReached();
  // The modem's answer to the dial command was a failure: the call ends now.
  void DialRefused(ModemResult result);
  // Tells the user why the dial command failed.
  static void ShowRefusal(ModemResult result);
  void Disconnected();
  void LineGone();
  void HangUp();
  void StartCountdown() { countdown_ = 0; }
  void StopCountdown() { countdown_ = kCountdownStopped; }
  void ShowState(int control, const std::string& text);

  DialerWindow& window_;
  LineFinder findLine_;
  ModemPort port_;
  Phase phase_ = Phase::kIdle;
  int replyResult_ = -1;
  // The modem's failure answer to the dial command of the current call.
  std::optional<ModemResult> refusal_;
  bool wasDisconnected_ = false;
  bool noLine_ = false;
  bool popupShown_ = false;
  int countdown_ = kCountdownStopped;
  std::string shownNumber_;
  std::string title_;
  // The number of the call being set up.
  std::string dialling_;
  bool dialAsTyped_ = false;
};

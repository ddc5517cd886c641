/*
 * Places a voice call through a modem and turns typed numbers into the forms the Dial dialog shows
 * and dials. Dial opens the port, sends the initialisation string and then waits inside the status
 * window's loop, while modem replies, timer ticks and Talk arrive as callbacks and move phase_ on.
 * The callbacks leave the outcome in replyResult_ and refusal_ and close the window; Dial reads
 * both once the loop returns. PrepareNumber and SetTollList share MakeCanonical, whose
 * dialAsTyped_ flag Dial obeys later, so preparation has to come before the call.
 */
#include "comms/phone/PhoneDialer.h"

#include <wx/defs.h>

#include <vector>

#include "comms/phone/AddressTranslator.h"
#include "comms/phone/DialLocation.h"
#include "comms/phone/DialableText.h"
#include "comms/phone/DialerWindow.h"
#include "comms/phone/ModemLines.h"
#include "comms/phone/ModemSettings.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "resources/StringIds.h"

namespace {

constexpr int kStatusPane = 0;
constexpr const char* kDialingStatus = "Dialing...";
constexpr const char* kAccepted = "Initializing Modem...";
constexpr const char* kDialling = "Dialing Number...";
constexpr const char* kPickUp = "Please pick up the phone now.";
constexpr const char* kProceeding = "Call is in process...";
constexpr const char* kNoLineOpen = "Unable to open the phone/modem line.";
constexpr const char* kNoModem =
    "Address Book can't initialize your modem or phone line. Make sure that your modem is installed and your phone "
    "is attached properly.";
constexpr const char* kLineBusy = "The line is busy.";
constexpr const char* kNoAnswer = "No one answered the call.";
constexpr const char* kTitlePrefix = "Dialing ";
constexpr const char* kNorthAmericaPrefix = "+1 ";
constexpr size_t kLongestTollNumber = 80;

// The size is counted like a C buffer's, one more than the text it can hold: Cut("abcdef", 4)
// gives "abc". Zero is caught first because size - 1 would wrap round and keep the whole text.
std::string Cut(const std::string& text, size_t size) { return size == 0 ? std::string() : text.substr(0, size - 1); }

}  // namespace

// The default finder loads the modem settings each time it runs, so a change in them counts from
// the next search on.
CPhoneDialer::CPhoneDialer(DialerWindow& window)
    : window_(window), findLine_([] { return ModemLines::FindFirst(ModemSettings::Load()); }) {}

CPhoneDialer::~CPhoneDialer() { port_.Close(); }

void CPhoneDialer::SetLineFinder(LineFinder finder) { findLine_ = std::move(finder); }

// ---- A call -----------------------------------------------------------------------

int CPhoneDialer::Dial(const std::string& number) {
  if (!DialableText::HasDigit(number)) {
    theUtility.MessageBoxId(kMsgNothingToDial, wxOK | wxICON_EXCLAMATION, kMsgNothingToDial);
    return 0;
  }
  theUtility.SetStatusText(kStatusPane, kDialingStatus);
  // The line is searched for anew at each call; the empty string is the finder's only sign that
  // there is none.
  const std::string line = findLine_();
  noLine_ = line.empty();
  if (noLine_) {
    theUtility.SetStatusText(kStatusPane, "");
    window_.ShowNoLineNotice();
    return 0;
  }
  if (!port_.Open(line)) {
    HangUp();
    theUtility.MessageBoxText(kNoLineOpen, wxOK | wxICON_EXCLAMATION, kHelpNoContext);
    return 0;
  }
  std::string toDial = number;
  // A number prepared with a leading "=" skips the filter and goes to the modem with its
  // characters as given.
  if (!dialAsTyped_) FilterDialable(toDial, number, kFilterSize);
  SetDialingTitle(toDial);
  // The results of the previous call are cleared before anything is sent, since the callbacks
  // write them and the code after RunStatus trusts whatever it finds. The value -1 means that no
  // reply has come yet.
  replyResult_ = -1;
  refusal_.reset();
  phase_ = Phase::kInitialising;
  // Kept for LineReply, which sends the dial command only after the modem has accepted the
  // initialisation string.
  dialling_ = toDial;
  if (!port_.Send(ModemSettings::Load().initString)) {
    HangUp();
    theUtility.MessageBoxId(kMsgCallNotPlaced, wxOK | wxICON_EXCLAMATION, kMsgCallNotPlaced);
    return 0;
  }
  // Set before the loop starts, because callbacks inside it touch the window only while this flag
  // is true. It is cleared right after, so that the HangUp below does not close a window that is
  // already gone.
  popupShown_ = true;
  StartCountdown();
  const bool ok = window_.RunStatus(*this);
  popupShown_ = false;
  StopCountdown();
  // A refusal is looked at first: DialRefused closes the window with true, and replyResult_ is
  // already 1 by then, so the call would otherwise count as placed.
  if (refusal_) {
    ShowRefusal(*refusal_);
    return 0;
  }
  // False comes from the countdown. This must precede the test of replyResult_, which is 1 when
  // the modem accepted the initialisation but never answered the dial command.
  if (!ok) {
    HangUp();
    theUtility.MessageBoxId(kMsgModemNotReady, wxOK | wxICON_EXCLAMATION, kMsgModemNotReady);
    return 0;
  }
  if (replyResult_ == 1) return 1;
  theUtility.MessageBoxId(kMsgCallNotPlaced, wxOK | wxICON_EXCLAMATION, kMsgCallNotPlaced);
  return 0;
}

void CPhoneDialer::OnTick() {
  if (!IsCountdownRunning()) return;
  // StartCountdown sets 0, so ticks one to nine return here and the tenth goes on to close the
  // window.
  if (++countdown_ < kCountdownLimit) return;
  StopCountdown();
  if (popupShown_) window_.CloseStatus(false);
}

void CPhoneDialer::OnModemInput() {
  if (!port_.IsOpen()) return;
  std::vector<std::string> lines;
  const bool alive = port_.ReadLines(lines);
  for (const std::string& line : lines) {
    // Lines that are no result, such as an echoed command, have no value here and are passed over.
    if (const auto result = ModemReplyReader::ResultOf(line)) OnResult(*result);
    // A result may have hung up; the remaining lines belong to the ended call and must not reach
    // OnResult.
    if (!port_.IsOpen()) return;
  }
  if (!alive) LineGone();
}

void CPhoneDialer::Talk() {
  // After a hang-up the phase is idle, so a late Talk does nothing.
  if (phase_ == Phase::kIdle) return;
  if (popupShown_) window_.CloseStatus(true);
  HangUp();
}

// The same reply means different things by phase: OK accepts the initialisation string, then
// reports the number dialled, and is ignored once the call proceeds. Replies in the idle and ended
// phases are dropped.
void CPhoneDialer::OnResult(ModemResult result) {
  const bool ok = result == ModemResult::kOk;
  switch (phase_) {
    case Phase::kInitialising:
      LineReply(ok);
      break;
    case Phase::kDialing:
      if (ok)
        DialToneReached();
      else
        DialRefused(result);
      break;
    case Phase::kProceeding:
      if (!ok) Disconnected();
      break;
    default:
      break;
  }
}

// The modem took the initialisation string (the call is accepted) or did not.
void CPhoneDialer::LineReply(bool accepted) {
  // HangUp closes the window with true, so this 0 is what makes Dial report that the call was not
  // placed.
  replyResult_ = accepted ? 1 : 0;
  if (!accepted) {
    HangUp();
    return;
  }
  ShowState(kStateText, kAccepted);
  // The phase changes before the command is sent: if sending fails, LineGone must see a call that
  // was already accepted and take the disconnected path.
  phase_ = Phase::kDialing;
  if (!port_.Send(ModemPort::DialCommand(dialling_))) LineGone();
}

// The number is dialled: the dial tone, then the call proceeding.
void CPhoneDialer::DialToneReached() {
  // From here the user may take any time to pick up the phone; the call no longer runs out.
  StopCountdown();
  ShowState(kStateText, kDialling);
  ShowState(kHintText, kPickUp);
  ShowState(kStateText, kProceeding);
  phase_ = Phase::kProceeding;
  if (popupShown_) window_.OfferTalk();
}

// The modem answers the dial command at once with why no call came about;
// waiting on would only end in the countdown's message.
void CPhoneDialer::DialRefused(ModemResult result) {
  // Stored before HangUp closes the window, as Dial tells the user the reason only after its loop
  // has ended.
  refusal_ = result;
  Disconnected();
  HangUp();
}

void CPhoneDialer::ShowRefusal(ModemResult result) {
  switch (result) {
    case ModemResult::kBusy:
      theUtility.MessageBoxText(kLineBusy, wxOK | wxICON_EXCLAMATION, kHelpNoContext);
      break;
    case ModemResult::kNoAnswer:
    case ModemResult::kNoCarrier:
      theUtility.MessageBoxText(kNoAnswer, wxOK | wxICON_EXCLAMATION, kHelpNoContext);
      break;
    case ModemResult::kNoDialtone:
      theUtility.MessageBoxText(kNoModem, wxOK | wxICON_ERROR, kHelpNoContext);
      break;
    default:
      theUtility.MessageBoxId(kMsgCallNotPlaced, wxOK | wxICON_EXCLAMATION, kMsgCallNotPlaced);
      break;
  }
}

// Only records the disconnection and closes nothing. A proceeding call keeps its phase, so Talk
// still works and ends it.
void CPhoneDialer::Disconnected() {
  wasDisconnected_ = true;
  if (phase_ == Phase::kDialing) phase_ = Phase::kEnded;
}

// The device went away: the call is refused while it was being accepted,
// else disconnected; the device is closed.
void CPhoneDialer::LineGone() {
  if (phase_ == Phase::kInitialising) {
    LineReply(false);
    return;
  }
  // The window stays open here. If the dial command was still unanswered, the countdown goes on
  // and closes it.
  Disconnected();
  port_.Close();
}

// Also serves when the port never opened: the hang-up command is then left out, and the phase and
// status bar are still reset.
void CPhoneDialer::HangUp() {
  if (port_.IsOpen()) port_.Send(ModemPort::kHangUp);
  port_.Close();
  phase_ = Phase::kIdle;
  theUtility.SetStatusText(kStatusPane, "");
  if (popupShown_) window_.CloseStatus(true);
}

void CPhoneDialer::ShowState(int control, const std::string& text) {
  if (popupShown_) window_.SetStatusText(control, text);
}

// ---- Numbers -----------------------------------------------------------------------

void CPhoneDialer::PrepareNumber(const std::string& number, NumberPreparation& out) {
  if (number.empty()) {
    out = NumberPreparation{};
    out.longDistanceEnabled = false;
    return;
  }
  out.display = Cut(number, kPreparedSize);
  const DialLocation location = DialLocation::Load();
  std::string canonical = number;
  MakeCanonical(canonical, kPreparedSize, location.countryCode, location.areaCode);
  // Without a line only the display text has been filled in; the number to dial and the call types
  // stay as the caller passed them.
  noLine_ = findLine_().empty();
  if (noLine_) {
    theUtility.MessageBoxText(kNoModem, wxOK | wxICON_ERROR, kHelpNoContext);
    return;
  }
  if (dialAsTyped_) {
    out.longDistance = out.longDistanceEnabled = out.localEnabled = false;
    out.display = out.dial = canonical;
    return;
  }
  const AddressTranslation t = AddressTranslator::Translate(canonical, location);
  // A number on the toll list counts as long distance even when the translation calls it local.
  out.longDistance = t.canonical && (t.longDistance || t.inTollList);
  out.localEnabled = t.inTollList || t.notInTollList;
  if (!t.canonical) {
    out.longDistanceEnabled = false;
    out.localEnabled = true;
  }
  // Outside country code 1, a number without a toll list answer gets exactly one call type: long
  // distance if translated so, else local.
  if (!t.inTollList && !t.notInTollList && location.countryCode != "1") {
    out.longDistanceEnabled = out.longDistance;
    out.localEnabled = !out.longDistance;
  }
  out.display = Cut(t.displayable, kPreparedSize);
  out.dial = Cut(t.dialable, kPreparedSize);
}

bool CPhoneDialer::AddToTollList(const std::string& number) { return SetTollList(number, true); }

bool CPhoneDialer::RemoveFromTollList(const std::string& number) { return SetTollList(number, false); }

bool CPhoneDialer::SetTollList(const std::string& number, bool add) {
  if (number.empty()) return false;
  DialLocation location = DialLocation::Load();
  std::string canonical = number.substr(0, kLongestTollNumber);
  // The size is one more than the limit because Cut keeps size - 1 characters, here 80.
  MakeCanonical(canonical, kLongestTollNumber + 1, location.countryCode, location.areaCode);
  std::string prefix;
  if (!AddressTranslator::LocalPrefix(canonical, location, prefix)) return false;
  if (add)
    location.AddToTollList(prefix);
  else
    location.RemoveFromTollList(prefix);
  return location.Save();
}

bool CPhoneDialer::FilterDialable(std::string& out, const std::string& number, size_t size) {
  if (number.size() >= kFilterLeavesAlone) {
    out = Cut(number, size);
    return false;
  }
  const std::string kept = DialableText::Keep(number);
  // Ten kept characters such as 8005551234 become "+1 (800) 555-1234", 17 characters, which fit
  // the 20 asked for.
  if (kept.size() == 10 && size >= 20) {
    out = "+1 (" + kept.substr(0, 3) + ") " + kept.substr(3, 3) + "-" + kept.substr(6);
    return true;
  }
  out = Cut(kept, size);
  return false;
}

void CPhoneDialer::MakeCanonical(std::string& number, size_t size, const std::string& country,
                                 const std::string& area) {
  // Already canonical with a one-digit country code, as in "+1 (800) 555-1234".
  if (number.size() >= 3 && number[0] == '+' && number[2] == ' ') return;
  if (!number.empty() && number[0] == '=') {
    number.erase(0, 1);
    dialAsTyped_ = true;
    return;
  }
  dialAsTyped_ = false;
  const std::string digits = DialableText::Digits(number);
  // With country 1 and area 425, 5551234 becomes "+1 (425) 555-1234"; ten digits bring their own
  // area code, and any other count leaves the number unchanged.
  if (digits.size() != 7 && digits.size() != 10) return;
  const bool ownArea = digits.size() == 10;
  const std::string areaPart = ownArea ? digits.substr(0, 3) : area;
  const std::string local = ownArea ? digits.substr(3) : digits;
  number = Cut("+" + (country.empty() ? std::string("1") : country) + " (" + areaPart + ") " + local.substr(0, 3) +
                   "-" + local.substr(3),
               size);
}

void CPhoneDialer::SetDialingTitle(const std::string& number) {
  shownNumber_ = number.substr(0, kLongestShownNumber);
  const bool northAmerican = shownNumber_.rfind(kNorthAmericaPrefix, 0) == 0;
  // Three characters are dropped, the length of "+1 ", so the title reads "Dialing (800)
  // 555-1234".
  title_ = kTitlePrefix + (northAmerican ? shownNumber_.substr(3) : shownNumber_);
}

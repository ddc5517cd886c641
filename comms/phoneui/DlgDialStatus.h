#pragma once

#include <wx/dialog.h>
#include <wx/evtloopsrc.h>

#include <memory>

class CPhoneDialer;
class wxButton;
class wxStaticText;

// The small window shown while a call is set up: no caption, no border, a
// raised frame inside its edge, the call's state (1093), its title
// ("Dialing " and the number, 1094), a hint (1095), Cancel and, once the
// number is dialled, Talk. While it is up it watches the modem and hands
// what comes to the dialer.
class CDlgDialStatus : public wxDialog, private wxEventLoopSourceHandler {
 public:
  static constexpr int kIdTalk = 1096;
  static constexpr const char* kFirstState = "One moment please...";

  CDlgDialStatus(wxWindow* parent, CPhoneDialer& dialer);
  ~CDlgDialStatus() override;

  int ShowModal() override;
  void SetText(int control, const std::string& text);
  void OfferTalk();
  // Ends the window with OK or Cancel.
  void Close(bool ok);

 private:
  void OnPaint(wxPaintEvent& event);
  // wxEventLoopSourceHandler: the modem has sent something (or is gone).
  void OnReadWaiting() override { FollowModem(); }
  void OnWriteWaiting() override {}
  void OnExceptionWaiting() override { FollowModem(); }
  void FollowModem();
  void Watch();
  void Unwatch();

  CPhoneDialer& dialer_;
  std::unique_ptr<wxEventLoopSource> watch_;
  int watched_ = -1;
  wxButton* talk_ = nullptr;
};

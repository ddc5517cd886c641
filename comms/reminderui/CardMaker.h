#pragma once

#include "comms/reminderui/CardProgramLaunch.h"

class wxWindow;

// Makes a card for a card event: in the greeting-card program through the
// Card Program dialog, or, when the program is not installed (or not found
// when the user chose it), in the online card shop.
class CCardMaker {
 public:
  // True when the card was handed over (the program started or the shop
  // opened), with whether the user wants it marked sent; the dialogs' check
  // box starts as presetMark. False when cancelled or nothing could start.
  static bool Make(wxWindow* parent, const ReminderBook& book, const CardRequest& card, bool presetMark,
                   bool& markSent);
};

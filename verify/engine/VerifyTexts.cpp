/*
 * Turns the postal library's footnote letters and open statuses into result messages, with null
 * for a code that has no text.
 */
#include "verify/engine/VerifyTexts.h"

#include "verify/ams/Ams.h"

const char* VerifyTexts::Footnote(char letter) {
  switch (letter) {
    case 'C': return "Invalid City/State/ZIP";
    case 'D': return "No ZIP+4 code Assigned";
    case 'F': return "Address Not Found";
    case 'H': return "Missing Secondary Number";
    case 'I': return "Insufficient/Incorrect Data";
    case 'J': return "PO BOX Dual Address";
    case 'K': return "Non-PO BOX Dual Address";
    case 'S': return "Incorrect Secondary Number";
    case 'V': return "Unverifiable City/State";
    case 'W': return "Invalid Delivery Address";
    // TakeAnswer assigns the result to a std::string unchecked, so every letter in
    // kFootnoteLetters needs a case here.
    default: return nullptr;
  }
}

const char* VerifyTexts::OpenFailure(int status) {
  switch (status) {
    case kAmsNotResident: return kOpenNotResident;
    case kAmsNotReady: return kOpenNotReady;
    case kAmsExpired: return kOpenExpired;
    default: return nullptr;
  }
}

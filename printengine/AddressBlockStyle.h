#pragma once

#include <string>

#include "printengine/PrintEngine.h"

// How envelopes and labels draw an address through its template: the
// primary or secondary address as the record chooses for today, empty lines
// closed up, the POSTNET bar code when the job asks for it.
RecordBlockStyle AddressBlockStyle(const PrintFont& font, const PrintFont& altFont, const std::string& templateName,
                                   const PrintJobSettings& job);

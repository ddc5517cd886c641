/*
 * Moves the modem's device and preparation command between the profile and memory, and defines
 * what counts as one command.
 */
#include "comms/phone/ModemSettings.h"

#include <algorithm>
#include <strings.h>

#include "platform/Profile.h"

ModemSettings ModemSettings::Load() {
  const Profile& profile = Profile::Get();
  ModemSettings settings;
  settings.device = profile.GetString(kSection, kDeviceKey, "");
  settings.initString = profile.GetString(kSection, kInitKey, kDefaultInit);
  if (!IsCommand(settings.initString)) settings.initString = kDefaultInit;
  return settings;
}

bool ModemSettings::Save() const {
  Profile& profile = Profile::Get();
  Profile::Batch batch(profile);
  bool saved = profile.WriteString(kSection, kDeviceKey, device);
  // The write stands before "&& saved", so it is made even when the first one failed.
  saved = profile.WriteString(kSection, kInitKey, initString) && saved;
  return batch.Commit() && saved;
}

bool ModemSettings::IsCommand(const std::string& text) {
  // A bare "AT" passes with its two characters; a carriage return anywhere fails, as it lies below
  // the blank.
  return text.size() >= 2 && text.size() <= kLongestCommand && strncasecmp(text.c_str(), "AT", 2) == 0 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

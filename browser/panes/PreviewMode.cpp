/*
 * Keeps the one preview mode in memory and moves it to and from the profile; Set loads first, so
 * that a later load cannot overwrite the mode just set.
 */
#include "browser/panes/PreviewMode.h"

#include <string>

#include "platform/Profile.h"

namespace PreviewMode {
namespace {

const char kSection[] = "Program";
const char kValue[] = "Preview";

int mode = kFirst;
bool loaded = false;

bool IsMode(int value) { return value >= kFirst && value <= kLast; }

}  // namespace

void Load() {
  if (loaded) return;
  loaded = true;
  const std::string text = Profile::Get().GetString(kSection, kValue, std::to_string(kFirst));
  int stored = kFirst;
  try {
    // Throws for text without a leading number or with one too large for an int.
    stored = std::stoi(text);
  } catch (const std::exception&) {
    stored = kFirst;
  }
  mode = IsMode(stored) ? stored : kFirst;
}

void Save() { Profile::Get().WriteString(kSection, kValue, std::to_string(Get())); }

void Set(int value) {
  Load();
  if (IsMode(value)) mode = value;
}

int Get() {
  Load();
  return mode;
}

void ResetForTest() {
  loaded = false;
  mode = kFirst;
}

}  // namespace PreviewMode

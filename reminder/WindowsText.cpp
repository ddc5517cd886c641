/*
 * Converts whole strings between the two encodings through GLib, both directions sharing one
 * helper.
 */
#include "reminder/WindowsText.h"

#include <glib.h>

namespace {

constexpr const char* kUtf8 = "UTF-8";
constexpr const char* kWindows1252 = "WINDOWS-1252";

std::string Convert(const std::string& text, const char* to, const char* from) {
  gsize written = 0;
  gchar* converted = g_convert_with_fallback(text.data(), static_cast<gssize>(text.size()), to, from, "?", nullptr,
                                             &written, nullptr);
  // Bytes that are invalid in the source encoding make the conversion fail, and the result is then
  // empty, not a partial text.
  if (!converted) return {};
  std::string result(converted, written);
  g_free(converted);
  return result;
}

}  // namespace

std::string WindowsText::FromUtf8(const std::string& utf8) { return Convert(utf8, kWindows1252, kUtf8); }

std::string WindowsText::ToUtf8(const std::string& windows1252) { return Convert(windows1252, kUtf8, kWindows1252); }

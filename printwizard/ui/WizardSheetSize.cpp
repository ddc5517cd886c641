#include "printwizard/ui/WizardSheetSize.h"

#include <gtk/gtk.h>

#include <filesystem>
#include <system_error>

#include "platform/Profile.h"

namespace {

// No page is larger than this in either direction; a larger kept value is
// not a measurement.
constexpr int kLargestSide = 10000;

// This build of the program: the pages are laid out by its code. The
// running program's file stays the same while it runs, even when a new
// build replaces it on the disk.
const std::string& ProgramBuild() {
  static const std::string build = [] {
    const std::filesystem::path self("/proc/self/exe");
    std::error_code sizeError;
    std::error_code timeError;
    const auto size = std::filesystem::file_size(self, sizeError);
    const auto written = std::filesystem::last_write_time(self, timeError);
    if (sizeError || timeError) return std::string("unknown build");
    return std::to_string(size) + "@" + std::to_string(written.time_since_epoch().count());
  }();
  return build;
}

std::string TakeText(gchar* text) {
  std::string taken = text ? text : "";
  g_free(text);
  return taken;
}

}  // namespace

namespace WizardSheetSize {

std::string LayoutKey() {
  gchar* theme = nullptr;
  gchar* font = nullptr;
  gint dpi = 0;
  if (GtkSettings* settings = gtk_settings_get_default())
    g_object_get(settings, "gtk-theme-name", &theme, "gtk-font-name", &font, "gtk-xft-dpi", &dpi, nullptr);
  return ProgramBuild() + "|" + TakeText(theme) + "|" + TakeText(font) + "|" + std::to_string(dpi);
}

std::optional<wxSize> Kept(const std::string& layoutKey) {
  const Profile& profile = Profile::Get();
  if (profile.GetString(kSection, kLayoutEntry, "") != layoutKey) return std::nullopt;
  const wxSize size(profile.GetInt(kSection, kWidthEntry, 0), profile.GetInt(kSection, kHeightEntry, 0));
  const auto plausible = [](int side) { return side > 0 && side <= kLargestSide; };
  if (!plausible(size.x) || !plausible(size.y)) return std::nullopt;
  return size;
}

void Keep(const std::string& layoutKey, const wxSize& size) {
  Profile& profile = Profile::Get();
  Profile::Batch batch(profile);
  profile.WriteString(kSection, kLayoutEntry, layoutKey);
  profile.WriteInt(kSection, kWidthEntry, size.x);
  profile.WriteInt(kSection, kHeightEntry, size.y);
  // A measurement that cannot be saved is taken again next time.
  static_cast<void>(batch.Commit());
}

}  // namespace WizardSheetSize

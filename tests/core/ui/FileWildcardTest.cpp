// Open-file dialog wildcards match names in either letter case, as GTK's own
// file filter applies them.

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "core/ui/FileWildcard.h"

namespace {

struct WildcardCase {
  const char* wildcard;
  const char* caseBlind;
};

TEST(CaseBlindWildcard, TurnsEveryLetterOfEveryPatternIntoItsTwoCases) {
  // Only the patterns change, not the descriptions between the bars: "*.ab2" becomes
  // "*.[aA][bB]2", while digits, dots, "*" and "?" stay as they are.
  const WildcardCase cases[] = {
      {"Kelvor (*.ab2) | *.ab2", "Kelvor (*.ab2) | *.[aA][bB]2"},
      {"Text (*.txt;*.csv)|*.txt;*.csv|All files|*", "Text (*.txt;*.csv)|*.[tT][xX][tT];*.[cC][sS][vV]|All files|*"},
      {"Books|*.AB2|", "Books|*.[aA][bB]2|"},
      {"Names|card?.dat", "Names|[cC][aA][rR][dD]?.[dD][aA][tT]"},
      {"", ""},
  };
  for (const WildcardCase& entry : cases)
    EXPECT_EQ(CaseBlindWildcard(wxString::FromUTF8(entry.wildcard)), wxString::FromUTF8(entry.caseBlind))
        << entry.wildcard;
}

bool GtkFilterShows(const wxString& pattern, const char* name) {
  GtkFileFilter* filter = gtk_file_filter_new();
  // A new filter starts with a floating reference; sinking it makes it this function's own, so the
  // unref below frees the filter.
  g_object_ref_sink(filter);
  gtk_file_filter_add_pattern(filter, pattern.utf8_str());
  GtkFileFilterInfo info{};
  // Tells GTK which fields of the info are filled in; the pattern is matched against the display
  // name.
  info.contains = GTK_FILE_FILTER_DISPLAY_NAME;
  info.display_name = name;
  const bool shown = gtk_file_filter_filter(filter, &info);
  g_object_unref(filter);
  return shown;
}

TEST(CaseBlindWildcard, TheToolkitsFilterShowsABookInAnyCaseAndNothingElse) {
  // The filter takes a bare pattern, so the description and its bar are cut off.
  const wxString pattern = CaseBlindWildcard("Books|*.ab2").AfterFirst('|');
  for (const char* name : {"KELVOR.AB2", "kelvor.ab2", "Friends.Ab2"}) EXPECT_TRUE(GtkFilterShows(pattern, name)) << name;
  for (const char* name : {"KELVOR.AB3", "notes.txt", "ab2"}) EXPECT_FALSE(GtkFilterShows(pattern, name)) << name;
  EXPECT_FALSE(GtkFilterShows("*.ab2", "KELVOR.AB2"));  // what the toolkit does on its own
}

}  // namespace

// The room the print wizard's pages take, kept in the settings between runs
// of the program: a kept size counts only under the layout it was measured
// in, and a sheet never cuts a page however wrong the kept size is.

#include <gtest/gtest.h>

#include <gtk/gtk.h>
#include <wx/simplebook.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "platform/Profile.h"
#include "printwizard/PrintWizardKind.h"
#include "printwizard/ui/PrWizPage.h"
#include "printwizard/ui/PrWizPg1.h"
#include "printwizard/ui/PrWizSht.h"
#include "printwizard/ui/WizardSheetSize.h"
#include "tests/printwizard/PrintWizardFixture.h"

// How a failed comparison shows a size.
static void PrintTo(const wxSize& size, std::ostream* out) { *out << size.x << "x" << size.y; }

namespace {

// The room every page of every printout needs, each page built as the user
// gets it (with the rows of its address lists); the sheet's own room is
// left as it was made.
wxSize RoomOfEveryPage(CPrWizSht& sheet) {
  const wxSize made = sheet.Book()->GetMinSize();
  wxSize room = sheet.KindPage().GetBestSize();
  for (const PrintWizardKindInfo& info : AllKinds()) {
    sheet.BuildChain(info.kind);
    for (size_t i = 1; i < sheet.Pages().size(); ++i) room.IncTo(sheet.Pages()[i]->GetBestSize());
  }
  sheet.Book()->SetMinSize(made);
  return room;
}

// The room a sheet made now gives its pages, and the room they need.
struct Rooms {
  wxSize given;
  wxSize needed;
};
Rooms MakeSheet() {
  CPrWizSht sheet(nullptr, nullptr, false);
  const wxSize given = sheet.Book()->GetMinSize();
  return {given, RoomOfEveryPage(sheet)};
}

std::string Text(const wxSize& size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

// A setting of the toolkit changed for the life of the object.
class ToolkitSetting {
 public:
  ToolkitSetting(const char* name, const GValue& value) : name_(name) {
    GtkSettings* settings = gtk_settings_get_default();
    g_value_init(&before_, G_VALUE_TYPE(&value));
    g_object_get_property(G_OBJECT(settings), name_, &before_);
    g_object_set_property(G_OBJECT(settings), name_, &value);
  }
  ~ToolkitSetting() {
    g_object_set_property(G_OBJECT(gtk_settings_get_default()), name_, &before_);
    g_value_unset(&before_);
  }
  ToolkitSetting(const ToolkitSetting&) = delete;
  ToolkitSetting& operator=(const ToolkitSetting&) = delete;

 private:
  const char* name_;
  GValue before_ = G_VALUE_INIT;
};

// A theme of the test's own, in the user's theme folder for the life of the
// object: the stock theme with roomier buttons.
class OwnTheme {
 public:
  explicit OwnTheme(const char* name) : folder_(std::filesystem::path(g_get_user_data_dir()) / "themes") {
    made_ = !std::filesystem::exists(folder_);
    const std::filesystem::path css = folder_ / name / "gtk-3.0";
    std::filesystem::create_directories(css);
    std::ofstream(css / "gtk.css") << "@import url(\"resource:///org/gtk/libgtk/theme/Adwaita/gtk-contained.css\");\n"
                                      "button { padding: 14px 40px; }\n";
  }
  ~OwnTheme() {
    if (made_) std::filesystem::remove_all(folder_);
  }
  OwnTheme(const OwnTheme&) = delete;
  OwnTheme& operator=(const OwnTheme&) = delete;

 private:
  std::filesystem::path folder_;
  bool made_ = false;
};

struct LayoutChange {
  const char* setting;
  const char* text;  // for a text setting
  int number;        // for a number setting
  bool ownTheme;     // text names a theme of the test's own
};

void PrintTo(const LayoutChange& change, std::ostream* out) { *out << change.setting; }

std::string Name(const testing::TestParamInfo<LayoutChange>& info) {
  std::string name;
  for (const char c : std::string(info.param.setting)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

class WizardSheetSizeLayout : public PrintWizardFixture, public testing::WithParamInterface<LayoutChange> {};

// A sheet made after the theme, the font or the screen's resolution changed
// gives its pages the room they need under the new layout, not the size
// kept under the old one; the first sheet under a layout measures it, the
// next takes the kept size, and both fit the pages exactly.
TEST_P(WizardSheetSizeLayout, TheKeptSizeIsTheRoomThePagesNeedUnderTheLayoutNow) {
  const Rooms before = MakeSheet();
  EXPECT_EQ(before.given, before.needed);
  std::optional<OwnTheme> theme;
  if (GetParam().ownTheme) theme.emplace(GetParam().text);
  GValue value = G_VALUE_INIT;
  if (GetParam().text) {
    g_value_init(&value, G_TYPE_STRING);
    g_value_set_string(&value, GetParam().text);
  } else {
    g_value_init(&value, G_TYPE_INT);
    g_value_set_int(&value, GetParam().number);
  }
  const ToolkitSetting changed(GetParam().setting, value);
  g_value_unset(&value);
  const Rooms first = MakeSheet();
  // The change moves the pages, or the row would prove nothing.
  EXPECT_NE(first.needed, before.needed);
  EXPECT_EQ(first.given, first.needed) << "kept from before the change: " << Text(before.given);
  const Rooms kept = MakeSheet();
  EXPECT_EQ(kept.given, kept.needed);
}

INSTANTIATE_TEST_SUITE_P(Changes, WizardSheetSizeLayout,
                         testing::Values(LayoutChange{"gtk-font-name", "Sans 15", 0, false},
                                         LayoutChange{"gtk-theme-name", "RoomyButtons", 0, true},
                                         LayoutChange{"gtk-xft-dpi", nullptr, 144 * 1024, false}),
                         Name);

// What the settings hold under the layout of now, as an older measurement
// or a hand-edited file may leave it.
struct KeptSize {
  const char* what;
  int width;  // 0: the kind page's own width
  int height;
  bool remeasured;  // whether the sheet cannot take it even at first
};

void PrintTo(const KeptSize& kept, std::ostream* out) { *out << kept.what; }

class WizardSheetSizeKept : public PrintWizardFixture, public testing::WithParamInterface<KeptSize> {};

// However wrong the kept size, no page of any printout gets less room than
// it needs: a size the kind page outgrows is measured again, one a page of
// a chain outgrows is grown when that chain is built; the larger size is
// kept.
TEST_P(WizardSheetSizeKept, NoPageIsCutByAWrongKeptSize) {
  const Rooms measured = MakeSheet();
  wxSize kindPage;
  {
    CPrWizSht sheet(nullptr, nullptr, false);
    kindPage = sheet.KindPage().GetBestSize();
  }
  ASSERT_TRUE(measured.needed.x > kindPage.x || measured.needed.y > kindPage.y) << "no page outgrows the kind page";
  const wxSize wrong(GetParam().width ? GetParam().width : kindPage.x, GetParam().height ? GetParam().height : kindPage.y);
  WizardSheetSize::Keep(WizardSheetSize::LayoutKey(), wrong);

  CPrWizSht sheet(nullptr, nullptr, false);
  EXPECT_EQ(sheet.Book()->GetMinSize(), GetParam().remeasured ? measured.needed : wrong);
  for (const PrintWizardKindInfo& info : AllKinds()) {
    sheet.BuildChain(info.kind);
    for (size_t i = 1; i < sheet.Pages().size(); ++i) {
      const wxSize needed = sheet.Pages()[i]->GetBestSize();
      const wxSize given = sheet.Book()->GetMinSize();
      EXPECT_TRUE(given.x >= needed.x && given.y >= needed.y)
          << info.name << " page " << sheet.Pages()[i]->GetId() << " needs " << Text(needed) << ", has " << Text(given);
    }
  }
  EXPECT_EQ(WizardSheetSize::Kept(WizardSheetSize::LayoutKey()), measured.needed);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WizardSheetSizeKept,
                         testing::Values(KeptSize{"smaller than the kind page", 10, 10, true},
                                         KeptSize{"the kind page's alone", 0, 0, false},
                                         KeptSize{"no size", -5, 300, true},
                                         KeptSize{"larger than any screen", 20000, 20000, true}),
                         [](const testing::TestParamInfo<KeptSize>& info) { return std::to_string(info.index); });

class WizardSheetSizeSettings : public PrintWizardFixture {};

// A size kept under another layout (another build of the program, theme,
// font or resolution) is not taken; a kept size outlives the run.
TEST_F(WizardSheetSizeSettings, ASizeKeptUnderAnotherLayoutDoesNotCount) {
  WizardSheetSize::Keep(WizardSheetSize::LayoutKey() + "x", wxSize(500, 400));
  EXPECT_FALSE(WizardSheetSize::Kept(WizardSheetSize::LayoutKey()));
  WizardSheetSize::Keep(WizardSheetSize::LayoutKey(), wxSize(500, 400));
  EXPECT_EQ(WizardSheetSize::Kept(WizardSheetSize::LayoutKey()), wxSize(500, 400));
  Profile::Reset();
  EXPECT_EQ(WizardSheetSize::Kept(WizardSheetSize::LayoutKey()), wxSize(500, 400)) << "not saved";
}

}  // namespace

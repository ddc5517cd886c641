/*
 * Tests the helpers that need no window: rectangle arithmetic, text padding, file lookup, profile
 * texts and the splitting of metafile resources. The arithmetic runs over tables of inputs and
 * expected results. Tests that touch files or the profile make a temporary home first and keep it
 * until they end, so their paths stay valid. The metafile cases build their bytes with one helper
 * and take them apart with another, which also checks the outcome.
 */
#include <gtest/gtest.h>
#include <wx/gdicmn.h>

#include <cstring>
#include <fstream>
#include <string>

#include "core/services/ABFileFind.h"
#include "core/services/MetafileResource.h"
#include "core/services/SysUtil.h"
#include "core/ui/draw/WinUtil.h"
#include "tests/support/TempHome.h"

namespace {

// Binary mode writes the bytes unchanged. The temporary stream closes at the end of the statement,
// so the file is complete when the function returns.
void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// An axis that is not chosen keeps the rectangle's own coordinate, as the 7 and the 3 show, and
// the size stays the same in each case.
TEST(CenterRectIn, CentresAlongTheChosenAxes) {
  struct Case {
    wxRect rect;
    bool horizontally, vertically;
    wxPoint expected;
  } cases[] = {
      {{0, 0, 10, 10}, true, true, {45, 20}},
      {{3, 7, 10, 10}, true, false, {45, 7}},
      {{3, 7, 10, 10}, false, true, {3, 20}},
      {{0, 0, 11, 11}, true, true, {45, 20}},  // halves rounded toward zero: 50 - 5, 25 - 5
  };
  for (const Case& c : cases) {
    wxRect rect = c.rect;
    CenterRectIn(rect, 0, 0, 100, 50, c.horizontally, c.vertically);
    EXPECT_EQ(rect.GetTopLeft(), c.expected);
    EXPECT_EQ(rect.GetSize(), c.rect.GetSize());
  }
}

// Proportions are kept in inches, not in dots. In the last row the box is 600 / 600 = 1 inch wide
// and 600 / 300 = 2 inches high, so a square picture becomes 1 by 1 inch, or 600 by 300 dots. The
// 300 rows left over are split evenly, which puts the top at 150.
TEST(FitPictureRect, KeepsTheProportionsInInchesAndCentres) {
  struct Case {
    int ppiX, ppiY;
    wxRect target;
    int w, h;
    wxRect expected;
  } cases[] = {
      {96, 96, {0, 0, 200, 100}, 100, 100, {50, 0, 100, 100}},   // square picture in a wide box
      {96, 96, {10, 10, 100, 100}, 200, 100, {10, 35, 100, 50}},  // wide picture in a square box
      {96, 96, {0, 0, 100, 50}, 0, 0, {25, 0, 50, 50}},           // a 0 by 0 picture counts as 1 by 1
      {600, 300, {0, 0, 600, 300}, 50, 50, {0, 0, 600, 300}},     // one inch square on a 2:1 device
      {600, 300, {0, 0, 600, 600}, 50, 50, {0, 150, 600, 300}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitPictureRect(c.ppiX, c.ppiY, c.target, c.w, c.h, true), c.expected) << c.w << "x" << c.h;
  // With the last argument false the picture's size plays no part and the target comes back
  // unchanged.
  EXPECT_EQ(FitPictureRect(96, 96, wxRect(1, 2, 30, 40), 5, 5, false), wxRect(1, 2, 30, 40));
}

TEST(FillAfterTerminator, PadsShortTextsOnly) {
  char text[32] = "Smith";
  // The 20 counts characters without the terminator, which is expected at index 20, so the buffer
  // needs room for at least 21.
  FillAfterTerminator(text, 20, ' ');
  EXPECT_EQ(std::string(text), "Smith               ");
  EXPECT_EQ(text[20], '\0');

  // 25 letters, more than the 20 asked for: a longer text is neither padded nor cut.
  char longText[32] = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  FillAfterTerminator(longText, 20, ' ');
  EXPECT_EQ(std::string(longText), "ABCDEFGHIJKLMNOPQRSTUVWXY");
}

TEST(EnsureTrailingChar, AppendsOnlyWhenAsked) {
  // The result tells whether the text ends in the character after the call. An empty text stays
  // empty and gives false even when appending is asked for.
  struct Case {
    const char* text;
    bool append;
    bool result;
    const char* after;
  } cases[] = {
      {"", true, false, ""},
      {"/tmp/", false, true, "/tmp/"},
      {"/tmp", false, false, "/tmp"},
      {"/tmp", true, true, "/tmp/"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(EnsureTrailingChar(text, '/', c.append), c.result) << c.text;
    EXPECT_EQ(text, c.after);
  }
}

TEST(FileExistsQuiet, TellsFilesFromFoldersAndMissingPaths) {
  TempHome home;
  const std::string file = home.Path("here.txt");
  WriteFile(file, "x");
  // The last argument decides about folders: true accepts files only, false accepts a folder as
  // well. An empty path fails either way.
  EXPECT_FALSE(FileExistsQuiet("", 0, true));
  EXPECT_FALSE(FileExistsQuiet("", 0, false));
  EXPECT_TRUE(FileExistsQuiet(file, 0, true));
  EXPECT_TRUE(FileExistsQuiet(file, 4, false));
  EXPECT_FALSE(FileExistsQuiet(home.Root(), 0, true));  // a folder is no file
  EXPECT_TRUE(FileExistsQuiet(home.Root(), 0, false));
  EXPECT_FALSE(FileExistsQuiet(home.Path("gone.txt"), 0, true));
  EXPECT_FALSE(FileExistsQuiet(home.Path("gone.txt"), 0, false));
}

TEST(CABFileFind, FindsTheFirstMatchingNameAndTellsFolders) {
  TempHome home;
  // Case is ignored in matching, as "C.*" finding c.txt shows, so this file fits "*.bmp" too. It
  // is written first, yet a.bmp is expected: the order of names counts, not that of creation.
  WriteFile(home.Path("b.BMP"), "");
  WriteFile(home.Path("a.bmp"), "");
  WriteFile(home.Path("c.txt"), "");
  EXPECT_EQ(CABFileFind(home.Root(), "*.bmp").GetFound(), home.Path("a.bmp"));
  std::string folder = home.Root();
  folder.pop_back();  // the folder may come without its trailing '/'
  EXPECT_EQ(CABFileFind(folder, "C.*").GetFound(), home.Path("c.txt"));
  // No match and a missing folder look the same to the caller: an empty name.
  EXPECT_EQ(CABFileFind(home.Root(), "*.wmf").GetFound(), "");
  EXPECT_EQ(CABFileFind(home.Path("nowhere"), "*").GetFound(), "");

  EXPECT_EQ(CABFileFind::GetAttributes(home.Root()) & 16, 16);
  EXPECT_EQ(CABFileFind::GetAttributes("/") & 16, 16);
  EXPECT_EQ(CABFileFind::GetAttributes(home.Path("a.bmp")) & 16, 0);
  // -1 has all its bits set, so -1 & 16 gives 16 as well. A caller must rule out -1 before testing
  // the folder bit.
  EXPECT_EQ(CABFileFind::GetAttributes(home.Path("gone")), -1);
}

TEST(ProfileText, ReadsWritesAndCutsToTheBuffer) {
  TempHome home;
  // Room for three characters and the terminator: "123456" comes back as "123", and the call still
  // returns true. A missing entry returns false and empties the buffer.
  char buffer[4];
  EXPECT_FALSE(GetProfileText("Program", "Preview", buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "");
  ASSERT_TRUE(WriteProfileText("Program", "Preview", "123456"));
  EXPECT_TRUE(GetProfileText("Program", "Preview", buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "123");
}

// A placeable header with the given bounding box, followed by the body.
std::string Placeable(int16_t left, int16_t top, int16_t right, int16_t bottom, const std::string& body) {
  PlaceableMetafileHeader header{kPlaceableKey, 0, left, top, right, bottom, 1440, 0, 0};
  std::string bytes(sizeof header, '\0');
  // The header is copied just as it lies in memory, so the body starts exactly sizeof header bytes
  // in.
  std::memcpy(bytes.data(), &header, sizeof header);
  return bytes + body;
}

MetafileData Split(const std::string& bytes, bool expectOk = true) {
  MetafileData data;
  // An EXPECT, so the data is returned even when the outcome is wrong, and the caller's own checks
  // still run.
  EXPECT_EQ(SplitMetafileResource(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), data), expectOk);
  return data;
}

TEST(SplitMetafileResource, ReadsThePlaceableHeader) {
  // The right edge lies left of the left one: the width is the distance |-90 - 10| = 100, whatever
  // the sign, and the height 70 - 20 = 50. Only the three body bytes remain as the metafile.
  const MetafileData placed = Split(Placeable(10, 20, -90, 70, "\x01\x02\x03"));
  EXPECT_EQ(placed.width, 100);
  EXPECT_EQ(placed.height, 50);
  EXPECT_EQ(placed.metafile, (std::vector<uint8_t>{1, 2, 3}));

  const MetafileData flat = Split(Placeable(5, 5, 5, 5, "\x04"));
  EXPECT_EQ(flat.width, 1);  // an empty box still has a size
  EXPECT_EQ(flat.height, 1);

  // The length is given because the bytes contain zeros, at the first of which a plain literal
  // would end. Without the key at the front, all four bytes count as the metafile and the size
  // falls back to 1 by 1.
  const MetafileData plain = Split(std::string("\x01\x00\x09\x00", 4));
  EXPECT_EQ(plain.width, 1);
  EXPECT_EQ(plain.height, 1);
  EXPECT_EQ(plain.metafile.size(), 4u);

  Split(Placeable(0, 0, 10, 10, "").substr(0, 10), false);  // the key, but not the whole header
}

}  // namespace

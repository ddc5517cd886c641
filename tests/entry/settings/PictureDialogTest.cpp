/*
 * Checks that pictures are recognised, measured and drawn, from the built-in metafile through the
 * preview panel up to the real GTK file dialog. The preview tests write sample files to a
 * temporary home, name one through the fixture's selection string and then either ask for a
 * preview directly or report a selection change and pump events until the delay has run out.
 * Drawing is checked by rendering to an off-screen image and sampling pixels. The dialog tests
 * queue a callback before the blocking browse call; it runs inside the modal loop, waits for the
 * chooser to settle and closes the dialog.
 */
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/settings.h>

#include <cstring>
#include <string>
#include <vector>

#include "entry/settings/PictureOpenDialog.h"
#include "entry/settings/PicturePreview.h"
#include "platform/ProgramFolders.h"
#include "printengine/picture/LoadMetafileResource.h"
#include "printengine/picture/MetaFileInfo.h"
#include "tests/printengine/picture/MetafileBuilder.h"
#include "tests/support/EventPump.h"
#include "tests/support/TempHome.h"
#include "tests/support/WindowProbe.h"

namespace {

// Reads the whole file in binary mode into a buffer sized from the file's length, so the damage
// offsets used later count from the first byte on disk.
std::vector<uint8_t> ReadAll(const std::string& path) {
  std::vector<uint8_t> bytes;
  wxFFile file(wxString::FromUTF8(path), "rb");
  bytes.resize(static_cast<size_t>(file.Length()));
  file.Read(bytes.data(), bytes.size());
  return bytes;
}

// Replaces the contents of an existing file. The file closes when the function returns, so a
// caller can have it previewed straight away.
void WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
  wxFFile file(wxString::FromUTF8(path), "wb");
  file.Write(bytes.data(), bytes.size());
}

// The parts are joined without adding a separator, so ResourceDir() has to end in one.
std::string DefaultMetafilePath() { return ProgramFolders::ResourceDir() + "metafiles/756.wmf"; }

// An enhanced metafile: its header record (bounds and frame 0,0-5000,2500)
// and the end record.
std::vector<uint8_t> EnhancedMetafile() {
  // Value initialisation zeroes the other fields, so bounds and frame both start at 0,0 and give
  // the 5000 by 2500 size that the preview test expects for wide.emf.
  EnhancedMetafileHeader header{};
  header.type = 1;
  header.bounds[2] = 5000;
  header.bounds[3] = 2500;
  header.recordSize = sizeof header;
  header.frame[2] = 5000;
  header.frame[3] = 2500;
  header.signature = kEnhancedMetafileSignature;
  header.version = 0x10000;
  // The total must match the bytes really produced: the header record plus an end record of 20
  // bytes, which makes two records. The damage test relies on this file being consistent before
  // one byte is changed.
  header.fileSize = sizeof header + 20;
  header.records = 2;
  std::vector<uint8_t> bytes(header.fileSize, 0);
  std::memcpy(bytes.data(), &header, sizeof header);
  // Type and size are 32-bit little-endian fields. Both values fit in the low byte, and the
  // zero-filled buffer supplies the rest of the record.
  bytes[sizeof header] = 14;  // EMR_EOF
  bytes[sizeof header + 4] = 20;
  return bytes;
}

// Loads the picture through resource number -1 and draws it into 200 by 140 pixels, the same 10:7
// shape as its 1000 by 700 size.
TEST(DefaultPicture, TheDefaultMetafileLoadsAndDraws) {
  CMetaFileInfo picture;
  ASSERT_TRUE(LoadMetafileResource(-1, picture));
  EXPECT_EQ(picture.GetWidth(), 1000);
  EXPECT_EQ(picture.GetHeight(), 700);
  const wxColour background(0x40, 0x80, 0x40);
  const Rendered drawn(wxSize(200, 140), [&](wxDC& dc) { EXPECT_TRUE(picture.Draw(dc, wxRect(0, 0, 200, 140), true)); },
                       background);
  // Fewer than 14000 of the 28000 pixels may keep the background colour. The odd green makes a
  // match with the picture's own colours unlikely.
  EXPECT_LT(drawn.Count(wxRect(0, 0, 200, 140), background), 200 * 140 / 2);  // the card covers the most of it
}

// Builds a visible frame holding a preview, plus one sample file for each outcome the tests need.
// Tests change selection_ and then call the preview, which fetches the path through its callback.
class PicturePreviewTest : public testing::Test {
 protected:
  void SetUp() override {
    // wxImage takes ownership of the handler, so it is not deleted here.
    wxImage::AddHandler(new wxBMPHandler);
    frame_ = new wxFrame(nullptr, wxID_ANY, "test");
    // The callback reads selection_ at the time it is called, so a test must assign the new path
    // before it triggers a preview.
    preview_ = new CPicturePreview(frame_, [this] { return wxString::FromUTF8(selection_); });
    frame_->Show();
    wxImage image(40, 20);
    image.SetRGB(wxRect(0, 0, 40, 20), 200, 0, 0);
    // The upper-case extension is deliberate: the file must still be recognised as a bitmap by its
    // name.
    image.SaveFile(wxString::FromUTF8(home_.Path("red.BMP")), wxBITMAP_TYPE_BMP);
    WriteAll(home_.Path("card.wmf"), ReadAll(DefaultMetafilePath()));
    WriteAll(home_.Path("wide.emf"), EnhancedMetafile());
    // Starts with the bitmap signature but ends after four bytes, so the name and first bytes
    // promise a bitmap that cannot be loaded.
    WriteAll(home_.Path("broken.bmp"), {'B', 'M', 1, 2});
  }
  // The preview is a child of the frame and is destroyed along with it.
  void TearDown() override { frame_->Destroy(); }

  TempHome home_;
  wxFrame* frame_ = nullptr;
  CPicturePreview* preview_ = nullptr;
  std::string selection_;
};

// A picture that cannot be read leaves the preview empty.
TEST_F(PicturePreviewTest, DamagedPicturesAreNotShown) {
  const std::vector<uint8_t> wmf = ReadAll(DefaultMetafilePath());
  const std::vector<uint8_t> emf = EnhancedMetafile();
  // Offsets count from the start of the file. In the WMF a 22-byte placeable header comes first,
  // so 22 is the type word and 24 the header's length in words; a cut at 30 leaves 8 of the 18
  // header bytes. In the EMF, 7 and 51 are the top bytes of the record size and file size, turning
  // them into huge values, and 41 lies inside the signature.
  struct Case {
    const char* what;
    const char* name;
    const std::vector<uint8_t>* bytes;
    size_t offset;  // byte set to 0xFF; npos: cut the file to `cut` bytes
    size_t cut;
  } const cases[] = {
      {"header words", "a.wmf", &wmf, 22 + 2, 0},   {"metafile type", "b.wmf", &wmf, 22, 0},
      {"cut in header", "c.wmf", &wmf, std::string::npos, 30}, {"record size", "d.emf", &emf, 7, 0},
      {"file size", "e.emf", &emf, 51, 0},          {"signature", "f.emf", &emf, 41, 0},
      {"cut emf", "g.emf", &emf, std::string::npos, 80},
  };
  for (const Case& c : cases) {
    // Works on a copy so that each case has just one defect and the intact source serves the next
    // one.
    std::vector<uint8_t> bytes = *c.bytes;
    if (c.offset == std::string::npos)
      bytes.resize(c.cut);
    else
      bytes[c.offset] = 0xFF;
    WriteAll(home_.Path(c.name), bytes);
    selection_ = home_.Path(c.name);
    preview_->PreviewNow();
    EXPECT_EQ(preview_->GetStatus(), CPicturePreview::kFailed) << c.what;
    // A failed load must also report an empty size, not the dimensions read from a damaged header.
    EXPECT_EQ(preview_->GetPictureSize(), wxSize()) << c.what;
  }
}

// A metafile is drawn stretched over the framed area.
TEST_F(PicturePreviewTest, TheMetafileIsDrawnIntoTheFrame) {
  constexpr uint32_t kBlue = 0xFF0000, kRed = 0x0000FF;
  // Metafile colours hold blue in the high byte, so 0xFF0000 is blue. Rectangle parameters run
  // bottom, right, top, left: {100, 50, 0, 0} covers x 0 to 50 and {100, 100, 0, 50} covers x 50
  // to 100 of the 100 by 100 picture.
  WriteAll(home_.Path("flag.wmf"), WmfBuilder()
                                       .Pen(0, 0, 5)
                                       .Brush(kBlue)
                                       .Add(WmfRecord::kRectangle, {100, 50, 0, 0})  // the left half
                                       .Brush(kRed)
                                       .Add(WmfRecord::kRectangle, {100, 100, 0, 50})  // the right half
                                       .Placeable(0, 0, 100, 100));
  selection_ = home_.Path("flag.wmf");
  preview_->PreviewNow();
  ASSERT_EQ(preview_->GetStatus(), CPicturePreview::kLoaded);
  const Rendered drawn(preview_->GetClientSize(), [this](wxDC& dc) { preview_->Draw(dc); });
  const wxRect area = preview_->PictureArea();
  // Samples the middle of each half, at one and three quarters of the width, well away from the
  // colour boundary.
  EXPECT_EQ(drawn.At(area.x + area.width / 4, area.y + area.height / 2), wxColour(0, 0, 255));
  EXPECT_EQ(drawn.At(area.x + area.width * 3 / 4, area.y + area.height / 2), wxColour(255, 0, 0));
  // Two pixels in from opposite corners the picture must already show, which would fail if it were
  // drawn smaller than the area.
  EXPECT_EQ(drawn.At(area.x + 2, area.y + 2), wxColour(0, 0, 255));  // from corner to corner
  EXPECT_EQ(drawn.At(area.GetRight() - 2, area.GetBottom() - 2), wxColour(255, 0, 0));
}

// Runs one preview object through files that load, fail and do not exist, so each result must also
// replace what the previous case left behind.
TEST_F(PicturePreviewTest, EachKindOfFileIsPreviewedByItsName) {
  using Status = CPicturePreview::Status;
  using Kind = CPicturePreview::Kind;
  struct Case {
    const char* name;
    Status status;
    Kind kind;
    wxSize size;
  } const cases[] = {
      {"red.BMP", CPicturePreview::kLoaded, Kind::kBitmap, wxSize(40, 20)},
      {"card.wmf", CPicturePreview::kLoaded, Kind::kMetafile, wxSize(1000, 700)},
      {"wide.emf", CPicturePreview::kLoaded, Kind::kMetafile, wxSize(5000, 2500)},
      {"broken.bmp", CPicturePreview::kFailed, Kind::kBitmap, wxSize()},
      {"", CPicturePreview::kNothing, Kind::kBitmap, wxSize()},  // the folder itself
      {"missing.wmf", CPicturePreview::kNothing, Kind::kBitmap, wxSize()},
  };
  for (const Case& c : cases) {
    selection_ = home_.Path(c.name);
    preview_->PreviewNow();
    EXPECT_EQ(preview_->GetStatus(), c.status) << c.name;
    // With nothing to preview the kind is not checked; the kBitmap in those rows only fills the
    // column.
    if (c.status != CPicturePreview::kNothing) {
      EXPECT_EQ(preview_->GetKind(), c.kind) << c.name;
    }
    EXPECT_EQ(preview_->GetPictureSize(), c.size) << c.name;
  }
}

// A bitmap is drawn fitted into the framed area.
TEST_F(PicturePreviewTest, TheBitmapIsDrawnIntoTheFrame) {
  selection_ = home_.Path("red.BMP");
  preview_->PreviewNow();
  const Rendered drawn(preview_->GetClientSize(), [this](wxDC& dc) { preview_->Draw(dc); });
  const wxRect area = preview_->PictureArea();
  EXPECT_EQ(drawn.At(area.x + area.width / 2, area.y + area.height / 2), wxColour(200, 0, 0));
  // The 40 by 20 bitmap does not fill the area, so its corner keeps the button face colour while
  // the centre is red.
  EXPECT_EQ(drawn.At(area.x, area.y), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
}

// Quick changes restart the delay: only the last selection is previewed.
// Without auto preview nothing shows until "Preview Now".
TEST_F(PicturePreviewTest, AutoPreviewWaitsForTheLastSelection) {
  selection_ = home_.Path("card.wmf");
  preview_->OnSelectionChanged();
  EXPECT_TRUE(preview_->IsPreviewPending());
  selection_ = home_.Path("red.BMP");
  preview_->OnSelectionChanged();
  // Pumps events because the delay can only run out while the event loop is served.
  ASSERT_TRUE(PumpUntil([this] { return !preview_->IsPreviewPending(); }));
  EXPECT_EQ(preview_->GetCurrentPath(), wxString::FromUTF8(home_.Path("red.BMP")));
  EXPECT_EQ(preview_->GetKind(), CPicturePreview::Kind::kBitmap);

  // The button is disabled while auto preview is on. Turning that off enables it and clears the
  // picture already shown.
  EXPECT_FALSE(preview_->FindWindow(CPicturePreview::kPreviewNow)->IsEnabled());
  preview_->ToggleAutoPreview();
  EXPECT_TRUE(preview_->FindWindow(CPicturePreview::kPreviewNow)->IsEnabled());
  EXPECT_EQ(preview_->GetStatus(), CPicturePreview::kNothing);
  selection_ = home_.Path("card.wmf");
  preview_->OnSelectionChanged();
  EXPECT_FALSE(preview_->IsPreviewPending());
  EXPECT_EQ(preview_->GetStatus(), CPicturePreview::kNothing);
  wxCommandEvent press(wxEVT_BUTTON, CPicturePreview::kPreviewNow);
  // Sends the click straight to the button's handler, so the preview has finished when the next
  // line looks at it.
  preview_->FindWindow(CPicturePreview::kPreviewNow)->GetEventHandler()->ProcessEvent(press);
  EXPECT_EQ(preview_->GetStatus(), CPicturePreview::kLoaded);
}

// The folder keeps its trailing slash. A path without any slash gets the folder "/", and one that
// ends in a slash gets an empty name.
TEST(PictureOpenDialog, InitialPathsAreSplitAtTheLastSlash) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
  } const cases[] = {
      {"/home/a/logo.wmf", "/home/a/", "logo.wmf"}, {"logo.wmf", "/", "logo.wmf"}, {"", "/", ""}, {"/pics/", "/pics/", ""}};
  for (const Case& c : cases) {
    std::string folder, name;
    CPictureOpenDialog::SplitInitialPath(c.path, folder, name);
    EXPECT_EQ(folder, c.folder) << c.path;
    EXPECT_EQ(name, c.name) << c.path;
  }
}

// The user's OK in the real dialog returns the chosen file's full path, even
// one of 260 characters or more; Cancel leaves the path as it was.
TEST(PictureOpenDialog, OkReturnsTheWholeLongPathAndCancelKeepsIt) {
  TempHome home;
  // Adds 61 characters at a time until the folder has at least 300, keeping each directory name
  // short enough for the file system. With "logo.wmf" the path is at least 308 long.
  std::string folder = home.Root();
  while (folder.size() < 300) folder += std::string(60, 'p') + "/";
  ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(folder), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
  const std::string picture = folder + "logo.wmf";
  WriteAll(picture, ReadAll(DefaultMetafilePath()));

  std::string path = picture;
  bool answered = false;
  // Queued before the browse call, which blocks until the dialog closes. Captured locals stay
  // valid because the callback runs within that call.
  wxTheApp->CallAfter([&] {
    CPictureOpenDialog* showing = CPictureOpenDialog::Showing();
    // The chooser loads its folder asynchronously, so accepting before the file is selected could
    // return no path.
    if (showing &&
        PumpUntil([&] { return showing->GetDialog().GetCurrentlySelectedFilename() == wxString::FromUTF8(picture); })) {
      gtk_dialog_response(GTK_DIALOG(showing->GetDialog().GetHandle()), GTK_RESPONSE_ACCEPT);
      answered = true;
    } else if (showing) {
      // Cancels if the selection never arrives, so the test fails on its expectations instead of
      // waiting in the modal loop.
      showing->GetDialog().EndModal(wxID_CANCEL);
    }
  });
  EXPECT_EQ(BrowseForPicture(nullptr, path), 1);
  EXPECT_TRUE(answered);
  EXPECT_EQ(path, picture);
  EXPECT_GE(path.size(), 260u);

  wxTheApp->CallAfter([] { CPictureOpenDialog::Showing()->GetDialog().EndModal(wxID_CANCEL); });
  path = "/elsewhere/old.wmf";
  EXPECT_EQ(BrowseForPicture(nullptr, path), 0);
  EXPECT_EQ(path, "/elsewhere/old.wmf");
}

// With auto preview on, choosing a file in the real dialog shows it after
// the delay, without "Preview Now".
TEST(PictureOpenDialog, TheSelectedFileIsPreviewedByItself) {
  TempHome home;
  const std::string picture = home.Path("card.wmf");
  WriteAll(picture, ReadAll(DefaultMetafilePath()));

  // Stays empty unless the preview reaches the loaded state, so a timeout shows up in the final
  // comparison.
  wxString previewed;
  wxTheApp->CallAfter([&] {
    CPictureOpenDialog* showing = CPictureOpenDialog::Showing();
    if (!showing) return;
    CPicturePreview* preview = showing->GetPreview();
    if (preview && PumpUntil([&] { return preview->GetStatus() == CPicturePreview::kLoaded; }))
      previewed = preview->GetCurrentPath();
    showing->GetDialog().EndModal(wxID_CANCEL);
  });
  std::string path = picture;
  EXPECT_EQ(BrowseForPicture(nullptr, path), 0);
  EXPECT_EQ(previewed, wxString::FromUTF8(picture));
}

// The dialog opens with the file type of the current picture chosen (its
// extension in any letter case), as the type choice of the real dialog
// shows it.
TEST(PictureOpenDialog, OpensOnTheFileTypeOfTheCurrentPicture) {
  TempHome home;
  wxImage bitmap(8, 8);
  struct Case {
    const char* name;
    const char* type;
  } const cases[] = {
      {"logo.bmp", "Bitmap Files (*.bmp)"}, {"LOGO.BMP", "Bitmap Files (*.bmp)"}, {"card.wmf", "Metafiles (*.wmf)"}};
  for (const Case& c : cases) {
    const std::string picture = home.Path(c.name);
    // Ignores letter case, so LOGO.BMP also gets real bitmap contents.
    if (wxFileName(c.name).GetExt().IsSameAs("bmp", false)) {
      ASSERT_TRUE(bitmap.SaveFile(wxString::FromUTF8(picture), wxBITMAP_TYPE_BMP));
    } else {
      WriteAll(picture, ReadAll(DefaultMetafilePath()));
    }
    std::string shownType;
    wxTheApp->CallAfter([&] {
      CPictureOpenDialog* showing = CPictureOpenDialog::Showing();
      if (!showing) return;
      GtkFileChooser* chooser = GTK_FILE_CHOOSER(showing->GetDialog().GetHandle());
      PumpUntil([&] { return showing->GetDialog().GetCurrentlySelectedFilename() == wxString::FromUTF8(picture); });
      // Read from the GTK chooser itself while the dialog is still open, since the widget is what
      // the user sees.
      GtkFileFilter* filter = gtk_file_chooser_get_filter(chooser);
      const char* type = filter ? gtk_file_filter_get_name(filter) : nullptr;
      shownType = type ? type : "";
      showing->GetDialog().EndModal(wxID_CANCEL);
    });
    std::string path = picture;
    EXPECT_EQ(BrowseForPicture(nullptr, path), 0);
    EXPECT_EQ(shownType, c.type) << c.name;
  }
}

}  // namespace

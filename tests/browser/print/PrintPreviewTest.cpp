#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/print.h>
#include <wx/textentry.h>
#include <wx/uiaction.h>

#include <functional>
#include <vector>

#include "browser/print/EnginePrintout.h"
#include "browser/print/ProgramPrinter.h"
#include "core/services/PrintRequest.h"
#include "core/services/StatusPanes.h"
#include "tests/browser/print/PreviewWindow.h"
#include "tests/browser/print/ReportPrintFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/EventPump.h"
#include "tests/support/PrivatePrintServer.h"

namespace {

// A preview has the printer's page (300 dots per inch) drawn onto a bitmap
// of the page's size on the screen, here at 100 pixels per inch; the
// printout scales the printer's dots to it.
constexpr int kScreenDpi = 100;
static_assert(kScreenDpi == 100, "one pixel per logical unit");

// The pages of a fresh printout of the view's job drawn as a preview draws
// them, in the order given; the images by page number.
std::vector<wxImage> PreviewPages(CKelvorView& view, const std::vector<int>& order) {
  CEnginePrintout printout(view, "Book");
  PrintoutDriver driver(printout, kPrinterDpi, kLetterPoints * kPrinterDpi / kPdfPpi);
  const wxSize screen = kLetterPoints * kScreenDpi / kPdfPpi;
  std::vector<wxImage> pages(order.size() + 1);
  wxBitmap scratch(screen);
  wxMemoryDC scratchDc(scratch);
  if (driver.Prepare(scratchDc) < static_cast<int>(order.size())) return {};
  for (int page : order) {
    wxBitmap bitmap(screen);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    EXPECT_TRUE(driver.PreviewPage(dc, page)) << page;
    dc.SelectObject(wxNullBitmap);
    pages[page] = bitmap.ConvertToImage();
  }
  return pages;
}

// The box around every pixel darker than the paper; empty for a blank page.
wxRect InkBox(const wxImage& image) {
  wxRect box;
  const unsigned char* data = image.GetData();
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      if (data[3 * (y * image.GetWidth() + x)] < 128) box.Union(wxRect(x, y, 1, 1));
  return box;
}

// The box around the texts the page draws, in pixels at 100 per inch (one
// pixel per logical unit, y turned downwards).
wxRect TextBox(const std::vector<RecordedDraw>& draws) {
  wxRect box;
  for (const RecordedDraw& draw : draws)
    if (draw.kind == RecordedDraw::Kind::Text)
      box.Union(wxRect(wxPoint(draw.box.left, -draw.box.top), wxPoint(draw.box.right, -draw.box.bottom)));
  return box;
}

// How far the ink may lie from the predicted texts (metrics differ a
// little between resolutions).
constexpr int kTolerancePixels = 6;

}  // namespace

TEST_F(ReportPrintTest, APreviewPageIsTheSameWhateverPageWasDrawnBefore) {
  const std::vector<wxImage> inOrder = PreviewPages(*view_, {1, 2, 3});
  const std::vector<wxImage> outOfOrder = PreviewPages(*view_, {3, 1, 2});
  ASSERT_EQ(inOrder.size(), 4u);
  ASSERT_EQ(outOfOrder.size(), 4u);
  const Prediction prediction = Predict(home_.Path("scratch.pdf"));
  ASSERT_GE(prediction.pages.size(), 3u);
  for (int page = 1; page <= 3; ++page) {
    // The text lies where the recording canvas puts it.
    const wxRect ink = InkBox(inOrder[page]);
    const wxRect text = TextBox(prediction.pages[page - 1]);
    ASSERT_FALSE(ink.IsEmpty()) << page;
    EXPECT_TRUE(wxRect(text).Inflate(kTolerancePixels).Contains(ink)) << page;
    EXPECT_TRUE(wxRect(ink).Inflate(kTolerancePixels).Contains(text)) << page;
    EXPECT_TRUE(SameImage(inOrder[page], outOfOrder[page])) << page;
  }
  EXPECT_FALSE(SameImage(inOrder[1], inOrder[2]));
}

// Print Preview opens the preview window on the job's pages, which pages
// forward and back; closing it gives the commands back to the book's view,
// and closing the book closes it.
TEST_F(ReportPrintTest, PrintPreviewShowsTheJobsPagesUntilTheBookCloses) {
  PrivatePrintServer server;
  CaptureDefaultPrinter();
  Command(kCmdPrintPreview);
  auto [frame, preview, shown] = PreviewShown();
  ASSERT_NE(shown, nullptr);
  // The preview counts the pages as it draws its first one, when its window
  // first paints.
  ASSERT_TRUE(PumpUntil([shown] { return shown->GetPagesDrawn() > 0; }));
  const int pages = preview->GetMaxPage();
  EXPECT_GT(pages, 1);
  for (int page : {2, pages, 1}) {
    EXPECT_TRUE(preview->SetCurrentPage(page)) << page;
    EXPECT_EQ(preview->GetCurrentPage(), page);
  }
  EXPECT_EQ(thePrintJob.isPreview, 1);
  EXPECT_TRUE(server.SpooledFiles().empty());
  // Closed, it gives the commands back to the book's view.
  frame->Close(true);
  EXPECT_TRUE(PumpUntil([this] { return !view_->GetPreviewFrame(); }));
  EXPECT_EQ(manager_.GetCurrentView(), view_);
  // Open again, it closes with the book. The window goes only at idle time,
  // after the view: its printouts' jobs have ended by then and call nothing
  // of the view any more.
  Command(kCmdPrintPreview);
  frame = dynamic_cast<wxPreviewFrame*>(view_->GetPreviewFrame());
  ASSERT_NE(frame, nullptr);
  preview = PreviewOf(*frame);
  ASSERT_NE(preview, nullptr);
  auto* printout = dynamic_cast<CEnginePrintout*>(preview->GetPrintout());
  ASSERT_NE(printout, nullptr);
  EXPECT_NE(printout->GetPrinter(), nullptr);
  ASSERT_TRUE(Close());
  EXPECT_EQ(printout->GetPrinter(), nullptr);
  // (The window may be deleted already: it is looked for before it is asked.)
  EXPECT_TRUE(PumpUntil([frame] { return !wxTopLevelWindows.Find(frame) || frame->IsBeingDeleted(); }));
}

// A print another program asked for ends with the book closed (and the main
// window minimised, which a display without a window manager ignores).
TEST_F(ReportPrintTest, AnOutsideRequestEndsAfterItsPrint) {
  PrivatePrintServer server;
  CaptureDefaultPrinter();
  bool closeAsked = false;
  frame_->Bind(wxEVT_MENU, [&closeAsked](wxCommandEvent&) { closeAsked = true; }, WxCommandId(kCmdFileClose));
  PrintRequest::Current() = PrintRequest{1, "request"};
  Command(kCmdPrint);
  EXPECT_EQ(PrintRequest::Current().mask, 0);
  EXPECT_EQ(server.SpooledFiles().size(), 1u);
  // The main window is asked to close the book through its queue.
  EXPECT_TRUE(PumpUntil([&closeAsked] { return closeAsked; }));
}

namespace {

// A status bar whose meter steps paint the preview window being made, as
// the program's bar does when it hands a window the paint it waits for (the
// window manager has just shown, placed or maximised it).
class PaintingMeter : public StatusPanes {
 public:
  PaintingMeter() : panes_(StatusPanes::Install(this)) {}
  ~PaintingMeter() override { StatusPanes::Install(panes_); }
  PaintingMeter(const PaintingMeter&) = delete;
  PaintingMeter& operator=(const PaintingMeter&) = delete;

  void SetPaneText(int, const std::string&) override {}
  void SetDispatchAll(bool) override {}
  void SetMeter(int, bool) override {
    wxPrintPreviewBase* preview = BeingMade();
    if (!preview) return;
    ++paints;
    Paint(*preview);
  }

  // What the preview's window shows, painted as the window paints.
  static wxImage Paint(wxPrintPreviewBase& shown) {
    return Painted(shown, [&shown](wxDC& dc) { shown.PaintPage(shown.GetCanvas(), dc); });
  }
  // The preview's paper without its page.
  static wxImage BlankPaper(wxPrintPreviewBase& shown) {
    return Painted(shown, [&shown](wxDC& dc) { shown.DrawBlankPage(shown.GetCanvas(), dc); });
  }

  int paints = 0;

 private:
  // The preview of a preview window, shown or not yet; null when there is
  // none.
  static wxPrintPreviewBase* BeingMade() {
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* frame = dynamic_cast<wxPreviewFrame*>(window))
        if (wxPrintPreviewBase* preview = PreviewOf(*frame); preview && preview->GetCanvas()) return preview;
    return nullptr;
  }

  static wxImage Painted(wxPrintPreviewBase& shown, const std::function<void(wxDC&)>& paint) {
    wxBitmap bitmap(shown.GetCanvas()->GetSize());
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxLIGHT_GREY_BRUSH);
    dc.Clear();
    paint(dc);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
  }

  StatusPanes* panes_;
};

// Whether a window has painted since this was made; it is asked to paint.
class PaintSeen {
 public:
  explicit PaintSeen(wxWindow& window) : window_(window) {
    window_.Bind(wxEVT_PAINT, &PaintSeen::OnPaint, this);
    window_.Refresh();
  }
  ~PaintSeen() { window_.Unbind(wxEVT_PAINT, &PaintSeen::OnPaint, this); }
  PaintSeen(const PaintSeen&) = delete;
  PaintSeen& operator=(const PaintSeen&) = delete;

  bool Seen() const { return seen_; }

 private:
  void OnPaint(wxPaintEvent& event) {
    seen_ = true;
    event.Skip();
  }

  wxWindow& window_;
  bool seen_ = false;
};

// What the window manager does with the new preview window.
enum class Placing { AsAsked, Maximised, MadeSmaller };

void Place(wxFrame& frame, Placing placing) {
  switch (placing) {
    case Placing::AsAsked:
      break;
    case Placing::Maximised:
      frame.Maximize();
      break;
    case Placing::MadeSmaller:
      frame.SetSize(frame.GetSize() * 2 / 3);
      break;
  }
}

class PreviewFirstPageTest : public ReportPrintTest, public testing::WithParamInterface<Placing> {};

}  // namespace

// The preview window comes with its first page drawn, so that its first
// paint shows the page. The window paints while the page is drawn (the page
// counts the sheets and steps the meter): the page is shown all the same,
// whatever the window manager does with the window.
TEST_P(PreviewFirstPageTest, TheWindowComesWithItsFirstPageThoughItPaintsWhileThePageIsDrawn) {
  PrivatePrintServer server;
  CaptureDefaultPrinter();
  PaintingMeter meter;
  Command(kCmdPrintPreview);
  const auto [frame, preview, shown] = PreviewShown();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetPagesDrawn(), 1) << "the window came before its first page";
  EXPECT_GT(meter.paints, 0);
  Place(*frame, GetParam());
  const PaintSeen painted(*preview->GetCanvas());
  ASSERT_TRUE(PumpUntil([&painted] { return painted.Seen(); })) << "the preview's window did not paint";
  EXPECT_FALSE(SameImage(PaintingMeter::Paint(*preview), PaintingMeter::BlankPaper(*preview)))
      << "the first page shows blank paper";
}

INSTANTIATE_TEST_SUITE_P(Placings, PreviewFirstPageTest,
                         testing::Values(Placing::AsAsked, Placing::Maximised, Placing::MadeSmaller),
                         [](const testing::TestParamInfo<Placing>& info) {
                           switch (info.param) {
                             case Placing::AsAsked:
                               return "AsAsked";
                             case Placing::Maximised:
                               return "Maximised";
                             case Placing::MadeSmaller:
                               break;
                           }
                           return "MadeSmaller";
                         });

namespace {

// A key pressed in the preview window, where its focus is: on the pages, or
// in the page number's field.
struct PageKey {
  const char* name;
  int key;
  bool inField;
  int from;
  int to;  // 0: the last page
};

void PrintTo(const PageKey& key, std::ostream* out) { *out << key.name; }

class PreviewPageKeyTest : public ReportPrintTest, public testing::WithParamInterface<PageKey> {};

// The field of the control bar that shows the page's number.
wxWindow* PageField(wxFrame& frame) {
  wxPreviewControlBar* bar = ControlBarOf(frame);
  return bar ? bar->FindWindow(wxID_PREVIEW_GOTO) : nullptr;
}

// Presses the key through the display, as the keyboard does, with the
// focus in the window (a click puts the display's focus on it); whether the
// window had the focus.
bool PressIn(wxWindow& window, int key) {
  wxUIActionSimulator input;
  input.MouseMove(window.GetScreenRect().GetPosition() + wxPoint(4, 4));
  input.MouseClick();
  window.SetFocus();
  if (!PumpUntil([&window] { return wxWindow::FindFocus() == &window; })) return false;
  input.Char(key);
  return true;
}

}  // namespace

TEST_P(PreviewPageKeyTest, AKeyTurnsThePreviewsPage) {
  const PageKey& key = GetParam();
  PrivatePrintServer server;
  CaptureDefaultPrinter();
  Command(kCmdPrintPreview);
  const auto [frame, preview, shown] = PreviewShown();
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(PumpUntil([shown] { return shown->GetPagesDrawn() > 0; }));
  const int last = preview->GetMaxPage();
  ASSERT_GE(last, 2);
  ASSERT_TRUE(preview->SetCurrentPage(key.from));
  wxWindow* focus = key.inField ? PageField(*frame) : preview->GetCanvas();
  ASSERT_NE(focus, nullptr);
  ASSERT_TRUE(PressIn(*focus, key.key));
  const int to = key.to ? key.to : last;
  EXPECT_EQ(PumpUntilEqual([preview] { return preview->GetCurrentPage(); }, to), to);
  // The page's number in the field follows.
  auto* field = dynamic_cast<wxTextEntry*>(PageField(*frame));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->GetValue(), wxString::Format("%d", to));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PreviewPageKeyTest,
    testing::Values(PageKey{"PageDown", WXK_PAGEDOWN, false, 1, 2}, PageKey{"PageUp", WXK_PAGEUP, false, 2, 1},
                    PageKey{"Home", WXK_HOME, false, 2, 1}, PageKey{"End", WXK_END, false, 1, 0},
                    PageKey{"KeypadPageDown", WXK_NUMPAD_PAGEDOWN, false, 1, 2},
                    PageKey{"PageDownInTheField", WXK_PAGEDOWN, true, 1, 2},
                    PageKey{"PageUpInTheField", WXK_PAGEUP, true, 2, 1}),
    ByCaseName());

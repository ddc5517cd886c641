/*
 * Shows the picture under a file list's selection, after a delay or on request. A changed
 * selection starts a one-shot timer that ends in PreviewNow, which the button calls too; it clears
 * the old state, asks selection_ for the path, loads by extension and repaints. Draw and
 * GetPictureSize use the bitmap or metafile only while status_ is kLoaded, and kind_ then says
 * which. Accept takes the path without loading a picture.
 */
#include "entry/settings/PicturePreview.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/dir.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/utils.h>

#include "core/services/UserPrompts.h"
#include "core/ui/draw/WinUtil.h"
#include "printengine/picture/FileException.h"

namespace {

// The delay when the system names no double-click time.
constexpr int kDefaultDelay = 500;
constexpr int kFrameInset = 2;
constexpr int kCaptionDrop = 8;
constexpr int kAreaInsetX = 5;
constexpr int kAreaInsetY = 8;

bool EndsWith(const wxString& path, const char* extension) { return path.Right(3).IsSameAs(extension, false); }

// Answers the picture objects' message boxes unseen while the preview loads
// a file: a picture that cannot be read only leaves the preview empty.
class SilentPrompts : public UserPrompts {
 public:
  // Keeps what Install returns and installs it again on destruction, so the silence lasts as long
  // as the object's scope.
  SilentPrompts() : previous_(Install(this)) {}
  ~SilentPrompts() override { Install(previous_); }
  SilentPrompts(const SilentPrompts&) = delete;
  SilentPrompts& operator=(const SilentPrompts&) = delete;

  int ShowMessage(const std::string&, long style) override { return DefaultAnswer(style); }
  void BeginBusy() override {}
  void EndBusy() override {}

 private:
  UserPrompts* previous_;
};

}  // namespace

CPicturePreview::CPicturePreview(wxWindow* parent, std::function<wxString()> selection)
    : wxPanel(parent, kId), selection_(std::move(selection)), timer_(this, kPreviewTimer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  auto* autoPreview = new wxCheckBox(this, kAutoPreview, "&Auto Preview");
  autoPreview->SetValue(autoPreview_);
  row->Add(autoPreview, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  row->Add(new wxButton(this, kPreviewNow, "Pr&eview Now"));
  top->Add(row, 0, wxALL, 4);
  top->Add(new wxStaticBox(this, kFrame, "Preview", wxDefaultPosition, wxSize(200, 180)), 1, wxEXPAND | wxALL, 4);
  SetSizerAndFit(top);
  FindWindow(kPreviewNow)->Enable(!autoPreview_);

  Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
    timer_.Stop();
    PreviewNow();
  }, kPreviewTimer);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PreviewNow(); }, kPreviewNow);
  Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { ToggleAutoPreview(); }, kAutoPreview);
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxPaintDC dc(this);
    Draw(dc);
  });
}

void CPicturePreview::OnSelectionChanged() {
  if (!autoPreview_) return;
  const int delay = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
  // Starting a running timer again restarts its delay; if the timer cannot be started, the picture
  // is shown at once.
  if (!timer_.Start(delay > 0 ? delay : kDefaultDelay, wxTIMER_ONE_SHOT)) PreviewNow();
}

void CPicturePreview::ToggleAutoPreview() {
  autoPreview_ = !autoPreview_;
  // SetValue sends no check box event, so this does not call the method again, and code may toggle
  // without a click.
  static_cast<wxCheckBox*>(FindWindow(kAutoPreview))->SetValue(autoPreview_);
  ShowDlgControl(this, kPreviewNow, !autoPreview_, true, false);
  if (autoPreview_) {
    OnSelectionChanged();
  } else {
    ClearPreview();
    Refresh();
  }
}

void CPicturePreview::Accept() {
  timer_.Stop();
  path_ = selection_ ? selection_() : wxString();
}

void CPicturePreview::ClearPreview() {
  // metafile_ stays as it is: with status_ at kNothing it is neither drawn nor measured.
  bitmap_ = CDib();
  status_ = kNothing;
}

void CPicturePreview::PreviewNow() {
  ClearPreview();
  path_ = selection_ ? selection_() : wxString();
  if (wxDirExists(path_)) {
    status_ = kNothing;
  } else if (!wxFileExists(path_)) {
    // Nothing to show.
  } else if (EndsWith(path_, "bmp")) {
    LoadBitmap();
  } else {
    // Any extension other than bmp or emf is tried as a placeable metafile.
    LoadMetafile(EndsWith(path_, "emf"));
  }
  Refresh(true);
}

void CPicturePreview::LoadBitmap() {
  kind_ = Kind::kBitmap;
  status_ = kFailed;
  wxBusyCursor wait;
  SilentPrompts silent;
  if (bitmap_.Load(path_.utf8_string())) status_ = kLoaded;
}

void CPicturePreview::LoadMetafile(bool enhanced) {
  kind_ = Kind::kMetafile;
  metafile_ = std::make_unique<CMetaFileInfo>();
  status_ = kFailed;
  try {
    if (enhanced)
      metafile_->LoadEnhanced(path_.utf8_string());
    else
      metafile_->LoadPlaceable(path_.utf8_string());
  } catch (const CFileException&) {
    // metafile_ is null from here until the next metafile load; kFailed keeps the drawing and size
    // code away from it.
    metafile_.reset();
    return;
  }
  if (!metafile_->IsEmpty()) status_ = kLoaded;
}

wxSize CPicturePreview::GetPictureSize() const {
  if (status_ != kLoaded) return wxSize();
  return kind_ == Kind::kBitmap ? wxSize(bitmap_.GetSize().width, bitmap_.GetSize().height)
                                : wxSize(metafile_->GetWidth(), metafile_->GetHeight());
}

wxRect CPicturePreview::PictureArea() const {
  // A frame box at 0, 0 of 200 by 180 is first inset to 2, 2 and 196 by 176, then lowered to 2, 10
  // and 196 by 168; the result is 7, 18 and 186 by 152.
  wxRect frame = FindWindow(kFrame)->GetRect().Deflate(kFrameInset);
  frame.y += kCaptionDrop;
  frame.height -= kCaptionDrop;
  return frame.Deflate(kAreaInsetX, kAreaInsetY);
}

// A bitmap is fitted into the area keeping its proportions; a metafile is
// stretched over it.
void CPicturePreview::Draw(wxDC& dc) {
  const wxRect area = PictureArea();
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  // Painted first in every state, so the previous picture is gone even when nothing is loaded.
  dc.DrawRectangle(area);
  if (status_ != kLoaded) return;
  if (kind_ == Kind::kBitmap) {
    const CDib::Size size = bitmap_.GetSize();
    // A top-down bitmap has a negative height, so the fitting takes it without its sign.
    const wxRect fitted = FitPictureRect(dc, area, size.width, std::abs(size.height), true);
    bitmap_.Draw(dc, fitted.x, fitted.y, fitted.width, fitted.height);
  } else {
    metafile_->Draw(dc, area, true);
  }
}

#include "entry/settings/PicturePreview.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/dir.h>
#include <wx/log.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/utils.h>

#include <vector>

#include "core/ui/WinUtil.h"

namespace {

// The delay when the system names no double-click time.
constexpr int kDefaultDelay = 500;
constexpr int kFrameInset = 2;
constexpr int kCaptionDrop = 8;
constexpr int kAreaInsetX = 5;
constexpr int kAreaInsetY = 8;
// Larger files are no picture the preview shows.
constexpr wxFileOffset kLargestPicture = 64 * 1024 * 1024;

bool EndsWith(const wxString& path, const char* extension) { return path.Right(3).IsSameAs(extension, false); }

bool ReadFile(const wxString& path, std::vector<uint8_t>& bytes) {
  wxFFile file(path, "rb");
  if (!file.IsOpened()) return false;
  const wxFileOffset length = file.Length();
  if (length < 0 || length > kLargestPicture) return false;
  bytes.resize(static_cast<size_t>(length));
  return file.Read(bytes.data(), bytes.size()) == bytes.size();
}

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
  if (!timer_.Start(delay > 0 ? delay : kDefaultDelay, wxTIMER_ONE_SHOT)) PreviewNow();
}

void CPicturePreview::ToggleAutoPreview() {
  autoPreview_ = !autoPreview_;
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
  bitmap_ = wxImage();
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
    LoadMetafile(EndsWith(path_, "emf"));
  }
  Refresh(true);
}

void CPicturePreview::LoadBitmap() {
  kind_ = Kind::kBitmap;
  status_ = kFailed;
  wxBusyCursor wait;
  wxLogNull quiet;  // a damaged file only leaves the preview empty
  if (bitmap_.LoadFile(path_, wxBITMAP_TYPE_BMP) && bitmap_.IsOk()) status_ = kLoaded;
}

void CPicturePreview::LoadMetafile(bool enhanced) {
  kind_ = Kind::kMetafile;
  status_ = kFailed;
  std::vector<uint8_t> bytes;
  if (!ReadFile(path_, bytes)) return;
  PictureHeader header;
  const bool read = enhanced ? PictureHeaderReader::ReadEnhancedMetafile(bytes.data(), bytes.size(), header)
                             : PictureHeaderReader::ReadWindowsMetafile(bytes.data(), bytes.size(), header);
  if (!read) return;
  metafile_ = header;
  status_ = kLoaded;
}

wxSize CPicturePreview::GetPictureSize() const {
  if (status_ != kLoaded) return wxSize();
  return kind_ == Kind::kBitmap ? bitmap_.GetSize() : wxSize(metafile_.width, metafile_.height);
}

wxRect CPicturePreview::PictureArea() const {
  wxRect frame = FindWindow(kFrame)->GetRect().Deflate(kFrameInset);
  frame.y += kCaptionDrop;
  frame.height -= kCaptionDrop;
  return frame.Deflate(kAreaInsetX, kAreaInsetY);
}

// A bitmap is fitted into the area keeping its proportions; a metafile is
// stretched over it, shown as the frame its header gives.
void CPicturePreview::Draw(wxDC& dc) {
  const wxRect area = PictureArea();
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  dc.DrawRectangle(area);
  if (status_ != kLoaded) return;
  if (kind_ == Kind::kBitmap) {
    const wxRect fitted = FitPictureRect(dc, area, bitmap_.GetWidth(), bitmap_.GetHeight(), true);
    dc.DrawBitmap(wxBitmap(bitmap_.Scale(std::max(fitted.width, 1), std::max(fitted.height, 1))), fitted.GetTopLeft());
    return;
  }
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRectangle(area);
}

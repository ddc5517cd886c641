/*
 * Shows either an animation named in the profile or a still picture with scrolling text, a choice
 * made once in the constructor. In picture mode each timer tick either counts down the current
 * frame or moves the text, and PaintText draws from the state that Tick leaves behind. Whichever
 * mode is opened sets the picture size, and the layout is worked out from that.
 */
#include "core/about/DlgCredits.h"

#include <wx/animate.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/settings.h>

#include <algorithm>

#include "core/about/CloseKeys.h"
#include "core/services/ABUtility.h"
#include "core/ui/draw/BitmapResource.h"
#include "platform/Profile.h"
#include "resources/StringIds.h"
#include "core/ui/draw/3DPicBtn.h"

namespace {

constexpr char kPictureName[] = "CREDITS26569";
constexpr int kCreditsStrings[] = {kStrCredits1, kStrCredits2, kStrCredits3};

}  // namespace

CDlgCredits::CDlgCredits(wxWindow* parent) : wxDialog(parent, kId, "Credits"), timer_(this) {
  const bool movie = OpenMovie();
  if (!movie) StartPicture();
  new C3DPicBtn(this, wxID_OK, "OK", true);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); }, wxID_OK);
  CloseOnEnterOrEscape(*this);
  // Must come after the movie or picture is opened, which sets pictureSize_, and after the OK
  // button is made, which is looked up by its id.
  PlaceWindows();
  if (movie)
    movie_->Play();
  else
    timer_.Start(kTimerMilliseconds);
}

// Runs while the child windows still exist, since the base class destroys them later; movie_ can
// therefore still be used here.
CDlgCredits::~CDlgCredits() {
  timer_.Stop();
  if (movie_) movie_->Stop();
}

bool CDlgCredits::OpenMovie() {
  const wxString path = wxString::FromUTF8(Profile::Get().GetString(kMovieSection, kMovieKey, ""));
  if (path.empty() || !wxFileName::IsFileReadable(path)) return false;
  wxLogNull quiet;  // a file that is no animation falls back to the picture
  wxAnimation animation;
  if (!animation.LoadFile(path) || !animation.IsOk()) return false;
  movie_ = new wxAnimationCtrl(this, wxID_ANY, animation);
  pictureSize_ = animation.GetSize();
  return true;
}

void CDlgCredits::StartPicture() {
  // When the picture cannot be loaded, pictureSize_ keeps its default of 300 by 300 and the layout
  // still works.
  if (LoadBitmapResource(kPictureName, picture_)) pictureSize_ = picture_.GetSize();
  textWindow_ = new wxWindow(this, wxID_ANY, wxPoint(kBoxLeft, kBoxTop),
                             wxSize(kBoxRight - kBoxLeft, kBoxBottom - kBoxTop));
  // With this style the toolkit does not erase the background, so PaintText has to fill the whole
  // window itself; this avoids flicker while scrolling.
  textWindow_->SetBackgroundStyle(wxBG_STYLE_PAINT);
  textWindow_->Bind(wxEVT_PAINT, &CDlgCredits::PaintText, this);
  LoadText();
  Bind(wxEVT_PAINT, &CDlgCredits::OnPaint, this);
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
}

// The credits strings joined, and the height they take in the dialog font.
void CDlgCredits::LoadText() {
  std::string text;
  for (int id : kCreditsStrings) {
    std::string part;
    if (theUtility.LoadText(id, part)) text += part;
  }
  // The strings are bytes in Windows code page 1252 and must be converted as such, or accented
  // letters would come out wrong.
  text_ = wxString(text.c_str(), wxCSConv(wxFONTENCODING_CP1252));
  wxClientDC dc(textWindow_);
  // The same font as in PaintText, so that the measured height matches the drawn text.
  dc.SetFont(GetFont());
  textHeight_ = text_.empty() ? 0 : dc.GetMultiLineTextExtent(text_).GetHeight();
}

// The dialog is a tenth wider than the picture; the picture sits centred a
// twentieth of its height from the top, the OK button centred below it.
void CDlgCredits::PlaceWindows() {
  wxWindow* ok = FindWindow(wxID_OK);
  const wxSize button = ok->GetBestSize();
  // For a 300 by 300 picture the client area is 330 wide, the picture starts at (15, 15) and the
  // button at y = 330.
  const int width = pictureSize_.x * 11 / 10;
  SetClientSize(width, button.y * 3 / 2 + pictureSize_.y * 11 / 10);
  picturePos_ = wxPoint((width - pictureSize_.x) / 2, pictureSize_.y / 20);
  if (movie_) movie_->SetSize(wxRect(picturePos_, pictureSize_));
  ok->SetSize((width - button.x) / 2, pictureSize_.y * 11 / 10, button.x, button.y);
  CentreOnParent();
}

void CDlgCredits::Tick() {
  if (!scrolling_) {
    if (++ticks_ < frameTicks_[frame_]) return;
    ticks_ = 0;
    // Moves on to the next frame with a duration, else back to frame 0. As only the first entry is
    // set, to 5, the cycle returns to frame 0 every 5 ticks, that is after 100 ms.
    frame_ = frame_ + 1 < kFrameCount && frameTicks_[frame_ + 1] != 0 ? frame_ + 1 : 0;
    if (frame_ == 0 && !text_.empty()) {
      scrolling_ = true;
      offset_ = kStartOffset;
    }
    return;
  }
  // Update paints at once, so the text is drawn at the current offset before the offset moves up
  // by one pixel.
  textWindow_->Refresh(false);
  textWindow_->Update();
  --offset_;
  if (offset_ + textHeight_ <= kBoxTop) scrolling_ = false;
}

void CDlgCredits::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  if (picture_.IsOk()) dc.DrawBitmap(picture_, picturePos_);
}

// The text, centred, black on white, from the current offset down to the
// end of the text or of the box.
void CDlgCredits::PaintText(wxPaintEvent&) {
  wxPaintDC dc(textWindow_);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  if (!scrolling_) return;
  dc.SetFont(GetFont());
  dc.SetTextForeground(*wxBLACK);
  const int width = kBoxRight - kBoxLeft;
  const wxRect area(0, offset_ - 1, width, std::min(offset_ + textHeight_, kBoxBottom) - (offset_ - 1));
  wxDCClipper clip(dc, wxRect(0, 0, width, kBoxBottom - kBoxTop));
  dc.DrawLabel(text_, area, wxALIGN_CENTER_HORIZONTAL | wxALIGN_TOP);
}

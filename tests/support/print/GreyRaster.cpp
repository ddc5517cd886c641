/*
 * Turns a PDF page into an array of grey pixels by way of a PGM file and looks for dark stretches
 * in it. Render runs the converter and hands its output to the constructor, which leaves the
 * pixels empty when reading fails. The run searches all ask Dark, whose bounds check ends a run at
 * the page's edge.
 */
#include "tests/support/print/GreyRaster.h"

#include <wx/utils.h>

#include <fstream>

namespace {

constexpr int kMaxGrey = 255;
constexpr unsigned char kMidGrey = 128;

// The runs of positions from `from` to `to` at which isDark holds.
template <class IsDark>
std::vector<GreyRaster::Run> Runs(int from, int to, IsDark isDark) {
  std::vector<GreyRaster::Run> runs;
  for (int i = from; i <= to; ++i) {
    if (!isDark(i)) continue;
    GreyRaster::Run run{i, i};
    while (run.last < to && isDark(run.last + 1)) ++run.last;
    runs.push_back(run);
    // With 3, 4, 5 and 9 dark the runs are 3-5 and 9-9: moving to the run's end keeps 4 and 5 from
    // starting runs of their own.
    i = run.last;
  }
  return runs;
}

}  // namespace

GreyRaster::GreyRaster(const std::string& pgmPath) {
  std::ifstream in(pgmPath, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  in >> magic >> width_ >> height_ >> maxValue;
  // One whitespace byte parts the header from the pixels; skipping more would lose pixels whose
  // value looks like whitespace.
  in.get();
  if (magic != "P5" || width_ <= 0 || height_ <= 0 || maxValue != kMaxGrey) return;
  pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  in.read(reinterpret_cast<char*>(pixels_.data()), static_cast<std::streamsize>(pixels_.size()));
  // A file shorter than its header promises counts as unreadable.
  if (!in) pixels_.clear();
}

GreyRaster GreyRaster::Render(const std::string& pdfPath, int page, int dpi) {
  const std::string number = std::to_string(page), resolution = std::to_string(dpi);
  const std::string stem = pdfPath + "-" + number + "-grey";
  // With -singlefile the output is named after the stem alone, without a page number added.
  const char* const argv[] = {"pdftoppm", "-r", resolution.c_str(), "-gray", "-f", number.c_str(), "-l",
                              number.c_str(), "-singlefile", pdfPath.c_str(), stem.c_str(), nullptr};
  if (wxExecute(argv, wxEXEC_SYNC) != 0) return GreyRaster("");
  return GreyRaster(stem + ".pgm");
}

GreyRaster GreyRaster::TurnedClockwise() const {
  GreyRaster turned;
  turned.width_ = height_;
  turned.height_ = width_;
  // In a raster 3 wide and 2 high the top-left pixel lands at (1, 0).
  turned.pixels_.resize(pixels_.size());
  // The bottom-left corner becomes the top-left one.
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      turned.pixels_[static_cast<size_t>(x) * static_cast<size_t>(height_) + static_cast<size_t>(height_ - 1 - y)] =
          pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
  return turned;
}

bool GreyRaster::Dark(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] < kMidGrey;
}

std::vector<GreyRaster::Run> GreyRaster::RowRuns(int y, int x0, int x1) const {
  return Runs(x0, x1, [this, y](int x) { return Dark(x, y); });
}

std::vector<GreyRaster::Run> GreyRaster::ColumnRuns(int x, int y0, int y1) const {
  return Runs(y0, y1, [this, x](int y) { return Dark(x, y); });
}

// The starting pixel is counted without a test, so the run is at least one long.
GreyRaster::Run GreyRaster::ColumnRunThrough(int x, int y) const {
  Run run{y, y};
  while (Dark(x, run.first - 1)) --run.first;
  while (Dark(x, run.last + 1)) ++run.last;
  return run;
}

#include "core/services/ShortDatePicture.h"

#include <cctype>
#include <cstddef>
#include <vector>

#include "resources/StringIds.h"

namespace {

constexpr char kDefaultPicture[] = "M/d/yy";

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A letter run of a short-date picture: 'd', 'm' or 'y' and its length.
struct PictureField {
  char letter;
  size_t width;
};

std::vector<PictureField> FieldsOf(const std::string& picture) {
  std::vector<PictureField> fields;
  const std::string p = Lowered(picture);
  for (size_t i = 0; i < p.size();) {
    const char c = p[i];
    size_t j = i;
    while (j < p.size() && p[j] == c) ++j;
    if (c == 'd' || c == 'm' || c == 'y') fields.push_back({c, j - i});
    i = j;
  }
  return fields;
}

// The three fields of the picture, or of the default picture when the
// user's picture does not name day, month and year once each.
std::vector<PictureField> DateFields(const std::string& picture) {
  std::vector<PictureField> fields = FieldsOf(picture);
  std::string letters;
  for (const PictureField& f : fields) letters += f.letter;
  const bool complete = letters.size() == 3 && letters.find('d') != std::string::npos &&
                        letters.find('m') != std::string::npos && letters.find('y') != std::string::npos;
  return complete ? fields : FieldsOf(kDefaultPicture);
}

std::string Padded(int value, size_t width) { return (width >= 2 && value < 10 ? "0" : "") + std::to_string(value); }

// Years below 200 count from 1900; they are written out in full where the
// picture asks for it.
std::string YearText(int year, size_t width, bool first) {
  if (year == -1) return "";
  const bool full = first ? width == 4 && year < 100 : (width == 4 && year < 100) || (width >= 2 && year >= 100 && year <= 199);
  return std::to_string(full ? year + 1900 : year);
}

}  // namespace

int ShortDatePicture::Order(const std::string& picture) {
  const std::string p = Lowered(picture);
  if (!p.empty() && p.front() == 'd' && p.back() == 'y') return kMsgDateDayFirst;
  if (!p.empty() && p.front() == 'y' && p.back() == 'd') return kMsgDateYearFirst;
  return kMsgDateMonthFirst;
}

std::string ShortDatePicture::Format(const IntlSettings& intl, int day, int month, int year) {
  const std::vector<PictureField> fields = DateFields(intl.shortDate);
  std::string text;
  for (size_t i = 0; i < fields.size(); ++i) {
    const PictureField& f = fields[i];
    const std::string piece = f.letter == 'd'   ? Padded(day, f.width)
                              : f.letter == 'm' ? Padded(month, f.width)
                                                : YearText(year, f.width, i == 0);
    if (piece.empty()) continue;
    if (!text.empty()) text += intl.dateSep;
    text += piece;
  }
  return text;
}

#include "printengine/Postnet.h"

#include <cctype>

namespace {

// The five bars of each digit by the weights 7, 4, 2, 1, 0.
const char* const kDigitBars[] = {"||...", "...||", "..|.|", "..||.", ".|..|",
                                  ".|.|.", ".||..", "|...|", "|..|.", "|.|.."};

constexpr char kFrame = '!';
constexpr char kFullMark = '|';

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool AllDigits(const std::string& text) {
  for (char c : text)
    if (!IsDigit(c)) return false;
  return true;
}

std::string Trimmed(const std::string& text) {
  size_t first = 0, last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// The ZIP's digits: five, nine, or none when the text is neither form.
std::string ZipDigits(const std::string& zip) {
  const std::string text = Trimmed(zip);
  if ((text.size() == 5 || text.size() == 9) && AllDigits(text)) return text;
  const bool separated = text.size() == 10 && (text[5] == '-' || text[5] == ' ');
  if (separated && AllDigits(text.substr(0, 5)) && AllDigits(text.substr(6))) return text.substr(0, 5) + text.substr(6);
  return {};
}

// The last two digits of a leading street number of at least two digits
// that a blank follows; empty otherwise.
std::string DeliveryPoint(const std::string& street) {
  size_t run = 0;
  while (run < street.size() && IsDigit(street[run])) ++run;
  if (run < 2 || run >= street.size() || !IsBlank(street[run])) return {};
  return street.substr(run - 2, 2);
}

// The code of the digits: framed, with their check digit.
std::string Framed(const std::string& digits) {
  int sum = 0;
  for (char c : digits) sum += c - '0';
  const char check = static_cast<char>('0' + (10 - sum % 10) % 10);
  return kFrame + digits + check + kFrame;
}

// The bars of a code of that many digits with its check digit and frame.
int BarsOf(size_t digits) { return static_cast<int>(5 * (digits + 1) + 2); }

}  // namespace

std::string CPostnet::Compose(const std::string& zip, const std::string& street) {
  std::string digits = ZipDigits(zip);
  if (digits.empty()) return {};
  if (digits.size() == 9) digits += DeliveryPoint(street);
  return Framed(digits);
}

std::string CPostnet::Fitting(const std::string& zip, const std::string& street, double room) {
  const std::string zipDigits = ZipDigits(zip);
  if (zipDigits.empty()) return {};
  // Longest first: with the delivery point, the ZIP+4, the five-digit ZIP.
  std::string candidates[] = {zipDigits.size() == 9 ? zipDigits + DeliveryPoint(street) : zipDigits, zipDigits,
                              zipDigits.substr(0, 5)};
  for (const std::string& digits : candidates)
    if (Width(BarsOf(digits.size())) <= room) return Framed(digits);
  return {};
}

bool CPostnet::IsUnitedStates(const std::string& country) {
  std::string letters;
  for (char c : country)
    if (c != '.' && !IsBlank(c)) letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const char* name : {"", "US", "USA", "UNITEDSTATES", "UNITEDSTATESOFAMERICA"})
    if (letters == name) return true;
  return false;
}

bool CPostnet::IsMalformedZip(const std::string& zip) { return !Trimmed(zip).empty() && ZipDigits(zip).empty(); }

std::string CPostnet::Pattern(const std::string& code) {
  std::string bars;
  for (char c : code) {
    if (c == kFrame)
      bars += kFullMark;
    else if (IsDigit(c))
      bars += kDigitBars[c - '0'];
  }
  return bars;
}

double CPostnet::Width(int bars) { return bars > 0 ? (bars - 1) * kPitch + kBarWidth : 0; }

double CPostnet::SampleWidth(const std::string& zip) { return Width(zip.size() > 5 ? kLongBars : kShortBars); }

void CPostnet::Draw(CPrintCanvas& canvas, double x, double y, const std::string& code) {
  const double base = y - kFullBar;
  for (char bar : Pattern(code)) {
    const double height = bar == kFullMark ? kFullBar : kHalfBar;
    canvas.FillBar({x, base + height, x + kBarWidth, base});
    x += kPitch;
  }
}

/*
 * Finds the code page that a number, a dBASE language byte or a written name stands for, and
 * decodes bytes with it. FromDbfLanguage and the numeric names lead to FromNumber, which picks a
 * built-in kind, builds a table or opens an ICU converter through FromConverterName; other names
 * go to ICU directly. The kind set there decides which way Decode takes. A page that cannot be
 * found or opened comes back as an empty optional, so callers must test the result before
 * decoding.
 */
#include "exchange/io/ImportCodePage.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace {

// dBASE language bytes and the code pages they name.
struct LanguageCodePage {
  uint8_t language;
  int codePage;
};
// Each number here is passed to FromNumber, which refuses plain numbers above 9999. A page such as
// 10007 therefore needs its entry in kMacCodePages as well.
constexpr LanguageCodePage kLanguages[] = {
    {0x01, 437},   {0x02, 850},   {0x03, 1252},  {0x04, 10000}, {0x08, 865},   {0x09, 437},   {0x0A, 850},
    {0x0B, 437},   {0x0D, 437},   {0x0E, 850},   {0x0F, 437},   {0x10, 850},   {0x11, 437},   {0x12, 850},
    {0x13, 932},   {0x14, 850},   {0x15, 437},   {0x16, 850},   {0x17, 865},   {0x18, 437},   {0x19, 437},
    {0x1A, 850},   {0x1B, 437},   {0x1C, 863},   {0x1D, 850},   {0x1F, 852},   {0x22, 852},   {0x23, 852},
    {0x24, 860},   {0x25, 850},   {0x26, 866},   {0x37, 850},   {0x40, 852},   {0x4D, 936},   {0x4E, 949},
    {0x4F, 950},   {0x50, 874},   {0x57, 1252},  {0x58, 1252},  {0x59, 1252},  {0x64, 852},   {0x65, 866},
    {0x66, 865},   {0x67, 861},   {0x69, 620},   {0x6A, 737},   {0x6B, 857},   {0x6C, 863},   {0x78, 950},
    {0x79, 949},   {0x7A, 936},   {0x7B, 932},   {0x7C, 874},   {0x7D, 1255},  {0x7E, 1256},  {0x86, 737},
    {0x87, 852},   {0x88, 857},   {0x96, 10007}, {0x97, 10029}, {0x98, 10006}, {0xC8, 1250},  {0xC9, 1251},
    {0xCA, 1254},  {0xCB, 1253},  {0xCC, 1257},
};

// The Apple code pages by number, under ICU's names.
struct NamedCodePage {
  int codePage;
  const char* name;
};
constexpr NamedCodePage kMacCodePages[] = {
    {10000, "macintosh"}, {10006, "x-mac-greek"}, {10007, "x-mac-cyrillic"}, {10029, "x-mac-centraleurroman"}};

// Mazovia, the Polish DOS code page: code page 437 with Polish letters in
// these places.
struct MazoviaLetter {
  uint8_t byte;
  char32_t letter;
};
constexpr int kMazoviaBase = 437;
// Each byte must be 0x80 or higher, because its place in the table is the byte less 0x80: 0x86
// fills entry 6.
constexpr MazoviaLetter kMazoviaLetters[] = {
    {0x86, 0x0105}, {0x8D, 0x0107}, {0x8F, 0x0104}, {0x90, 0x0118}, {0x91, 0x0119}, {0x92, 0x0142},
    {0x95, 0x0106}, {0x98, 0x015A}, {0x9C, 0x0141}, {0x9E, 0x015B}, {0xA0, 0x0179}, {0xA1, 0x017B},
    {0xA3, 0x00D3}, {0xA4, 0x0144}, {0xA5, 0x0143}, {0xA6, 0x017A}, {0xA7, 0x017C}};

// A .cpg name is a short line; anything longer names nothing.
constexpr size_t kLongestName = 64;
// What a converter gives for a byte it has no character for.
constexpr char32_t kReplacement = 0xFFFD;
// A converter fills a buffer of this many units at a time.
constexpr size_t kConvertedPiece = 4096;

std::string Upper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

// The result is a view into the caller's text, which must outlive it.
std::string_view TrimmedName(std::string_view text) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool NameStartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The limit of five digits keeps the later std::stoi within the range of an int; an empty text is
// not a number.
bool AllDigits(std::string_view text) {
  return !text.empty() && text.size() <= 5 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The text after one of the prefixes that name a code page by number.
std::string_view WithoutNumberPrefix(std::string_view name) {
  // The first match wins, so a longer prefix must stand before its shorter form: with "WINDOWS"
  // first, "WINDOWS-1252" would leave "-1252", which is not all digits.
  for (std::string_view prefix : {"WINDOWS-", "WINDOWS", "ANSI ", "OEM ", "IBM-", "IBM", "CP-", "CP", "MS"})
    if (NameStartsWith(name, prefix)) return TrimmedName(name.substr(prefix.size()));
  return name;
}

}  // namespace

void CImportCodePage::ConverterClose::operator()(UConverter* converter) const { ucnv_close(converter); }

CImportCodePage::CImportCodePage() = default;
CImportCodePage::~CImportCodePage() = default;
CImportCodePage::CImportCodePage(CImportCodePage&&) noexcept = default;
CImportCodePage& CImportCodePage::operator=(CImportCodePage&&) noexcept = default;

// The page takes ownership of the opened converter. ICU's warnings do not count as failures here,
// so a converter opened with one is kept.
std::optional<CImportCodePage> CImportCodePage::FromConverterName(const char* name) {
  UErrorCode error = U_ZERO_ERROR;
  UConverter* converter = ucnv_open(name, &error);
  if (U_FAILURE(error) || !converter) return std::nullopt;
  CImportCodePage page;
  page.kind_ = Kind::kConverter;
  page.converter_.reset(converter);
  return page;
}

std::optional<CImportCodePage> CImportCodePage::FromNumber(int number) {
  CImportCodePage page;
  if (number == kUtf8) {
    page.kind_ = Kind::kUtf8;
    return page;
  }
  if (number == kWindows1252) {
    page.kind_ = Kind::kWindows1252;
    return page;
  }
  // Code page 437 is none of the special numbers, so the inner call gives a page with a converter,
  // which the loop below needs. That converter is used just to fill the table and is closed with
  // dos on return.
  if (number == kMazovia) {
    std::optional<CImportCodePage> dos = FromNumber(kMazoviaBase);
    if (!dos) return std::nullopt;
    // The code points of code page 437, then the Polish letters over them.
    page.kind_ = Kind::kTable;
    for (int b = 0; b < 128; ++b) {
      const char byte = static_cast<char>(0x80 + b);
      UChar unit = 0;
      UErrorCode error = U_ZERO_ERROR;
      // The one unit leaves no room for a terminating zero. ICU reports that as a warning, not a
      // failure, so U_SUCCESS still holds for a byte that gives one unit.
      ucnv_toUChars(dos->converter_.get(), &unit, 1, &byte, 1, &error);
      page.upper_[b] = U_SUCCESS(error) ? unit : kReplacement;
    }
    // This has to follow the loop above, which would otherwise write the letters of code page 437
    // back over these places.
    for (const MazoviaLetter& m : kMazoviaLetters) page.upper_[m.byte - 0x80] = m.letter;
    return page;
  }
  // The Apple pages are looked up before the range check, which would turn 10000 and above away.
  for (const NamedCodePage& mac : kMacCodePages)
    if (mac.codePage == number) return FromConverterName(mac.name);
  if (number <= 0 || number > 9999) return std::nullopt;
  // ICU is asked for these pages by their Windows names: 1250 becomes "windows-1250", while 850
  // becomes "cp850".
  const bool windows = number == 874 || (number >= 1250 && number <= 1258);
  const std::string name = (windows ? "windows-" : "cp") + std::to_string(number);
  return FromConverterName(name.c_str());
}

// A byte missing from the table, such as 0, gives no page, and so does a listed one whose
// converter ICU cannot open.
std::optional<CImportCodePage> CImportCodePage::FromDbfLanguage(uint8_t language) {
  for (const LanguageCodePage& l : kLanguages)
    if (l.language == language) return FromNumber(l.codePage);
  return std::nullopt;
}

std::optional<CImportCodePage> CImportCodePage::FromName(std::string_view name) {
  const std::string upper = Upper(TrimmedName(name));
  if (upper.empty() || upper.size() > kLongestName) return std::nullopt;
  if (upper == "UTF-8" || upper == "UTF8") return FromNumber(kUtf8);
  // The stripped form serves the digit test alone; if it is not a number, the steps below go on
  // with the full name. "CP-850" becomes 850 here.
  const std::string_view number = WithoutNumberPrefix(upper);
  if (AllDigits(number)) return FromNumber(std::stoi(std::string(number)));
  const size_t iso = upper.find("8859");
  if (iso != std::string::npos) {
    // Separators after "8859" may be there or not: "ISO8859-2", "ISO_8859_2" and "ISO88592" all
    // leave "2" and open "ISO-8859-2".
    std::string_view part = std::string_view(upper).substr(iso + 4);
    while (!part.empty() && (part.front() == '-' || part.front() == '_')) part.remove_prefix(1);
    if (!AllDigits(part)) return std::nullopt;
    return FromConverterName(("ISO-8859-" + std::string(part)).c_str());
  }
  return FromConverterName(upper.c_str());
}

// The converter reads the whole text, whatever its length, a buffer at a
// time; a sequence it cannot read becomes the replacement character.
DecodedText CImportCodePage::Converted(std::string_view bytes) const {
  // The converter keeps state from one call to the next, so it is reset to keep an earlier text
  // from affecting this one. Although the method is const, it changes that state, so calls on one
  // page must not overlap.
  ucnv_resetToUnicode(converter_.get());
  std::u16string units;
  units.reserve(bytes.size());
  std::array<UChar, kConvertedPiece> piece;
  const char* source = bytes.data();
  UErrorCode error = U_ZERO_ERROR;
  do {
    // ICU functions return at once when handed a failure code, so the overflow of the last pass
    // has to be cleared. The source pointer has moved on by then: 10000 single-byte characters
    // come out as 4096, 4096 and 1808 units.
    error = U_ZERO_ERROR;
    UChar* target = piece.data();
    ucnv_toUnicode(converter_.get(), &target, piece.data() + piece.size(), &source, bytes.data() + bytes.size(),
                   nullptr, true, &error);
    units.append(reinterpret_cast<const char16_t*>(piece.data()), static_cast<size_t>(target - piece.data()));
  } while (error == U_BUFFER_OVERFLOW_ERROR);
  // After any other error the units are dropped, and the result is one question mark for each
  // byte, all counted as replaced.
  if (U_FAILURE(error)) return {std::string(bytes.size(), '?'), static_cast<int>(bytes.size())};
  return CImportText::FromUtf16Units(units);
}

DecodedText CImportCodePage::Decode(std::string_view bytes) const {
  switch (kind_) {
    case Kind::kUtf8:
      return CImportText::FromUtf8(bytes);
    case Kind::kWindows1252:
      // These bytes are already in the character set of the result, so they are copied as they are
      // and none is counted as replaced.
      return {std::string(bytes), 0};
    case Kind::kTable:
      return CImportText::FromUpperTable(bytes, upper_);
    case Kind::kConverter:
      return Converted(bytes);
    case Kind::kGuess:
      break;
  }
  return CImportText::Decode(bytes);
}

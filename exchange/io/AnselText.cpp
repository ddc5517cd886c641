#include "exchange/io/AnselText.h"

#include <unicode/unorm2.h>

#include <string>

namespace {

constexpr char16_t kNoCharacter = 0xFFFD;

// The characters of the bytes 0xA0-0xFF; 0 where ANSEL has none.
constexpr char16_t kAnselUpper[96] = {
    // 0xA0: Ł Ø Đ Þ Æ Œ ʹ · ♭ ® ± Ơ Ư ʼ
    0, 0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, 0x00B7, 0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF,
    0x02BC, 0,
    // 0xB0: ʻ ł ø đ þ æ œ ʺ ı £ ð, ơ ư, empty and black box (GEDCOM)
    0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA, 0x0131, 0x00A3, 0x00F0, 0, 0x01A1, 0x01B0,
    0x25A1, 0x25A0,
    // 0xC0: ° ℓ ℗ © ♯ ¿ ¡ ß €, midline e and o and ß (GEDCOM)
    0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF, 0x20AC, 0, 0, 0, 0, 0x0065, 0x006F, 0x00DF,
    // 0xD0
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xE0: combining hook above, grave, acute, circumflex, tilde, macron,
    // breve, dot above, diaeresis, caron, ring above, ligature halves, comma
    // above right, double acute, candrabindu
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307, 0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21,
    0x0315, 0x030B, 0x0310,
    // 0xF0: cedilla, ogonek, dot below, diaeresis below, ring below, double
    // underscore, underscore, comma below, right cedilla, breve below, double
    // tilde halves, high comma centred
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326, 0x031C, 0x032E, 0xFE22, 0xFE23, 0, 0,
    0x0313, 0};

constexpr unsigned char kFirstCombining = 0xE0;

char16_t AnselCharacter(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte < 0xA0) return kNoCharacter;
  const char16_t character = kAnselUpper[byte - 0xA0];
  return character != 0 ? character : kNoCharacter;
}

// The UTF-16 text of the bytes, each letter followed by the diacritics
// written before it.
std::u16string Reordered(std::string_view bytes) {
  std::u16string units;
  units.reserve(bytes.size());
  std::u16string marks;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    const char16_t character = AnselCharacter(byte);
    if (byte >= kFirstCombining && character != kNoCharacter) {
      marks += character;
      continue;
    }
    units += character;
    units += marks;
    marks.clear();
  }
  return units + marks;
}

}  // namespace

DecodedText CAnselText::Decode(std::string_view bytes) {
  const std::u16string units = Reordered(bytes);
  UErrorCode error = U_ZERO_ERROR;
  const UNormalizer2* composer = unorm2_getNFCInstance(&error);
  std::u16string composed(units.size(), u'\0');
  int32_t length = 0;
  if (U_SUCCESS(error))
    length = unorm2_normalize(composer, reinterpret_cast<const UChar*>(units.data()),
                              static_cast<int32_t>(units.size()), reinterpret_cast<UChar*>(composed.data()),
                              static_cast<int32_t>(composed.size()), &error);
  if (U_FAILURE(error)) return CImportText::FromUtf16Units(units);
  composed.resize(static_cast<size_t>(length));
  return CImportText::FromUtf16Units(composed);
}

#include "core/record/TextCompare.h"

#include <array>

namespace {

// The primary weights of one byte: one, or two for Æ, Œ, ß and Þ (second 0
// when there is one only).
struct Weights {
  unsigned char first = 0;
  unsigned char second = 0;
};

constexpr unsigned char FoldAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// The base letters (or ASCII forms) of the bytes above ASCII that weigh as
// something else than themselves, upper- and lower-case forms alike.
struct Base {
  unsigned char from;
  unsigned char to;  // inclusive
  const char* weighs;
};
constexpr Base kBases[] = {
    {0x83, 0x83, "f"},   // ƒ
    {0x8A, 0x8A, "s"},   // Š
    {0x8C, 0x8C, "oe"},  // Œ
    {0x8E, 0x8E, "z"},   // Ž
    {0x91, 0x92, "'"},   // ‘ ’
    {0x93, 0x94, "\""},  // “ ”
    {0x96, 0x97, "-"},   // – —
    {0x9A, 0x9A, "s"},   // š
    {0x9C, 0x9C, "oe"},  // œ
    {0x9E, 0x9E, "z"},   // ž
    {0x9F, 0x9F, "y"},   // Ÿ
    {0xA0, 0xA0, " "},   // no-break space
    {0xAA, 0xAA, "a"},   // ª
    {0xAD, 0xAD, "-"},   // soft hyphen
    {0xB2, 0xB2, "2"},   // ²
    {0xB3, 0xB3, "3"},   // ³
    {0xB9, 0xB9, "1"},   // ¹
    {0xBA, 0xBA, "o"},   // º
    {0xC0, 0xC5, "a"},   // À-Å
    {0xC6, 0xC6, "ae"},  // Æ
    {0xC7, 0xC7, "c"},   // Ç
    {0xC8, 0xCB, "e"},   // È-Ë
    {0xCC, 0xCF, "i"},   // Ì-Ï
    {0xD0, 0xD0, "d"},   // Ð
    {0xD1, 0xD1, "n"},   // Ñ
    {0xD2, 0xD6, "o"},   // Ò-Ö
    {0xD8, 0xD8, "o"},   // Ø
    {0xD9, 0xDC, "u"},   // Ù-Ü
    {0xDD, 0xDD, "y"},   // Ý
    {0xDE, 0xDE, "th"},  // Þ
    {0xDF, 0xDF, "ss"},  // ß
    {0xE0, 0xE5, "a"},   // à-å
    {0xE6, 0xE6, "ae"},  // æ
    {0xE7, 0xE7, "c"},   // ç
    {0xE8, 0xEB, "e"},   // è-ë
    {0xEC, 0xEF, "i"},   // ì-ï
    {0xF0, 0xF0, "d"},   // ð
    {0xF1, 0xF1, "n"},   // ñ
    {0xF2, 0xF6, "o"},   // ò-ö
    {0xF8, 0xF8, "o"},   // ø
    {0xF9, 0xFC, "u"},   // ù-ü
    {0xFD, 0xFD, "y"},   // ý
    {0xFE, 0xFE, "th"},  // þ
    {0xFF, 0xFF, "y"},   // ÿ
};

constexpr std::array<Weights, 256> BuildPrimaryWeights() {
  std::array<Weights, 256> table{};
  for (int c = 1; c < 256; ++c) table[c].first = FoldAscii(static_cast<unsigned char>(c));
  for (const Base& base : kBases)
    for (int c = base.from; c <= base.to; ++c)
      table[c] = {static_cast<unsigned char>(base.weighs[0]), static_cast<unsigned char>(base.weighs[1])};
  return table;
}

constexpr std::array<Weights, 256> kPrimary = BuildPrimaryWeights();

// Every character weighs something (zero ends a text) and nothing weighs
// more than one byte: the first level needs no escaping in a key.
constexpr bool AllCharactersWeigh() {
  for (int c = 1; c < 256; ++c)
    if (kPrimary[c].first == 0) return false;
  return true;
}
static_assert(AllCharactersWeigh());
static_assert(kPrimary['Z'].first == 'z' && kPrimary[0xC5].first == 'a' && kPrimary[0xDF].second == 's');

// The primary weights of a text one after the other; 0 at its end.
class PrimaryWeights {
 public:
  PrimaryWeights(const char* text, size_t n) : text_(text), left_(n) {}

  unsigned char Next() {
    if (pending_) {
      const unsigned char weight = pending_;
      pending_ = 0;
      return weight;
    }
    if (left_ == 0 || *text_ == 0) return 0;
    --left_;
    const Weights& weights = kPrimary[static_cast<unsigned char>(*text_++)];
    pending_ = weights.second;
    return weights.first;
  }

 private:
  const char* text_;
  size_t left_;
  unsigned char pending_ = 0;
};

// The second level: the texts folded to lower case, byte by byte.
int CompareFolded(const char* a, const char* b, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    const int x = FoldCase1252(static_cast<unsigned char>(a[i]));
    const int y = FoldCase1252(static_cast<unsigned char>(b[i]));
    if (x != y || x == 0) return x - y;
  }
  return 0;
}

}  // namespace

unsigned char FoldCase1252(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + ('a' - 'A'));
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);  // À-Þ but ×
  switch (c) {
    case 0x8A:  // Š
    case 0x8C:  // Œ
    case 0x8E:  // Ž
      return static_cast<unsigned char>(c + 0x10);
    case 0x9F:  // Ÿ
      return 0xFF;
    default:
      return c;
  }
}

unsigned char ToUpper1252(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - ('a' - 'A'));
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);  // à-þ but ÷
  switch (c) {
    case 0x9A:  // š
    case 0x9C:  // œ
    case 0x9E:  // ž
      return static_cast<unsigned char>(c - 0x10);
    case 0xFF:  // ÿ
      return 0x9F;
    default:
      return c;
  }
}

int CompareNoCase1252(const char* a, const char* b, size_t n) {
  PrimaryWeights x(a, n);
  PrimaryWeights y(b, n);
  for (;;) {
    const int wx = x.Next();
    const int wy = y.Next();
    if (wx != wy) return wx - wy;
    if (wx == 0) break;
  }
  return CompareFolded(a, b, n);
}

int CompareNoCase1252(const char* a, const char* b) { return CompareNoCase1252(a, b, static_cast<size_t>(-1)); }

// The key is the primary weights, a zero (which sorts a text before every
// longer one of the same weights), then the folded bytes.
// It is written in place: room for two weights and one folded byte for each
// byte, and the zero, cut to what was written.
void AppendSortKey1252(std::string& key, const char* text, size_t n) {
  size_t length = 0;
  while (length < n && text[length]) ++length;
  const size_t start = key.size();
  key.resize(start + 3 * length + 1);
  char* out = key.data() + start;
  for (size_t i = 0; i < length; ++i) {
    const Weights& weights = kPrimary[static_cast<unsigned char>(text[i])];
    *out++ = static_cast<char>(weights.first);
    if (weights.second) *out++ = static_cast<char>(weights.second);
  }
  *out++ = '\0';
  for (size_t i = 0; i < length; ++i) *out++ = static_cast<char>(FoldCase1252(static_cast<unsigned char>(text[i])));
  key.resize(static_cast<size_t>(out - key.data()));
}

#include "core/record/TextCompare.h"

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
  for (size_t i = 0; i < n; ++i) {
    const int x = FoldCase1252(static_cast<unsigned char>(a[i]));
    const int y = FoldCase1252(static_cast<unsigned char>(b[i]));
    if (x != y || x == 0) return x - y;
  }
  return 0;
}

int CompareNoCase1252(const char* a, const char* b) { return CompareNoCase1252(a, b, static_cast<size_t>(-1)); }

#pragma once

#include <array>
#include <memory>

class wxFont;

// The process-wide cache of the eighteen sans-serif screen fonts that
// self-drawn controls use, each made on first use of its type number:
// type = 6 x size (0: 8, 1: 10, 2: 12 points) + 3 x bold (700 instead of 400)
// + style (0 plain, 1 underlined, 2 italic). The cache is emptied when the wx
// application ends.
class CFontA {
 public:
  static constexpr int kTypeCount = 18;

  // The one cache of the process.
  static CFontA& Get();

  // The cached font of that type, made when its slot is empty; nullptr for a
  // type outside 0-17 or when the font cannot be made.
  const wxFont* GetFont(int type);

  // Makes the font of that type, replacing any font in its slot; false for a
  // type outside 0-17 or when the font cannot be made.
  bool CreateFontOfType(int type);

  // Deletes every cached font.
  void Empty();

 private:
  CFontA() = default;
  ~CFontA();

  std::array<std::unique_ptr<wxFont>, kTypeCount> fonts_;
};

#pragma once

// How the bytes of an import file's text are read into the book's
// Windows-1252: as UTF-8, as Windows-1252 itself, as another code page of
// Windows or DOS (through ICU, or the program's own table where ICU has
// none), or, when the file does not say, as the text readers guess (UTF-8
// when the bytes are valid UTF-8, else Windows-1252). A character that
// Windows-1252 cannot hold becomes '?' and is counted.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "exchange/io/ImportText.h"

struct UConverter;

class CImportCodePage {
 public:
  // The code page numbers the readers name besides those of Windows and DOS.
  static constexpr int kUtf8 = 65001;
  static constexpr int kMazovia = 620;
  static constexpr int kWindows1252 = 1252;

  // Read as the text readers guess.
  CImportCodePage();
  ~CImportCodePage();
  CImportCodePage(CImportCodePage&&) noexcept;
  CImportCodePage& operator=(CImportCodePage&&) noexcept;

  // A code page by its number (437, 850, 1251, 65001, ...); none when the
  // number is not one that can be read.
  static std::optional<CImportCodePage> FromNumber(int number);
  // The code page a dBASE table's language byte names; none for 0 and for
  // bytes that name none.
  static std::optional<CImportCodePage> FromDbfLanguage(uint8_t language);
  // The code page a ".cpg" file beside a table names ("UTF-8", "1251",
  // "CP866", "ANSI 1252", "ISO-8859-2", ...); none when it names none that
  // can be read.
  static std::optional<CImportCodePage> FromName(std::string_view name);

  DecodedText Decode(std::string_view bytes) const;

 private:
  enum class Kind { kGuess, kUtf8, kWindows1252, kTable, kConverter };
  struct ConverterClose {
    void operator()(UConverter* converter) const;
  };

  static std::optional<CImportCodePage> FromConverterName(const char* name);
  DecodedText Converted(std::string_view bytes) const;

  Kind kind_ = Kind::kGuess;
  std::array<char32_t, 128> upper_{};
  std::unique_ptr<UConverter, ConverterClose> converter_;
};

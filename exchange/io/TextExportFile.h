#pragma once

// A text file of the text export: one header line and one line per record,
// composed from "#,String" texts. A header text is pairs of a column width
// (decimal) and a caption, a record text the column values in the same
// order; every item is followed by the byte 0x01, and a single blank stands
// for an empty item. Lines are written in UTF-8 and end in CR LF; the file
// appears under its name when Close puts it in place.

#include <string>
#include <string_view>
#include <vector>

#include "exchange/io/ExportFile.h"

// Format ids of the text export files.
constexpr int kExportCommaDelimited = 3770;
constexpr int kExportTabDelimited = 3771;
constexpr int kExportFixedWidth = 3772;
constexpr int kExportReserved3773 = 3773;
constexpr int kExportReserved3774 = 3774;
constexpr int kExportQuotedComma = 3775;

class CTextExportFile {
 public:
  // The byte that ends each item of a "#,String" text.
  static constexpr char kItemEnd = '\x01';

  virtual ~CTextExportFile() = default;

  // Asks before an existing file is replaced; false when it may not be or
  // the file cannot be begun (the reason shown).
  virtual bool Open(const std::string& path);
  // Puts the file in place; true at once when it is not open.
  virtual bool Close();
  virtual bool IsOpen() const { return file_.IsOpen(); }
  // Writes text (Windows-1252) in UTF-8 and the line end.
  virtual bool WriteLine(const std::string& text);
  // Takes the widths and captions; writes the header line when writeLine.
  virtual bool WriteHeader(const std::string& headerText, bool writeLine);
  // Writes one record line of exactly as many values as the header had pairs.
  virtual bool WriteRecord(const std::string& recordText);
  // Drops the file after a failed export.
  void Abandon() { file_.Abandon(); }

  void SetFormat(int formatId) { format_ = formatId; }
  int GetFormat() const { return format_; }
  size_t GetColumnCount() const { return widths_.size(); }

  // The items of a "#,String" text, as views into it (items replaced).
  static void Items(std::string_view text, std::vector<std::string_view>& items);

 protected:
  // Appends one line of items (captions when header is true, else values)
  // to line.
  virtual void FormatLine(const std::vector<std::string_view>& items, bool header, std::string& line) const = 0;
  const std::vector<int>& Widths() const { return widths_; }

 private:
  bool WriteItems(bool header);

  CExportFile file_;
  int format_ = 0;
  std::vector<int> widths_;
  std::vector<std::string> captions_;
  // The items and the line of the record being written, kept for the next.
  std::vector<std::string_view> items_;
  std::string line_;
};

// Comma-, tab- and quoted-comma-delimited lines. Comma and tab lines quote
// a value that holds the delimiter, a double quote, CR or LF (quotes
// doubled); quoted-comma lines quote every value.
class CDelimitedExportFile : public CTextExportFile {
 protected:
  void FormatLine(const std::vector<std::string_view>& items, bool header, std::string& line) const override;
};

// Fixed-width lines: item k starts at the sum of the widths before it; a
// longer item moves the rest of the line to the right.
class CFixedWidthExportFile : public CTextExportFile {
 protected:
  void FormatLine(const std::vector<std::string_view>& items, bool header, std::string& line) const override;
};

#pragma once

// A small CSV writer for the benchmarks: reads an open book by name (one
// query for the whole book, as a read-only walk such as an export reads it) and
// writes one line per address in abook's "allcsv" column order (name, e-mail,
// address, address 2, city, state, zip, country, home phone, work phone, fax,
// mobile, nick, URL, notes), every value quoted, so that abook can read the
// same rows and both programs are timed on the same data. Every column holds
// the address's value (the nick: its first name, as it is known by).

#include <array>
#include <cstdio>
#include <string>

#include "core/record/FieldIds.h"
#include "core/store/ABDatabase.h"
#include "core/store/KelvorDocData.h"
#include "kordex/Kordex32.h"

class CCsvWalkWriter {
 public:
  explicit CCsvWalkWriter(CKelvorDocData& data) : data_(data) {}

  // Writes every address of the data's open book to path; the number of
  // addresses written, or -1 when the file cannot be written.
  int Write(const std::string& path) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return -1;
    int written = 0;
    std::string line;
    AddrRecExt ext{};
    AddrRec rec{};
    rec.ext = &ext;
    const bool read = data_.GetDatabase()->ForEachRecord(kordex::kIndexByName, false, &rec, [&](const AddrRec& each) {
      Line(each, line);
      std::fwrite(line.data(), 1, line.size(), out);
      ++written;
      return true;
    });
    return std::fclose(out) == 0 && read ? written : -1;
  }

 // The field of each column (the first: the name, here the first and last
  // name joined); kNone for a column no one field holds.
  static constexpr int kNone = -1;
  static constexpr std::array<int, 15> kColumns{kNone,          kFieldEmail,    kFieldAddressLine1,
                                                kFieldAddressLine2, kFieldCity,  kFieldState,
                                                kFieldZip,      kFieldCountry,  kFieldHomePhone,
                                                kFieldWorkPhone, kFieldWorkFax, kFieldCellularPhone,
                                                kFieldFirstName, kFieldHomePage, kFieldNote};

 private:

  void Line(const AddrRec& rec, std::string& line) {
    line.clear();
    for (size_t c = 0; c < kColumns.size(); ++c) {
      if (c) line += ',';
      if (c == 0) {
        Field(rec, kFieldFirstName);
        std::string name = field_;
        Field(rec, kFieldLastName);
        Quote(name.empty() ? field_ : name + " " + field_, line);
      } else {
        Field(rec, kColumns[c]);
        Quote(field_, line);
      }
    }
    line += '\n';
  }

  void Field(const AddrRec& rec, int id) {
    field_.clear();
    if (id != kNone) data_.GetFieldTextFor(&rec, nullptr, id, field_, false, false, false);
  }

  // Quoted, inner quotes doubled, line breaks kept as one space (abook reads
  // one record per line).
  static void Quote(const std::string& text, std::string& line) {
    line += '"';
    for (const char c : text) {
      if (c == '"') line += "\"\"";
      else if (c == '\r') continue;
      else line += c == '\n' ? ' ' : c;
    }
    line += '"';
  }

  CKelvorDocData& data_;
  std::string field_;
};

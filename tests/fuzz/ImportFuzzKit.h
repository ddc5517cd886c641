#pragma once

// What the import readers' fuzz targets share: quiet message boxes, a
// matcher that maps every field to a column, and a loop that reads every
// record of the input.

#include <string>
#include <vector>

#include "core/services/UserPrompts.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/KelvorDocData.h"
#include "exchange/io/ImportUi.h"
#include "exchange/io/Importer.h"

class QuietImportUi : public UserPrompts, public ImportUi {
 public:
  QuietImportUi() {
    UserPrompts::Install(this);
    ImportUi::Install(this);
  }
  int ShowMessage(const std::string&, long style) override { return DefaultAnswer(style); }
  void BeginBusy() override {}
  void EndBusy() override {}
  // Field k takes column k % (columns + 1), so some fields stay unmatched.
  bool MatchFields(CKelvorDocData&, const std::vector<std::string>& names, ColumnMap& map) override {
    for (int k = 0; k < kExchangeFieldCount; ++k)
      map[k] = static_cast<int16_t>(k % (names.size() + 1) == names.size() ? -1 : k % (names.size() + 1));
    return true;
  }
  bool ChooseFile(std::string&, const std::string&) override { return false; }
};

// Opens the bytes with reader and reads every record.
inline void ImportAll(CImporter& reader, const uint8_t* data, size_t size) {
  static QuietImportUi ui;
  static ProgramOptions options;
  static CKelvorDocData document(options);
  reader.Init();
  reader.Attach(&document);
  if (!reader.OpenBytes(std::string(reinterpret_cast<const char*>(data), size))) return;
  AddrRec rec{};
  AddrRecExt ext{};
  rec.ext = &ext;
  while (reader.ReadRecord(&rec)) {
    rec = AddrRec{};
    ext = AddrRecExt{};
    rec.ext = &ext;
  }
  reader.Close();
}

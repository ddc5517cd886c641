// An address-book file as found on disk: any file is opened (or refused),
// walked and closed without fault.

#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/record/FieldIds.h"
#include "core/store/ABAddressDatabase.h"
#include "tests/fuzz/FuzzHome.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

const std::string& Path() {
  static FuzzHome home;
  static const std::string path = home.Path("fuzz.AB2");
  return path;
}

std::string FileBytes() {
  std::ifstream in(Path(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(Path(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  CABAddressDatabase book;
  if (!book.StartSession(true) || !book.OpenFile(Path(), "fuzz")) return 0;
  int visited = 0;
  for (bool more = book.First(0); more && visited < 5000; more = book.Next()) ++visited;
  book.ForEachRecord(1, true, book.GetCurrent(), [](const AddrRec&) { return true; });
  book.GetRecordCount();
  book.CloseFile();
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  std::remove(Path().c_str());
  {
    CABAddressDatabase book;
    if (!book.StartSession(true) || !book.CreateFile(Path())) return {};
    for (const char* name : {"Avery", "Brook", "Castellano"}) {
      book.BlankRecord();
      book.SetField(kFieldLastName, name);
      book.AddRecord();
    }
    book.CloseFile();
  }
  const std::string current = FileBytes();
  // The same book as the engine wrote it before its name keys followed the
  // one comparison: opening it rewrites every record.
  sqlite3* db = nullptr;
  if (sqlite3_open(Path().c_str(), &db) == SQLITE_OK)
    sqlite3_exec(db, "UPDATE book SET format = 'Kelvor address book 2'", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return {current, FileBytes()};
}

// The list cache's stored image of a book, as found in "ab6.cfg": a book is
// cached once, then each input replaces the first stored part of its image
// and the image is loaded back.

#include <string>
#include <vector>

#include "core/record/FieldIds.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABConfigFile.h"
#include "core/store/ABOpenFileCache.h"
#include "tests/fuzz/FuzzHome.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

using Lists = CABOpenFileCache::BookLists;

struct CachedBook {
  FuzzHome home;
  std::string path = home.Path("Friends.AB2");
  CABConfigFile config;

  CachedBook() {
    CABAddressDatabase book;
    book.StartSession(true);
    book.CreateFile(path);
    book.BlankRecord();
    book.SetField(kFieldLastName, "Avery");
    book.AddRecord();
    book.CloseFile();
    Lists lists;
    lists.rows = {{"Avery, Jo", 1}, {"Brook, Al", 2}};
    lists.entryLists[0] = {"Avery", "Brook"};
    lists.pairs = {{"Springfield", "IL"}};
    CABOpenFileCache(config).SaveList(path, lists);
  }
};

CachedBook& Book() {
  static CachedBook book;
  return book;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CachedBook& book = Book();
  book.config.PutCacheBlob(0, 0, data, size);
  Lists lists;
  CABOpenFileCache(book.config).LoadList(book.path, lists);
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  CachedBook& book = Book();
  std::vector<char> part(24576);
  for (size_t length : {part.size(), size_t{4096}, size_t{256}, size_t{64}})
    if (book.config.GetCacheBlob(0, 0, part.data(), length)) return {std::string(part.data(), length)};
  return {std::string(64, '\0')};
}

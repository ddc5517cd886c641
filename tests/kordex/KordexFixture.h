#pragma once

// A session with the address-book engine over a book in a temporary folder,
// with helpers that name records by their last and first names.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kordex/Kordex32.h"
#include "tests/support/TempHome.h"

class KordexFixture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(Call(kordex::kOpStartSession), kordex::kDone); }
  void TearDown() override { FreeRecord(rec_); }

  static void FreeRecord(AddrRec* rec) {
    if (!rec) return;
    delete rec->ext;
    delete rec;
  }

  int Call(int op, int32_t param = 0, const void* buffer = nullptr) {
    return KordexEntry(&context_, &rec_, op, param, const_cast<void*>(buffer));
  }
  int CallOn(AddrRec* rec, int op, int32_t param = 0, const void* buffer = nullptr) {
    return KordexEntry(&context_, &rec, op, param, const_cast<void*>(buffer));
  }
  int CallPath(int op, const std::string& path) { return Call(op, 0, path.c_str()); }

  // Creates the book `name` in the temporary folder and opens it.
  int CreateBook(const std::string& name = "Home.AB2") {
    path_ = home_.Path(name);
    const int result = CallPath(kordex::kOpCreateFile, path_);
    return result == kordex::kDone ? CallPath(kordex::kOpOpenCreated, path_) : result;
  }
  int Close() { return CallPath(kordex::kOpCloseFile, path_); }
  // Opens path_, with the password when one is given.
  int Open(const std::string& password = "", kordex::OpenRequest* out = nullptr) {
    kordex::OpenRequest request;
    request.path = path_.c_str();
    password.copy(request.password, sizeof request.password);
    const int result = Call(password.empty() ? kordex::kOpOpenFile : kordex::kOpOpenWithPassword, 0, &request);
    if (out) *out = request;
    return result;
  }

  // Blanks the current record, names it and adds it; its id, or 0 on failure.
  int32_t Add(const char* last, const char* first = "") {
    Call(kordex::kOpBlankRecord);
    SetName(last, first);
    return Call(kordex::kOpAddRecord) == kordex::kDone ? rec_->id : 0;
  }
  void SetName(const char* last, const char* first) {
    std::strncpy(rec_->lastName, last, sizeof rec_->lastName - 1);
    std::strncpy(rec_->firstName, first, sizeof rec_->firstName - 1);
  }
  int Goto(int32_t id) { return Call(kordex::kOpGotoRecord, 0, kordex::KordexValue(id)); }

  // The last names met walking `index` from one end to the other.
  std::vector<std::string> Walk(int index, bool forward) {
    std::vector<std::string> names;
    int result = Call(forward ? kordex::kOpFirst : kordex::kOpLast, index);
    while (result == kordex::kDone) {
      names.push_back(rec_->lastName);
      result = Call(forward ? kordex::kOpNext : kordex::kOpPrev, index);
    }
    return names;
  }

  // A second session's view of the record count (what is on disk).
  int CountOnDisk() {
    int32_t context = 0;
    AddrRec* rec = nullptr;
    KordexEntry(&context, &rec, kordex::kOpStartSession, 0, nullptr);
    kordex::OpenRequest request;
    request.path = path_.c_str();
    int count = KordexEntry(&context, &rec, kordex::kOpOpenFile, 0, &request);
    if (count == kordex::kDone) count = KordexEntry(&context, &rec, kordex::kOpRecordCount, 0, nullptr);
    kordex::EndSession(context);
    FreeRecord(rec);
    return count;
  }

  TempHome home_;
  int32_t context_ = 0;
  AddrRec* rec_ = nullptr;
  std::string path_;
};

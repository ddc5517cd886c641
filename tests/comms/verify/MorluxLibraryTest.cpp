/*
 * Exercises address verification in layers: the loaded library, the entries made from book
 * records, and the write-back to the database. The library tests look functions up by name and
 * call them through typed pointers, then repeat the load from a folder without the library. The
 * entry tests open a book, move the database to a record and then add the document's current data,
 * so GotoRecord has to come before each AddVerifyRecords. The entries' records are changed in
 * place, as a run would change them, before they are written back.
 */
#include <cstring>
#include <string>

#include "comms/verify/DlgVerifyAddresses.h"
#include "comms/verify/MorluxLibrary.h"
#include "comms/verify/VerifyEntries.h"
#include "comms/verify/VerifyWriteBack.h"
#include "tests/comms/verify/VerifyScreensFixture.h"
#include "verify/Morlux32.h"
#include "verify/ams/AmsFields.h"

// The program's loader binds the built library and its five functions.
TEST_F(VerifyScreensTest, TheLoaderBindsTheBuiltLibrary) {
  CMorluxLibrary library;
  ASSERT_TRUE(library.IsLoaded());
  EXPECT_EQ(library.Find<Z4ReadyFunction>(Morlux32::kZ4Ready)(), 0);
  EXPECT_EQ(library.Find<PrintPS3553Function>(Morlux32::kPrintPS3553)(), 1);
  const CPS3553Data form = library.Find<Get3553DataFunction>(Morlux32::kGet3553Data)();
  for (int text = 0; text < CPS3553Data::kTextCount; ++text)
    EXPECT_EQ(form.Get(static_cast<CPS3553Data::Text>(text)), "") << text;
  library.Find<CancelHitFunction>(Morlux32::kCancelHit)();  // no job runs: nothing happens
  // An unknown name gives a null pointer, so a caller must test the result before calling through
  // it.
  EXPECT_EQ(library.Find<void*>("NoSuchFunction"), nullptr);

  VerifyRecord record;
  // The ZIP code and message start as zero bytes, so the values read after the run were put there
  // by the library.
  std::memset(&record, 0, sizeof record);
  AmsFields::Write(record.addressLine1, "500 Elm St");
  AmsFields::Write(record.city, "Anytown NY");
  record.recordId = 77;
  // The array holds pointers, so the library's changes land in record itself.
  VerifyRecord* pointers[] = {&record};
  VerifyRecordArray array{pointers, 1};
  EXPECT_EQ(library.Find<ProcessArrayFunction>(Morlux32::kProcessArray)(&array, nullptr), 1);
  EXPECT_EQ(AmsFields::Read(record.addressLine1), "500 ELM ST");
  EXPECT_EQ(AmsFields::Read(record.zip), "12345-3000");
  EXPECT_EQ(AmsFields::Read(record.message), "Address matched successfully.");
  EXPECT_EQ(+record.recordId, 77);

  for (const auto& [database, status] : {std::pair{"", 1}, std::pair{KV_AMS_EXPIRED_DB, 3}}) {
    Profile::Get().WriteString(CassSettings::kSection, CassSettings::kDatabase, database);
    EXPECT_EQ(IsAmsReady(), status) << database;
  }
}

// Without the library: not resident, and the run's bindings say it could not
// be loaded.
TEST_F(VerifyScreensTest, AMissingLibraryIsToldSo) {
  OpenBook({});
  // The folders belong to the class, not to one object, so they also apply to the loader made on
  // the next line.
  CMorluxLibrary::SetFolders({home_.Root()});
  EXPECT_FALSE(CMorluxLibrary().IsLoaded());
  EXPECT_EQ(IsAmsReady(), 1);
  CDlgVerifyAddresses dialog(frame_, *view_);
  VerifyScript script;
  EXPECT_EQ(dialog.OnVerifyCancel(), 0);
  const std::string failed = "Failed to load the Morlux library or one of the it's components.";
  EXPECT_EQ(script.messages, std::vector<std::string>{failed});
}

// The entries of a record: the name (or the organisation), the primary ZIP
// code cut to five characters, the secondary one whole, texts cut to their
// fields.
TEST_F(VerifyScreensTest, EntriesAreMadeFromTheRecord) {
  BookAddress person{"Ann", "Lee", "Lee & Co", std::string(39, 'L'), "Suite 4", "Anytown", "NY", "12345-6789", "", "", "", "", false};
  person.secondLine1 = "1 Broadway";
  person.secondCity = "Springfield";
  person.secondState = "IL";
  person.secondZip = "62701-0001";
  BookAddress firm{"", "", "Oak Traders", "10 Oak", "", "Anytown", "NY", "12345", "", "", "", "", false};
  const std::vector<int32_t> ids = OpenBook({person, firm});
  CVerifyEntries entries;
  for (int32_t id : ids) {
    ASSERT_TRUE(doc_->GetDatabase()->GotoRecord(id));
    // The result is not the number of entries: each call returns 1 but adds two, so the firm's
    // primary address is at index 2.
    EXPECT_EQ(entries.AddVerifyRecords(doc_->GetData(), true), 1);
  }
  ASSERT_EQ(entries.Size(), 4u);
  const VerifyRecord& primary = *entries.At(0);
  EXPECT_EQ(AmsFields::Read(primary.name), "Ann Lee");
  EXPECT_EQ(AmsFields::Read(primary.organisation), "");
  EXPECT_EQ(AmsFields::Read(primary.addressLine1), std::string(38, 'L'));
  // Of the 39 characters given, 38 are kept at indexes 0 to 37, and index 38 holds the closing
  // zero.
  EXPECT_EQ(primary.addressLine1[38], 0);
  EXPECT_EQ(AmsFields::Read(primary.addressLine2), "Suite 4");
  EXPECT_EQ(AmsFields::Read(primary.zip), "12345");
  EXPECT_EQ(+primary.addressKind, 0);
  EXPECT_EQ(+primary.recordId, ids[0]);
  const VerifyRecord& secondary = *entries.At(1);
  EXPECT_EQ(AmsFields::Read(secondary.addressLine1), "1 Broadway");
  EXPECT_EQ(AmsFields::Read(secondary.city), "Springfield");
  EXPECT_EQ(AmsFields::Read(secondary.zip), "62701-0001");
  // Both entries of a record carry the same id; only the kind tells them apart.
  EXPECT_EQ(+secondary.addressKind, 1);
  EXPECT_EQ(+secondary.recordId, ids[0]);
  EXPECT_EQ(AmsFields::Read(entries.At(2)->name), "Oak Traders");
  EXPECT_EQ(entries.Array()->count, 4);
}

// The write-back is one transaction: when one entry cannot be written,
// none is.
TEST_F(VerifyScreensTest, AFailedWriteBackWritesNothing) {
  BookAddress ann{"Ann", "Lee", "", "12 Main Street", "", "Anytown", "NY", "12345", "", "", "", "", false};
  const std::vector<int32_t> ids = OpenBook({ann, ann});
  CVerifyEntries entries;
  for (int32_t id : ids) {
    ASSERT_TRUE(doc_->GetDatabase()->GotoRecord(id));
    entries.AddVerifyRecords(doc_->GetData(), false);
  }
  VerifyRecordArray* array = entries.Array();
  for (int i = 0; i < array->count; ++i) {
    AmsFields::Write(array->records[i]->zip, "12345-1002");
    AmsFields::Write(array->records[i]->message, "Address matched successfully.");
  }
  // The bad id is on the second entry, so a write-back going in order has already handled the
  // first when it fails. The old ZIP code in the first record then shows that nothing was kept.
  array->records[1]->recordId = ids[1] + 1000;  // no such record
  EXPECT_FALSE(CVerifyWriteBack::WriteBackVerified(*doc_->GetDatabase(), entries, 1));
  EXPECT_EQ(Field(ids[0], kFieldZip), "12345");
  // With the id restored, the same entries can be written: the failed attempt must not block a
  // later one.
  array->records[1]->recordId = ids[1];
  EXPECT_TRUE(CVerifyWriteBack::WriteBackVerified(*doc_->GetDatabase(), entries, 1));
  EXPECT_EQ(Field(ids[0], kFieldZip), "12345-1002");
  EXPECT_EQ(Field(ids[1], kFieldZip), "12345-1002");
}

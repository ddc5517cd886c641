#pragma once

// The reads made while a scope lives share one read transaction of the book
// (CABDatabase::BeginRead), so a run over many records locks the file once.
// Nothing happens for a database without an open book.
//
//   { CABReadScope reads(db); for (id : ids) db->LoadRecordInto(id, rec); }

class CABDatabase;

class CABReadScope {
 public:
  explicit CABReadScope(CABDatabase* db);
  ~CABReadScope();
  CABReadScope(const CABReadScope&) = delete;
  CABReadScope& operator=(const CABReadScope&) = delete;

 private:
  CABDatabase* db_;
};

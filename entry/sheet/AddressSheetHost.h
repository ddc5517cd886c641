#pragma once

#include <cstdint>
#include <vector>

class CABDatabase;
class wxWindow;
struct AddrRec;
struct CardMarksRec;

// What the add/edit sheet asks of the book's view: storing the record in
// hand, stepping through the listed records, printing one record. The sheet
// never writes a record into the book itself.
class AddressSheetHost {
 public:
  virtual ~AddressSheetHost() = default;

  // Store the buffer as a new record (the buffer takes the ids the book
  // gives) or over the record of its id; false, with a message shown, when
  // it could not be stored.
  virtual bool SaveNewRecord(AddrRec& rec, CardMarksRec* marks) = 0;
  virtual bool SaveEditedRecord(AddrRec& rec, CardMarksRec* marks) = 0;

  // Whether the selected row is the first or last of the listed records.
  virtual bool IsFirstRow() = 0;
  virtual bool IsLastRow() = 0;
  // Loads the record of the row after (or before) the selected one into the
  // buffers and selects that row; false at the end of the list.
  virtual bool LoadNeighbourRecord(bool next, AddrRec& rec, CardMarksRec& marks) = 0;

  // Prints the record in hand as a report; false when the program cannot
  // print (the sheet's Print is then off).
  virtual bool CanPrintRecord() { return false; }
  virtual void PrintRecord(wxWindow*) {}

  // The book's database and the ids of the listed records, in list order.
  virtual CABDatabase* GetDatabase() = 0;
  virtual std::vector<int32_t> GetListedRecordIds() = 0;
};

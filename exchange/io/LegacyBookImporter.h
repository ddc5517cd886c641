#pragma once

// Reads an address book of the program's first version: the record file,
// the schema file and the group file beside the chosen ".pab" file (layout
// in LegacyBookLayout.h). Each used record slot becomes one address, its 16
// text columns feeding fixed fields (no field matching), and its group is
// joined by name in the open book, added when the book lacks it. Every
// offset and count the files give is checked against their sizes.

#include <cstdint>
#include <string>

#include "exchange/io/Importer.h"

class CLegacyBookImporter : public CImporter {
 public:
  static constexpr int kColumns = 16;

  using CImporter::CImporter;

  // Opens the three files of the book chosen by path (the schema and group
  // files may be missing, as the user is told).
  bool Open(const std::string& path) override;
  // The record file's bytes, with the side files when Open named them
  // (without them when called alone).
  bool OpenBytes(std::string bytes) override;
  bool ReadHeader() override;
  bool ReadRecord(AddrRec* record) override;
  bool Close() override;
  // The note that some groups were not imported, then the count.
  void ReportResult() override;

  bool ReadRecordCount();
  bool CheckSignatures();
  // The name of the current slot's group into the reader's group name
  // (empty for group 0); false when the group file does not hold it.
  bool ReadGroupName();

 protected:
  int MissingFileMessage() const override;

 private:
  // Reads a side file that exists; isOpen false (61311 shown) when it
  // cannot be read.
  static void ReadSideFile(const std::string& path, std::string& bytes, bool& isOpen);
  bool OpenSideFiles();
  // The record file's signature, checks, count and map: the shared part of
  // both opens.
  bool OpenRecords();
  // False, after 61327, when the current slot does not lie in the file.
  bool SlotInFile();
  // A free slot is passed over and not counted; a slot cut before its end
  // of the file is not free.
  bool IsFreeSlot(int64_t slot) const;
  // The slots that begin in the record file, up to its count, and are not free.
  int64_t UsedSlotsHeld() const;
  static size_t SlotOffset(int64_t slot);
  void TakeColumns(AddrRec* record);
  void JoinGroup(AddrRec* record);
  void ReportShortRead();

  std::string schemaPath_;
  std::string groupPath_;
  std::string records_;
  std::string schema_;
  std::string groups_;
  bool hasSchema_ = false;
  bool hasGroups_ = false;
  int64_t slots_ = 0;
  int64_t next_ = 0;
  std::string groupName_;
  bool groupsFailed_ = false;
};

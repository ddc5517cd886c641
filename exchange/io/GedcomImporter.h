#pragma once

// Reads the individuals of a GEDCOM genealogy file. A line is a level
// number, a blank, a four-letter tag, a blank and its text; a level-0 line
// starts a record, and a line belongs to the line of one level less before
// it. Each individual record ("0 @I12@ INDI") becomes one address: its name,
// birth date (the DATE line of its BIRT event only), address, telephone,
// title, occupation and note (CONT lines below it start new lines of it,
// CONC lines join it). Records of other kinds (families, notes, sources,
// ...) are passed over; the file's trailer or its end ends the import. The
// record is filled directly: no field matching.

#include <string>
#include <string_view>
#include <vector>

#include "exchange/io/Importer.h"

class CGedcomImporter : public CImporter {
 public:
  // The tag numbers of the lines the reader knows.
  enum Tag { kHead = 0, kName = 2, kBirth = 3, kDate = 4, kAddress = 5, kContinued = 6,
             kPhone = 7, kTitle = 8, kOccupation = 9, kNote = 10, kTrailer = 11, kJoined = 12,
             kOtherTag = -1 };
  static constexpr size_t kLineMax = 25885;  // longer lines are cut
  static constexpr size_t kNoteMax = 24575;

  using CImporter::CImporter;

  bool OpenBytes(std::string bytes) override;
  bool ReadHeader() override { return true; }
  bool ReadRecord(AddrRec* record) override;
  bool Close() override;

  // The tag of a line: the four characters after the level digit and its blank.
  static Tag GetTag(std::string_view line);
  // True for a level-0 line that starts an individual: "0 @I<digits>@ INDI".
  static bool IsIndividualRecord(std::string_view line);
  // The number a line starts with, held within 0..2; 0 without a number.
  static int LevelOf(std::string_view line);
  // The same number held within 0..99, the deepest level of the format.
  static int DepthOf(std::string_view line);

 private:
  // What one individual record has gathered so far.
  struct Gathered {
    // The tags of the lines the next line may lie within, by level: the
    // last line of each level above it.
    std::vector<Tag> within;
    bool hasNote = false;
    std::string note;               // the note with its continuations
    std::string city, state, zip, country;
  };

  // The next line, false at the end of the file or at an empty line.
  bool NextLine(std::string_view& line);
  // Passes over lines up to the next individual's first line; false when the
  // trailer or the end of the file comes first.
  bool FindIndividual();
  void TakeLine(AddrRec* record, std::string_view line, Gathered& gathered);
  // A CONT or CONC line: continues the line one level above it.
  void TakeContinuation(AddrRec* record, Tag tag, Tag continued, std::string_view text, Gathered& gathered);
  void TakeName(AddrRec* record, std::string_view text);
  void TakeBirthDate(AddrRec* record, std::string_view text);
  void TakeAddressLine(AddrRec* record, std::string_view text, Gathered& gathered);
  // Adds a continuation to the note, as far as the note's field holds.
  static void AppendNote(Gathered& gathered, Tag tag, std::string_view text);
  // Stores the text, trimmed of blanks and cut to the field's width.
  void Store(AddrRec* record, int fieldId, std::string_view text);

  std::string text_;
  size_t position_ = 0;
  bool started_ = false;
  bool atIndividual_ = false;  // the line that ended the last record starts an individual
};

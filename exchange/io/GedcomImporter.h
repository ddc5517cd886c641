#pragma once

// Reads the individuals of a GEDCOM genealogy file. A line is a level
// number, a blank, a four-letter tag, a blank and its text; a level-0 line
// starts a record, and a line belongs to the line of one level less before
// it. A line ends at CR LF, LF or CR alone, each wherever it occurs; the
// text is read in the character set its header names (CGedcomText). Each
// individual record
// ("0 @<any id>@ INDI") becomes one address, filled from the person's own
// level-1 lines only, never from a picture, event or source below them: the
// first NAME, TITL, OCCU and PHON; the birth date (the DATE line of the
// first BIRT); the first address of level 1 or of a residence (RESI), its
// parts (ADR1, ADR2, CITY, STAE, POST, CTRY) over what its CONT lines give;
// and
// every level-1 NOTE, joined line after line, a note pointer ("@N12@") by
// the text of its note record (CONT lines below a note start new lines of
// it, CONC lines join it). Month names are read in any case. Records of
// other kinds (families, notes, sources, ...) are passed over; the file's
// trailer or its end ends the import. The record is filled directly: no
// field matching.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/io/Importer.h"

class CGedcomImporter : public CImporter {
 public:
  // The tag numbers of the lines the reader knows.
  enum Tag { kHead = 0, kName = 2, kBirth = 3, kDate = 4, kAddress = 5, kContinued = 6,
             kPhone = 7, kTitle = 8, kOccupation = 9, kNote = 10, kTrailer = 11, kJoined = 12,
             kResidence = 13, kAddressLine1 = 14, kAddressLine2 = 15, kCity = 16, kState = 17,
             kPostalCode = 18, kCountry = 19, kOtherTag = -1 };
  static constexpr size_t kLineMax = 25885;  // longer lines are cut
  static constexpr size_t kNoteMax = 24575;

  using CImporter::CImporter;

  bool OpenBytes(std::string bytes) override;
  bool ReadHeader() override { return true; }
  bool ReadRecord(AddrRec* record) override;
  bool Close() override;

  // The tag of a line: the four characters after the level digit and its blank.
  static Tag GetTag(std::string_view line);
  // True for a level-0 line that starts an individual: "0 @<id>@ INDI".
  static bool IsIndividualRecord(std::string_view line);
  // The id of a level-0 line that starts a note record ("0 @N1@ NOTE text"),
  // empty for any other line.
  static std::string_view NoteRecordId(std::string_view line);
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
    // The fields taken once, from the first line that gives them.
    bool hasName = false, hasTitle = false, hasOccupation = false, hasPhone = false;
    bool hasBirth = false, hasAddress = false;
    // The level of the person's address while its continuations follow, else 0.
    size_t addressDepth = 0;
    bool hasNote = false;
    std::string note;  // the level-1 notes with their continuations
    // The address by field: from its lines, and from its parts, which win.
    std::map<int, std::string> address, addressParts;
  };

  // The next line, false at the end of the file or at an empty line.
  bool NextLine(std::string_view& line);
  // Passes over lines up to the next individual's first line; false when the
  // trailer or the end of the file comes first.
  bool FindIndividual();
  void TakeLine(AddrRec* record, std::string_view line, Gathered& gathered);
  // A CONT or CONC line of the given depth: continues the line one level
  // above it.
  static void TakeContinuation(Tag tag, size_t depth, Tag continued, std::string_view text, Gathered& gathered);
  // A line that gives a field the person has once; true when it is the
  // person's own (of level 1, or below the first residence for an address)
  // and the field is still empty.
  static bool TakesOnce(bool& taken, bool ownLine);
  // A level-1 NOTE: its text, or the text of the note record it points to.
  void TakeNote(std::string_view text, Gathered& gathered);
  // The text of the note record with this id, with its continuations.
  std::string NoteRecordText(std::string_view id);
  // Reads the text of every note record of the file.
  void GatherNoteRecords();
  void TakeName(AddrRec* record, std::string_view text);
  void TakeBirthDate(AddrRec* record, std::string_view text);
  // A CONT line of the person's address: "City, State ZIP", or a country.
  static void TakeAddressLine(std::string_view text, Gathered& gathered);
  // ADR1, ADR2, CITY, STAE, POST or CTRY below the person's address.
  static void TakeAddressPart(Tag tag, std::string_view text, Gathered& gathered);
  // The address gathered, each field once.
  void StoreAddress(AddrRec* record, const Gathered& gathered);
  // Adds a continuation to the note, as far as one character more than the
  // note's field holds (so that a longer note is counted as shortened).
  static void AppendNote(Gathered& gathered, Tag tag, std::string_view text);
  // Stores the text, trimmed of blanks and cut to the field's width (a cut
  // counted).
  void Store(AddrRec* record, int fieldId, std::string_view text);

  std::string text_;
  size_t position_ = 0;
  std::map<std::string, std::string, std::less<>> noteRecords_;
  bool notesGathered_ = false;
  bool started_ = false;
  bool atIndividual_ = false;  // the line that ended the last record starts an individual
};

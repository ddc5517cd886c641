// The record search of CKelvorDocData, behind Find and Select.

#include <iterator>
#include <string>
#include <vector>

#include "core/store/ABDatabase.h"
#include "core/record/FieldTable.h"
#include "core/store/KelvorDocData.h"
#include "core/record/TextCompare.h"

namespace {

// The fields a word is looked for in, in this order; then the whole note.
constexpr int kSearchedFields[] = {kFieldFirstName,
                                   kFieldLastName,
                                   kFieldTitle,
                                   kFieldJobTitle,
                                   kFieldOrganization,
                                   kFieldAddressLine1,
                                   kFieldAddressLine2,
                                   kFieldCity,
                                   kFieldState,
                                   kFieldZip,
                                   kFieldCountry,
                                   kFieldWorkPhoneAndExt,
                                   kFieldHomePhoneAndExt,
                                   kFieldWorkFax,
                                   kFieldCustomField1,
                                   kFieldCustomField2,
                                   kFieldNote,
                                   kFieldSecondAddressLine1,
                                   kFieldSecondAddressLine2,
                                   kFieldSecondCity,
                                   kFieldSecondState,
                                   kFieldSecondZip,
                                   kFieldSecondCountry,
                                   kFieldSecondPhoneAndExt,
                                   kFieldEvent1AndDate,
                                   kFieldEvent2AndDate,
                                   kFieldCustomPhone1AndExt,
                                   kFieldCustomPhone2AndExt,
                                   kFieldSpouseTitle,
                                   kFieldSpouseFirstName,
                                   kFieldSpouseMiddleInitial,
                                   kFieldSpouseLastName,
                                   kFieldSpousePhone,
                                   kFieldSpousePhoneExt,
                                   kFieldChild1,
                                   kFieldChild2,
                                   kFieldChild3,
                                   kFieldChild4,
                                   kFieldChild5,
                                   kFieldChild6,
                                   kFieldBirthday,
                                   kFieldSpouseBirthday,
                                   kFieldAnniversary,
                                   kFieldCustomField3,
                                   kFieldCustomField3Label,
                                   kFieldHomeFax,
                                   kFieldSpouseName};
// Adding or removing a searched field must change this number too, which guards against an
// accidental edit of the list.
static_assert(std::size(kSearchedFields) == 47);

// A text as it is compared: in one letter case unless the case must match,
// and between blanks when only whole words count.
std::string Comparable(const std::string& text, bool wholeWords, bool matchCase) {
  // With blanks around both sides, " ann " is found in " mary ann lee " but not in " joanne ".
  // Blanks around the text itself let its first and last words match. Only blanks bound a word, so
  // "lee" is not a whole word in "lee, ann".
  std::string comparable = wholeWords ? ' ' + text + ' ' : text;
  // Word and field text both pass through here with the same flags; folding only one of them would
  // lose matches.
  if (!matchCase)
    for (char& c : comparable) c = static_cast<char>(FoldCase1252(static_cast<unsigned char>(c)));
  return comparable;
}

// The words of a text: its runs of characters other than blanks.
std::vector<std::string> WordsOf(const std::string& text) {
  std::vector<std::string> words;
  for (size_t start = text.find_first_not_of(' '); start != std::string::npos;) {
    // For the last word end is npos: substr then runs to the end of the text, and the next
    // find_first_not_of gives npos, which ends the loop. Several blanks in a row yield no empty
    // words.
    const size_t end = text.find(' ', start);
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(' ', end);
  }
  return words;
}

}  // namespace

bool CKelvorDocData::SearchRecord(const std::string& text, int32_t recordId, bool wholeWords, bool matchCase) {
  // The order matters: GetCurrent is dereferenced only after GotoRecord has succeeded. The search
  // moves the database's current record and doesn't move it back.
  return db_ && db_->GotoRecord(recordId) && SearchRecordIn(text, *db_->GetCurrent(), wholeWords, matchCase);
}

bool CKelvorDocData::SearchRecordIn(const std::string& text, const AddrRec& rec, bool wholeWords, bool matchCase) {
  // Each word must be found, but they may be in different fields: "ann boston" finds a record with
  // that first name and that city. A text with no words, empty or all blanks, matches any record.
  for (const std::string& word : WordsOf(text.substr(0, kSearchTextMax)))
    if (!SearchRecordWords(rec, word, wholeWords, matchCase)) return false;
  return true;
}

bool CKelvorDocData::SearchRecordWords(const AddrRec& rec, const std::string& word, bool wholeWords, bool matchCase) {
  // Prepared once, since it is compared with every field. WordsOf gives no empty word, so an empty
  // field can't match.
  const std::string wanted = Comparable(word, wholeWords, matchCase);
  std::string text;
  for (int fieldId : kSearchedFields) {
    // Fields are searched in their sort form, so a date shown as "3/4/2001" is compared as
    // "03/04/2001". The result can be ignored because a refused field leaves text empty.
    GetFieldTextFor(&rec, db_ ? db_->GetCardMarks() : nullptr, fieldId, text, true, false, false);
    if (Comparable(text, wholeWords, matchCase).find(wanted) != std::string::npos) return true;
  }
  // GetFieldTextFor cuts the note at kFieldTextMax, so words further on in a long note are found
  // only by this second look at the whole of it.
  const std::string note(::GetFieldText(&rec, kFieldNote));
  return Comparable(note, wholeWords, matchCase).find(wanted) != std::string::npos;
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/record/AddrRec.h"

class CABDatabase;
class CKelvorDocData;
class CReplaceMatchList;

// What one Search and Replace asks: the search condition (a kind of field
// and a text an address must contain there, empty for every address), the
// replacement (a kind of field, the text to replace and its replacement),
// and its flags. Kinds are indexes into FieldKindTable.
struct ReplaceRequest {
  int searchKind = 0;
  std::string searchText;
  int replaceKind = 0;
  std::string findText;
  std::string replacement;
  bool confirm = true;
  bool onlyShown = false;
  bool matchCase = false;
};

// Walks the records of a book and replaces a text in the fields of one
// kind, on a record buffer of its own. A pass either collects the pending
// replacements for confirmation or replaces at once; the records it changes
// are written through the book's record edits as one batch, so a pass
// changes all of them or none.
class CReplaceEngine {
 public:
  // Results beside a count of replacements.
  static constexpr int kOutOfMemory = -1;
  // A record could not be read or written: the book is left unchanged.
  static constexpr int kPassFailed = -2;

  CReplaceEngine();
  ~CReplaceEngine();
  CReplaceEngine(const CReplaceEngine&) = delete;
  CReplaceEngine& operator=(const CReplaceEngine&) = delete;

  // Binds the book's data services (and through them its database) and
  // allocates the record buffer; false when memory is short or the book has
  // no database.
  bool Init(CKelvorDocData& document);
  void Setup(const ReplaceRequest& request) { request_ = request; }
  const ReplaceRequest& GetRequest() const { return request_; }

  // The search pass. With matches, collects (record, field) pairs and
  // changes nothing; without, replaces and writes the records. The number
  // of replacements (0 when the text to replace is empty), or kOutOfMemory
  // or kPassFailed.
  int Run(CReplaceMatchList* matches);
  // Replaces in the listed fields that are not skipped and writes each
  // record; the number of replacements or kPassFailed.
  int ApplyMatches(const CReplaceMatchList& matches);

  // Replaces find by replacement in one field's text as the kind code
  // reaches it; the number of replacements. The text is cut to what the
  // field holds. A date field whose new text is no date keeps its text and
  // counts nothing.
  int ReplaceInField(std::string& text, int fieldId, int32_t code, const std::string& find,
                     const std::string& replacement) const;

  // The record buffer, loaded with a record for showing its matches.
  bool LoadRecord(int32_t id);
  const AddrRec& Record() const { return *rec_; }
  // A field's text in the buffer (the whole note for the note) and the text
  // the replacement would make of it.
  std::string FieldText(int fieldId) const;
  std::string ReplacedText(int fieldId) const;

 private:
  // Where in a text the kind code searches: the whole text, or the three
  // characters of the area code or the prefix; none when it has no such part.
  struct Span {
    size_t start;
    size_t length;
  };
  static std::optional<Span> SearchedSpan(const std::string& text, int32_t code);
  size_t FindFrom(const std::string& text, const std::string& find, size_t from) const;
  int ReplaceAll(std::string& text, const std::string& find, const std::string& replacement, size_t room) const;
  bool Contains(const std::string& text, int32_t code, const std::string& find) const;
  static size_t Room(int fieldId);
  static bool IsValidDateText(int fieldId, const std::string& text);

  bool Qualifies(const AddrRec& rec);
  int CollectRecord(const AddrRec& rec, CReplaceMatchList& matches);
  std::string TextOf(const AddrRec& rec, int fieldId) const;
  static void StoreFieldText(AddrRec& rec, int fieldId, const std::string& text);
  int ApplyTo(AddrRec& rec, const std::vector<int>& fieldIds) const;

  CKelvorDocData* document_ = nullptr;
  CABDatabase* db_ = nullptr;
  std::unique_ptr<AddrRec> rec_;
  std::unique_ptr<AddrRecExt> ext_;
  ReplaceRequest request_;
};

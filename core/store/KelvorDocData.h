#pragma once

// The data services of an open address book, free of windows: the column
// sets of the two list modes (Address Browser and Card Tracker), the group
// filter and the card-list filters, the text and the captions of every field
// of a record, the address block, the record search behind Find and Select,
// and the per-book layout kept in "ab6.cfg". The book's document owns one and
// forwards to it.
//
// Records are read through the database object the owner attaches (not
// owned); the current record and its card marks are the database's. Windows
// are reached only through the DocViewLink the first view installs.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/record/AddrRec.h"
#include "core/record/ConfigRecords.h"
#include "core/record/WinPlacementRec.h"

class CABConfigFile;
class CABDatabase;
class DocViewLink;
struct ProgramOptions;

// Columns per set; column 0 is hidden (width 0), 1 to the last index show.
constexpr int kDocColumnCount = kCfgColumnCount;
// The longest field text and the longest address block.
constexpr size_t kFieldTextMax = 99;
constexpr size_t kRecordTextMax = 999;
// The longest text the record search takes.
constexpr size_t kSearchTextMax = 39;

// Which records a list shows: with show-all and show-ungrouped both set,
// every record; else the members of the groups whose flag is 1, and, with
// show-ungrouped, the records in no group. Everything shows at first.
struct GroupFilter {
  int32_t showAll = 1;
  int32_t showUngrouped = 1;
  int32_t groups[kGroupCount];

  GroupFilter();
  bool Passes(const AddrRecImage& rec) const;
  // The same flags as a card list holds them, and back.
  static GroupFilter FromCardList(const CardListEntry& entry);
  void ToCardList(CardListEntry& entry) const;
};

// The column set a list shows, with the right edge of every column (the sum
// of the widths of columns 1 to it).
struct ActiveColumnSet {
  LayoutColumnSet set;
  int32_t rightEdges[kDocColumnCount];
};

class CKelvorDocData {
 public:
  // The label options and the name order are read from options at every
  // call; the options must outlive this object.
  explicit CKelvorDocData(const ProgramOptions& options);
  virtual ~CKelvorDocData() = default;
  CKelvorDocData(const CKelvorDocData&) = delete;
  CKelvorDocData& operator=(const CKelvorDocData&) = delete;

  // ---- What the data is read through ---------------------------------------
  void SetDatabase(CABDatabase* database) { db_ = database; }
  CABDatabase* GetDatabase() const { return db_; }
  void SetView(DocViewLink* view) { view_ = view; }
  DocViewLink* GetView() const { return view_; }
  // The program options the book reads its captions and name order from.
  const ProgramOptions& GetOptions() const { return options_; }
  // The book's full path, under which its layout is stored.
  void SetPath(const std::string& path) { path_ = path.substr(0, kCfgPathSize - 1); }
  const std::string& GetPath() const { return path_; }

  // ---- The active column set -------------------------------------------------
  // Ignored outside 0 to the last index; the width becomes position + the
  // active list's scroll offset - the column's left edge, at least 20, in
  // the active set and the saved set of the mode shown. Shows
  // "Unable to complete operation." when the book has no view.
  void SetColumnWidth(int column, int position);
  // 0 for a column outside 0-30.
  int GetColumnWidth(int column) const;
  // The widths of columns 0 to n; -1 when n is outside 0-30.
  int SumColumnWidths(int n) const;
  // Sets the field of the active set and of the saved set of the mode shown.
  void SetColumnField(int column, int fieldId);
  // -1 for a column outside 0-30.
  int GetColumnField(int column) const;
  int GetColumnLeft(int column) const;
  int GetColumnRight(int column) const;
  int GetLastColumn() const { return active_.set.lastIndex; }
  // The column whose width range holds x; -1 beyond the last.
  int ColumnAtX(int x) const;
  // False for column 0 and past the last column.
  bool GetColumnExtent(int column, int& left, int& right) const;

  // ---- The saved column sets ---------------------------------------------------
  bool IsBrowserSetActive() const { return browserActive_; }
  // Keeps the active set as the mode's saved set and, when the mode changes,
  // makes the other mode's saved set active.
  void SwitchColumnSet(bool toBrowser);
  // Makes the saved Address Browser set the active one (a book being opened).
  void UseSavedBrowserSet();
  const LayoutColumnSet& GetBrowserColumns() const { return browser_; }
  const LayoutColumnSet& GetTrackerColumns() const { return tracker_; }
  // New fields for a saved set (lastIndex 0-30; anything else is ignored).
  // New columns get their default widths; the active list follows when the
  // set is active, and is sorted again when a positional sort key's column
  // changed.
  void SetBrowserColumns(const int32_t (&fieldIds)[kDocColumnCount], int lastIndex);
  void SetTrackerColumns(const int32_t (&fieldIds)[kDocColumnCount], int lastIndex);
  // Removes column 1 to the last index from a saved set.
  void RemoveColumn(int column, bool browserSet);
  // Default widths for columns first to last (-1: to the end) of a saved set,
  // and of the active set when it is that one.
  void ResetBrowserColumnWidths(int first, int last);
  void ResetTrackerColumnWidths(int first, int last);
  static int DefaultColumnWidth(int fieldId);
  // The list column (1-3) whose field the ids 36, 125 and 126 stand for (as
  // fields and as sort keys); 0 for every other id.
  static int PositionalColumn(int fieldId);

  // ---- Field texts ---------------------------------------------------------------
  // The text of a field of rec, at most 99 characters. sortForm gives the
  // form used for sort keys, searches and comparisons, printForm the
  // printers' form, blankAfterCity " " instead of ", " after a city. False
  // (and no text) for ids outside 0-146 and for 27, 88 and 118-124. marks
  // are rec's card marks (the database's own buffer when null).
  bool GetFieldTextFor(const AddrRec* rec, const CardMarksRec* marks, int fieldId, std::string& output, bool sortForm,
                       bool printForm, bool blankAfterCity);
  // GetFieldTextFor on the current record and the database's card marks.
  bool GetFieldText(int fieldId, std::string& output, bool sortForm, bool printForm, bool blankAfterCity);
  // The text GetFieldTextFor gives without sort form, print form or blank
  // after the city: a view of rec's own bytes for a stored field, else of
  // buffer, which then holds the text. Valid while both stay unchanged.
  std::string_view PlainFieldText(const AddrRec* rec, const CardMarksRec* marks, int fieldId, std::string& buffer);
  // The sort form of a field of the current record, in one buffer that the
  // next call overwrites.
  const std::string& GetFieldTextStatic(int fieldId);
  // The field of an active column (no print form); false past the last one.
  bool GetColumnTextFor(const AddrRec* rec, const CardMarksRec* marks, int column, std::string& output, bool sortForm);
  bool GetColumnText(int column, std::string& output, bool sortForm);
  // The current record's note, at most size characters, every line feed
  // turned into a carriage return.
  bool GetNoteText(std::string& output, size_t size) const;
  // The multi-line address of the current record, each line ending in CR LF:
  // flag 1 the address, flag 0 the address and the work and home phones;
  // false for another flag or with no current record.
  bool GetRecordText(int flag, std::string& output) const;

  // ---- Captions --------------------------------------------------------------------
  // The long or short caption of a field; false for a field without one. An
  // empty caption leaves output unchanged; a caption whose text is missing
  // from the string table is empty.
  bool GetFieldCaption(int fieldId, std::string& output, bool longForm) const;
  // The short caption of an active column's field; false past the last one.
  bool GetColumnTextByIndex(int column, std::string& output) const;

  // ---- Group and card-list filters --------------------------------------------------
  GroupFilter& GetGroupFilter() { return filter_; }
  const GroupFilter& GetGroupFilter() const { return filter_; }
  // The group filter on rec, or on the current record when rec is null.
  bool PassesGroupFilter(const AddrRec* rec = nullptr) const;
  // The Card Tracker list's filter: the group filter while the Card Tracker
  // is shown, the current card list's while the Address Browser is (no card
  // list: nothing passes).
  bool PassesModeFilter(const AddrRec* rec) const;
  // The Address Browser list's filter: the group filter while the Address
  // Browser is shown, the kept browser filter while the Card Tracker is.
  bool PassesBrowserFilterSaved(const AddrRec* rec) const;
  void SaveBrowserFilter() { keptBrowserFilter_ = filter_; }
  void RestoreBrowserFilter() { filter_ = keptBrowserFilter_; }
  // The group filter into the current card list's entry and back; nothing
  // without a current card list. The caller writes the card lists.
  void SaveCardListFilter();
  void LoadCardListFilter();
  // The slot of the group of that name (letter case ignored), adding the
  // group when there is none; -1 when it cannot be added.
  int GroupIndexByName(const std::string& name);
  // Merging another book: adds the names of the source's group table that
  // this book lacks (letter case ignored), message 14 for each that finds no
  // empty slot; nothing, and no message, when the table was full already.
  void MergeGroupNames(const GroupNameTable& source);
  // Carries a record copied from the source over to this book's groups by
  // name: it keeps the membership of each source group whose name this book
  // has, under this book's slot, and no other group bit.
  void RemapGroupBits(const GroupNameTable& source, AddrRec* rec) const;
  // True when a group of exactly that name exists and rec is its member.
  bool IsInNamedGroup(const AddrRec* rec, const std::string& name) const;

  // ---- Card lists ---------------------------------------------------------------------
  // The card list in use (0-9, -1 none) and the one printing uses.
  int GetCardList() const { return cardList_; }
  void SetCardList(int list) { cardList_ = IsCardList(list) ? list : -1; }
  int GetPrintCardList() const { return printCardList_; }
  void SetPrintCardList(int list) { printCardList_ = IsCardList(list) ? list : -1; }
  // The current card list's name; false (and nothing) when there is none.
  bool GetCardListName(std::string& output) const;

  // ---- Record search ----------------------------------------------------------------
  // Goes to the record and looks for every blank-separated word of text (at
  // most 39 characters) in its searched fields and its note.
  bool SearchRecord(const std::string& text, int32_t recordId, bool wholeWords, bool matchCase);
  // The same search in rec, a record buffer of the caller's.
  bool SearchRecordIn(const std::string& text, const AddrRec& rec, bool wholeWords, bool matchCase);
  // One word in rec.
  bool SearchRecordWords(const AddrRec& rec, const std::string& word, bool wholeWords, bool matchCase);

  // ---- Layout ---------------------------------------------------------------------------
  // Takes the layout stored for path (letter case ignored). False without a
  // change when there is none; when there is one but the book has no view,
  // shows "Unable to complete operation." and changes nothing either.
  bool LoadLayout(CABConfigFile& config, const std::string& path);
  // Stores the layout under the book's path, with the frame's placement and
  // the lists' sort keys when the book has a view.
  bool SaveLayout(CABConfigFile& config);
  // The child window's placement and the two splitter pane sizes, kept for
  // the layout.
  const WinPlacementRec& GetPlacement() const { return placement_; }
  void SetPlacement(const WinPlacementRec& placement) { placement_ = placement; }
  int32_t GetSplitterSize(int pane) const { return pane == 0 || pane == 1 ? splitter_[pane] : 0; }
  void SetSplitterSizes(int32_t first, int32_t second) {
    splitter_[0] = first;
    splitter_[1] = second;
  }

  // ---- The view ---------------------------------------------------------------------------
  // Commits the first view's in-place edit; its result, or 0 without a view.
  int EndInPlaceEdit();

 private:
  static bool IsCardList(int list) { return list >= 0 && list < kCardListCount; }
  void SetSavedColumns(LayoutColumnSet& saved, bool browserSet, const int32_t (&fieldIds)[kDocColumnCount],
                       int lastIndex);
  void ResetColumnWidths(LayoutColumnSet& saved, bool browserSet, int first, int last);
  void Activate(const LayoutColumnSet& set);
  void ComputeRightEdges(int from);
  const AddrRec* RecordOrCurrent(const AddrRec* rec) const;
  // The current card list's entry in the database's table, or nullptr.
  CardListEntry* CurrentCardListEntry() const;
  void TakeLayout(const BookLayoutRec& layout);

  // The texts that depend on the book rather than the record alone.
  std::string CardMarkText(const CardMarksRec* marks, int fieldId, bool printForm) const;
  std::string CardListNameText(int fieldId);

  const ProgramOptions& options_;
  CABDatabase* db_ = nullptr;
  DocViewLink* view_ = nullptr;
  std::string path_;

  GroupFilter filter_;
  GroupFilter keptBrowserFilter_;
  WinPlacementRec placement_{};
  int32_t splitter_[2] = {0, 0};
  int cardList_ = -1;
  int printCardList_ = -1;
  bool browserActive_ = true;
  // Reserved card-tracker values the layout stores and reloads unchanged.
  int32_t markSettings_[2] = {0, 0};
  int32_t markValues_[kCfgMarkValueCount];

  ActiveColumnSet active_{};
  LayoutColumnSet tracker_{};
  LayoutColumnSet browser_{};
  std::string staticText_;
};

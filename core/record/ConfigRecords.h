#pragma once

// The records of the configuration file "ab6.cfg", byte for byte
// (little-endian, no padding). Each typed record starts with a KeyedRecHeader:
// its id, which is also its key, and its total length. The list cache stores
// raw parts without a header under ids from kCfgCacheBlobBase.

#include <cstddef>
#include <cstdint>

#include "core/record/KeyedRecHeader.h"
#include "core/record/LogFontRec.h"
#include "core/record/WinPlacementRec.h"

constexpr uint32_t kCfgPlacementId = 1;
constexpr uint32_t kCfgFontsId = 2;
constexpr uint32_t kCfgOpenListId = 3;
constexpr uint32_t kCfgToolbarId = 4;
constexpr uint32_t kCfgExportId = 6;
constexpr uint32_t kCfgCacheIndexId = 7;
constexpr uint32_t kCfgTipId = 8;
constexpr uint32_t kCfgWelcomeId = 9;
constexpr uint32_t kCfgFirstLayoutId = 1000;
constexpr uint32_t kCfgLastLayoutId = 1999;
constexpr uint32_t kCfgCacheBlobBase = 2000;

constexpr int kCfgPathSize = 260;          // a path of at most 259 characters
constexpr int kCfgOpenPathCount = 10;
constexpr int kCfgExportFlagCount = 100;
constexpr int kCfgCacheEntryCount = 10;
constexpr int kCfgCacheSlotParts = 100;    // ids per cache slot
constexpr int kCfgColumnCount = 31;
constexpr int kCfgGroupCount = 100;
constexpr int kCfgMarkValueCount = 11;

#pragma pack(push, 1)

// Record 1: the main window's placement.
struct CfgPlacementRec {
  KeyedRecHeader header;
  WinPlacementRec placement;
};

// Record 2: the three fonts the user chooses.
struct CfgFontsRec {
  KeyedRecHeader header;
  LogFontRec list;
  LogFontRec preview;
  LogFontRec notes;
};

// Record 3: the books to reopen at start-up; an empty path ends the list.
struct CfgOpenListRec {
  KeyedRecHeader header;
  char paths[kCfgOpenPathCount][kCfgPathSize];
};

// The tool-bar settings of record 4.
struct ToolbarValues {
  int32_t visible;
  int32_t colorButtons;
  int32_t largeButtons;
  int32_t toolTips;
  int32_t standardSet;
};

struct CfgToolbarRec {
  KeyedRecHeader header;
  ToolbarValues values;
};

// Record 6: the export field choice (100 include flags) and the standard flag.
struct CfgExportRec {
  KeyedRecHeader header;
  int32_t include[kCfgExportFlagCount];
  int32_t standard;
};

// One entry of the list-cache index.
struct CfgCacheEntry {
  char path[kCfgPathSize];   // empty = free entry
  uint32_t timeStamp;        // when the image was stored, in calendar seconds
  uint32_t imageSize;        // bytes
  uint16_t blocks;           // 64 KB blocks of the image
};

// Record 7: the list-cache index.
struct CfgCacheIndexRec {
  KeyedRecHeader header;
  CfgCacheEntry entries[kCfgCacheEntryCount];
};

// Record 8: the tip of the day.
struct CfgTipRec {
  KeyedRecHeader header;
  int32_t nextTip;
  int32_t showAtStartup;
};

// Record 9: the welcome window.
struct CfgWelcomeRec {
  KeyedRecHeader header;
  int32_t showAtStartup;
};

// One column set of a book's list: column 0 is hidden, 1 to lastIndex show.
struct LayoutColumnSet {
  int32_t widths[kCfgColumnCount];
  int32_t fieldIds[kCfgColumnCount];
  int32_t lastIndex;
};

// Records 1000-1999: the layout of one address book, found by its path.
struct BookLayoutRec {
  KeyedRecHeader header;
  char path[kCfgPathSize];           // compared without regard to letter case
  WinPlacementRec placement;         // the book's child window
  LayoutColumnSet browser;           // Address Browser columns
  LayoutColumnSet tracker;           // Card Tracker columns
  int32_t browserSort[3];            // sort keys 1-3 (field ids, -1 none)
  int32_t trackerSort[3];
  int32_t showAll;                   // group filter
  int32_t showUngrouped;
  int32_t groups[kCfgGroupCount];
  int32_t cardList;                  // 0-9, -1 none
  int32_t markSettings[2];           // card-marking values kept unchanged
  int32_t markValues[kCfgMarkValueCount];
  int32_t splitter[2];               // the two pane sizes
};

#pragma pack(pop)

static_assert(sizeof(CfgPlacementRec) == 50);
static_assert(sizeof(CfgFontsRec) == 186);
static_assert(sizeof(CfgOpenListRec) == 2606);
static_assert(sizeof(CfgToolbarRec) == 26);
static_assert(sizeof(CfgExportRec) == 410);
static_assert(sizeof(CfgCacheEntry) == 270);
static_assert(sizeof(CfgCacheIndexRec) == 2706);
static_assert(sizeof(CfgTipRec) == 14);
static_assert(sizeof(CfgWelcomeRec) == 10);
static_assert(sizeof(LayoutColumnSet) == 252);
static_assert(sizeof(BookLayoutRec) == 1310);

#define KV_CFG_AT(type, field, off) static_assert(offsetof(type, field) == (off), #type "::" #field)
KV_CFG_AT(KeyedRecHeader, length, 4);
KV_CFG_AT(CfgPlacementRec, placement, 6);
KV_CFG_AT(CfgFontsRec, list, 6);
KV_CFG_AT(CfgFontsRec, preview, 66);
KV_CFG_AT(CfgFontsRec, notes, 126);
KV_CFG_AT(CfgOpenListRec, paths, 6);
KV_CFG_AT(CfgToolbarRec, values, 6);
KV_CFG_AT(CfgExportRec, include, 6);
KV_CFG_AT(CfgExportRec, standard, 406);
KV_CFG_AT(CfgCacheEntry, timeStamp, 260);
KV_CFG_AT(CfgCacheEntry, imageSize, 264);
KV_CFG_AT(CfgCacheEntry, blocks, 268);
KV_CFG_AT(CfgCacheIndexRec, entries, 6);
KV_CFG_AT(CfgTipRec, nextTip, 6);
KV_CFG_AT(CfgTipRec, showAtStartup, 10);
KV_CFG_AT(CfgWelcomeRec, showAtStartup, 6);
KV_CFG_AT(BookLayoutRec, path, 6);
KV_CFG_AT(BookLayoutRec, placement, 266);
KV_CFG_AT(BookLayoutRec, browser.widths, 310);
KV_CFG_AT(BookLayoutRec, browser.fieldIds, 434);
KV_CFG_AT(BookLayoutRec, browser.lastIndex, 558);
KV_CFG_AT(BookLayoutRec, tracker.widths, 562);
KV_CFG_AT(BookLayoutRec, tracker.fieldIds, 686);
KV_CFG_AT(BookLayoutRec, tracker.lastIndex, 810);
KV_CFG_AT(BookLayoutRec, browserSort, 814);
KV_CFG_AT(BookLayoutRec, trackerSort, 826);
KV_CFG_AT(BookLayoutRec, showAll, 838);
KV_CFG_AT(BookLayoutRec, showUngrouped, 842);
KV_CFG_AT(BookLayoutRec, groups, 846);
KV_CFG_AT(BookLayoutRec, cardList, 1246);
KV_CFG_AT(BookLayoutRec, markSettings, 1250);
KV_CFG_AT(BookLayoutRec, markValues, 1258);
KV_CFG_AT(BookLayoutRec, splitter, 1302);
#undef KV_CFG_AT

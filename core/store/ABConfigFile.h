#pragma once

// The program's own configuration file "ab6.cfg" in the program folder:
// window and font settings, the books to reopen, the per-book layouts and the
// list cache. It is opened, or created on first use, when the object is made.
// A file that cannot be read (damaged, empty, a folder, not readable) is kept
// aside under a dated name, the user is told, and a new one is made; one that
// cannot be written is read, and the user is told that changes are not kept.
// When it can be neither opened nor made, every Get fails (callers keep
// their defaults) and every Put does nothing.
//
// Every Get returns false and leaves its outputs unchanged when the record is
// missing or is not a whole record of its kind.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/store/ABKeyedFile.h"
#include "core/record/ConfigRecords.h"
#include "platform/durable/StoreOpener.h"

class CABConfigFile : public CABKeyedFile {
 public:
  // The file's name in the program folder.
  static constexpr const char* kFileName = "ab6.cfg";

  // Opens "ab6.cfg", or creates it when that fails. The file is closed when
  // the object is destroyed.
  CABConfigFile();

  // True when "ab6.cfg" was opened or created.
  bool IsUsable() const { return usable_; }

  bool PutPlacement(const WinPlacementRec& placement);
  bool GetPlacement(WinPlacementRec& placement);

  bool PutFonts(const LogFontRec& list, const LogFontRec& preview, const LogFontRec& notes);
  bool GetFonts(LogFontRec& list, LogFontRec& preview, LogFontRec& notes);

  // Writing the open-book list: Begin, one Add per book (false when all ten
  // places are taken; a longer path is cut to 259 characters), End writes it.
  bool BeginOpenList();
  bool AddOpenPath(const std::string& path);
  bool EndOpenList();
  // Reading it: the paths in order, until an empty place or the tenth path.
  bool FirstOpenPath(std::string& path);
  bool NextOpenPath(std::string& path);

  bool PutToolbarSettings(const ToolbarValues& values);
  bool GetToolbarSettings(ToolbarValues& values);

  bool PutExportFields(const int32_t (&include)[kCfgExportFlagCount], int32_t standard);
  bool GetExportFields(int32_t (&include)[kCfgExportFlagCount], int32_t& standard);

  // The whole index image, its header included (the header is set here).
  bool PutCacheIndex(const CfgCacheIndexRec& index);
  bool GetCacheIndex(CfgCacheIndexRec& index);

  bool PutTip(int nextTip, int showAtStartup);
  bool GetTip(int& nextTip, int& showAtStartup);

  bool PutWelcome(int showAtStartup);
  bool GetWelcome(int& showAtStartup);

  // The layout of the book named by layout.path (the header is set here).
  // When all layout ids are taken, the layout stored longest ago is dropped
  // to make room, in the same transaction that stores the new one.
  bool PutBookLayout(const BookLayoutRec& layout);
  // Finds the layout whose path equals `path`, letter case ignored.
  bool GetBookLayout(const std::string& path, BookLayoutRec& layout);

  // Raw part `part` (0-99) of the cached list image of index slot `slot` (0-9).
  bool PutCacheBlob(int slot, int part, const void* data, size_t length);
  bool GetCacheBlob(int slot, int part, void* buffer, size_t length);

 private:
  enum class ReadOutcome { Found, Missing, Damaged, Failed };
  enum class LayoutPlace { Found, Free, Full, Failed };

  bool OpenOrStartAfresh(const std::string& path);
  CStoreOpener::Verdict OpenFound(const std::string& path);
  bool PutTyped(uint32_t id, void* record, size_t size);
  ReadOutcome ReadTyped(uint32_t id, void* record, size_t size);
  bool GetTyped(uint32_t id, void* record, size_t size);
  LayoutPlace FindLayout(const std::string& path, BookLayoutRec& found, uint32_t& id);
  bool PutLayoutMakingRoom(BookLayoutRec& rec);
  bool MakeRoomForLayout();
  static bool CacheBlobId(int slot, int part, uint32_t& id);
  bool HandOutOpenPath(std::string& path);

  bool usable_ = false;
  int openListPos_ = 0;
  std::unique_ptr<CfgOpenListRec> openList_;
};

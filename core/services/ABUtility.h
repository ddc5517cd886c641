#pragma once

// Services the whole program shares: message boxes by string id, string
// loading, bounded string handling, paths and a safe file copy, dates in the
// user's short-date order, day numbers, telephone and ZIP texts, and the
// record operations and field-dictionary readers.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/record/AddrRec.h"

class CABUtility {
 public:
  // ---- Message boxes (wx style flags: wxOK, wxYES_NO, wxICON_...) --------
  // Each closes the splash window first, keeps helpId as the current help id
  // while the box is up and returns the button as wxMessageBox does (wxOK,
  // wxYES, wxNO, wxCANCEL).
  int MessageBoxId(int stringId, long style, int helpId);
  int MessageBoxText(const std::string& text, long style, int helpId);
  void MessageBoxFailed();
  void CloseSplashFirst();
  void SetHelpId(int id) { helpId_ = id; }
  void ClearHelpId() { helpId_ = -1; }
  int GetHelpId() const { return helpId_; }
  // The application installs how the splash window is closed.
  void SetSplashCloser(std::function<void()> closer) { splashCloser_ = std::move(closer); }

  // ---- Strings ------------------------------------------------------------
  bool LoadText(int stringId, char* buffer, size_t size) const;
  bool LoadText(int stringId, std::string& text) const;
  static void StrCatBounded(char* target, const char* source, size_t size);
  static void TrimBlanks(char* text);
  static void TrimString(std::string& text);
  static void TrimTrailing(char* text, char c);
  static void TrimLeading(char* text, char c);

  // ---- Status bar (the main window's; nothing happens while it has none) --
  // The pane that tells what the program is doing.
  static constexpr int kMessagePane = 0;
  // The meter step that ends the meter (100).
  static constexpr int kMeterDone = -1;
  // Sets a pane's text (Windows-1252) and repaints it at once; an unloadable
  // string gives an empty text.
  void SetStatusText(int pane, const std::string& text);
  void SetStatusTextId(int pane, int stringId);
  void ClearMessagePane() { SetStatusText(kMessagePane, std::string()); }
  // Sets the progress meter to percent, kMeterDone meaning 100. While the
  // meter runs the main window is disabled, and each step repaints the
  // windows (only painting is dispatched).
  void StepMeter(int percent);

  // ---- Paths and files ----------------------------------------------------
  // The writable per-user data folder, ending with '/' (created when missing).
  bool GetProgramDir(char* buffer, size_t size) const;
  static bool IsValidPath(std::string& path);
  static bool IsValidFileName(const std::string& name);
  static bool IsExistingFolder(std::string& path);
  static void SplitPath(const std::string& path, std::string& folder, std::string& name, std::string& extension);
  // Whether a copy may take the place of a file already at its target.
  enum class CopyOnto { kReplace, kFreeNameOnly };
  // 0 on success, else an errno value; the target changes only when the copy
  // is complete, and a copy onto the source itself is refused (EINVAL). With
  // kFreeNameOnly a file already at the target is left alone (EEXIST).
  static int CopyFileRaw(const std::string& source, const std::string& target,
                         CopyOnto onto = CopyOnto::kReplace);
  bool CanOpenAnotherBook() const;
  // The document manager installs how open books are counted.
  void SetOpenBookCounter(std::function<int()> counter) { openBookCounter_ = std::move(counter); }

  // ---- Dates --------------------------------------------------------------
  // In the short-date picture and separator of theIntlTimeFormat.Settings().
  bool ParseDate(const char* text, uint8_t& day, uint8_t& month, int16_t& year, bool showMessage);
  bool FormatDate(std::string& output, int day, int month, int year) const;
  bool IsValidDate(int month, int day, int year);
  static long DateToJulian(int month, int day, int year);
  static void JulianToDate(long dayNumber, int& month, int& day, int& year);
  static long DateToSortInt(int month, int day, int year);
  bool DateTextToDayText(const char* text, std::string& output, bool showMessage);
  static void DayNumberText(int month, int day, int year, std::string& output);
  static void TodayText(std::string& output);
  // Writes today's date into the record's last-modified field.
  static void StampToday(AddrRec* rec);
  int GetDateMessageId() const { return dateMessageId_; }

  // ---- Telephone and ZIP texts -------------------------------------------
  static void FormatZip(char* text, size_t size);
  static void FormatPhone(char* text, size_t size);

  // ---- Other --------------------------------------------------------------
  int GetWindowsVersion() const;

  // ---- Record operations --------------------------------------------------
  static void ClearRecord(AddrRec* rec);
  static void CopyRecordParts(AddrRec* target, const AddrRec* source);
  static void TrimRecordFields(AddrRec* rec);
  static bool RecordHasName(AddrRec* rec);
  void FormatPersonName(const AddrRec* rec, char* output, size_t size, bool spouse) const;
  static void FormatOwnName(const AddrRec* rec, bool lastFirst, char* output, size_t size);
  static void FormatSpouseName(const AddrRec* rec, bool lastFirst, char* output, size_t size);
  void DefaultGroupNames(GroupNameTable* table) const;
  bool DefaultCardListNames(CardListTable* table) const;
  static void AllGroupsOnCardLists(CardListTable* table);
  // The "Last,First" name order used by FormatPersonName (kept by the options).
  void SetLastFirst(bool on) { lastFirst_ = on; }
  bool GetLastFirst() const { return lastFirst_; }

  // ---- Field dictionary ---------------------------------------------------
  static int FieldIdFromCommand(int command);
  static int GetFieldMaxLength(int fieldId);
  static int GetFieldValueType(int fieldId);
  static int GetFieldSearchKind(int fieldId);

 private:
  int helpId_ = -1;
  int dateMessageId_ = 0;
  bool lastFirst_ = true;
  std::function<void()> splashCloser_;
  std::function<int()> openBookCounter_;
};

extern CABUtility theUtility;

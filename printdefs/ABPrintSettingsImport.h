#pragma once

// The one-time import of the previous version's print settings. When
// "PRINT50.DAT" (the previous version's print store, a keyed record file with
// the same key scheme) lies in the data folder, it is moved aside to
// "PRINT50.OLD" and the user is asked whether to bring its records into
// "print60.dat": the user's own definitions, templates and default copies are
// added under their own numbers (or under free ones when the present store
// uses a number already), and the shipped records the user had changed
// replace their counterparts' settings.
//
// The old file is outside input: it is opened read only, a record longer
// than the record buffer is skipped, and every record body goes through the
// record classes' checked parsers.

#include <cstdint>
#include <string>
#include <vector>

#include "korctl/Korctl40.h"
#include "printdefs/ABOldKeyMap.h"

class CABBaseResource;
class CABBaseReportDef;

class CABPrintSettingsImport {
 public:
  static constexpr char kOldFileName[] = "PRINT50.DAT";
  static constexpr char kMovedFileName[] = "PRINT50.OLD";

  CABPrintSettingsImport() = default;
  ~CABPrintSettingsImport();
  CABPrintSettingsImport(const CABPrintSettingsImport&) = delete;
  CABPrintSettingsImport& operator=(const CABPrintSettingsImport&) = delete;

  // Moves "PRINT50.DAT" aside and offers the import; nothing when there is
  // none or it cannot be moved.
  void Run();
  // Asks the user and, on Yes, imports every kind from the file at the path.
  void ImportPrevious(const std::string& oldPath);
  // True when the old file holds a record under the key, which is then in
  // `record`; false for a missing or oversized record or an unopened file.
  bool ReadOldRecord(const std::string& key, std::vector<uint8_t>& record);

 private:
  struct KindPlan;
  enum class Step : uint8_t;

  void ImportKind(const KindPlan& plan);
  void RunStep(Step step, int ceiling, const KindPlan& plan);
  // Raises the meter by one while it is below the ceiling.
  void Advance(int ceiling);

  // The steps of one kind, over the record object and key map of the kind.
  void ImportUser(Step step, const KindPlan& plan, int ceiling);
  void ImportChangedStock(Step step, int ceiling);
  void ImportFreeKeys(bool stockOnly, int ceiling);
  void ImportDefaultCopies(Step step, const KindPlan& plan, int ceiling);
  // Takes an old body into the record object after Reset (or after Get of
  // the present record, when `present` is not empty).
  bool LoadOld(const std::string& oldKey, const std::string& present);
  // Gives an imported definition the wizard folder and picture of saved
  // definitions (templates have neither).
  void Brand(int picture);
  // Gives the record the default key that the old key maps to (under the
  // default prefix); false when it does not map.
  bool MapDefaultKey(const std::string& oldKey);
  bool OldHas(const std::string& key);

  KorctlBlock oldFile_{};
  bool oldOpen_ = false;
  int meter_ = 1;
  std::string groupText_;
  CABOldKeyMap map_;
  CABBaseResource* record_ = nullptr;
  CABBaseReportDef* definition_ = nullptr;  // the record object when a definition
  std::vector<uint8_t> old_;
};

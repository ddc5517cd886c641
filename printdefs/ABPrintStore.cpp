#include "printdefs/ABPrintStore.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <system_error>

#include "core/services/ABUtility.h"
#include "core/services/StoreFileNotice.h"
#include "korctl/KorctlVerdict.h"
#include "platform/ProgramFolders.h"
#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABKeyList.h"
#include "printdefs/ABPrintSettingsImport.h"
#include "printdefs/ABReportKinds.h"
#include "resources/StringIds.h"

CABPrintStore thePrintStore;

namespace {

constexpr StoreFileTexts kPrintStoreTexts{kMsgPrintStoreSetAside, kMsgPrintStoreReadOnly};
// The key description of a file keyed by 32-bit record ids.
const uint8_t kIdKeyDescription[kKcKeyDescriptionSize] = {1, 5};

bool IsFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// The key prefixes of what a user prints with: the templates and the six
// kinds of print definition.
constexpr const char* kPrintoutPrefixes[] = {kTemplatePrefix,  kReportPrefix,      kEnvelopePrefix,   kLabelPrefix,
                                             kCLReportPrefix,  kCardTrackerPrefix, kSpreadSheetPrefix};

// The copy of the shipped store under way on a worker thread, if any.
std::future<void>& StockAhead() {
  static std::future<void> ahead;
  return ahead;
}

}  // namespace

CABPrintStore::~CABPrintStore() {
  if (useCount_ > 0) {
    useCount_ = 1;
    Release();
  }
}

std::string CABPrintStore::GetPath() {
  char path[kPrintStorePathSize];
  theUtility.GetProgramDir(path, sizeof path);
  char name[kPrintStorePathSize];
  theUtility.LoadText(kStrPrintStoreFile, name, sizeof name);
  CABUtility::StrCatBounded(path, name, sizeof path);
  return path;
}

std::string CABPrintStore::GetStockPath() {
  // An installed program, or one pointed at other resources, ships the store
  // with its resources. The source tree's resources hold only its
  // description: a program using them (a build that is not installed, or one
  // pointed at them) finds the store its build made.
  const std::string resources = ProgramFolders::ResourceDir();
  const std::string shipped = resources + "print/print60.dat";
  if (IsFile(shipped) || !ProgramFolders::IsSourceResourceDir(resources)) return shipped;
  return KV_BUILT_PRINT_STOCK;
}

void CABPrintStore::InstallStock(const std::string& path, const std::string& stock) {
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) return;
  // The copy appears complete or not at all; without it the store starts empty.
  if (IsFile(stock)) CABUtility::CopyFileRaw(stock, path, CABUtility::CopyOnto::kFreeNameOnly);
}

void CABPrintStore::InstallStockAhead() {
  std::future<void>& ahead = StockAhead();
  if (ahead.valid() && ahead.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  AwaitStockAhead();
  if (thePrintStore.IsOpen()) return;
  const std::string path = GetPath();
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) return;
  // The paths are found here: the worker touches files only. Without a
  // worker the first opening copies the store itself.
  try {
    ahead = std::async(std::launch::async, &CABPrintStore::InstallStock, path, GetStockPath());
  } catch (const std::system_error&) {
    ahead = std::future<void>();
  }
}

void CABPrintStore::AwaitStockAhead() {
  std::future<void>& ahead = StockAhead();
  if (ahead.valid()) ahead.get();
}

int CABPrintStore::OpenExisting(const std::string& path, int mode) {
  block_ = KorctlBlock{};
  return Korctl40::Open(&block_, path.c_str(), kKcLevel, mode, nullptr);
}

// A file that cannot be used is kept for the user, never overwritten nor
// ignored: the shipped store takes its place. One that cannot be written is
// read as it is.
bool CABPrintStore::OpenFile() {
  if (Korctl40::CheckBlockSize(kKorctlBlockSize) != kKcOk) return false;
  AwaitStockAhead();
  const std::string path = GetPath();
  const CStoreOpener::Store store{
      [this](const std::string& at, bool writable) { return OpenFound(at, writable); },
      [this](const std::string& at) { return MakeFresh(at); }, {}, {StoreMarks::kKeyedFile}};
  const CStoreOpener::Outcome outcome = CStoreOpener::Open(path, store);
  readOnly_ = outcome.open && StoreFindings::IsReadOnly(outcome.found);
  // A store that could not be read just now is opened again by the next
  // printout; the command that wanted it says that it failed, once.
  if (outcome.found != StoreFinding::kNotRead) StoreFileNotice::Tell(path, outcome, kPrintStoreTexts);
  return outcome.open;
}

// The printouts are keyed by text; a file keyed by record ids is the
// program's settings, not printouts.
CStoreOpener::Verdict CABPrintStore::OpenFound(const std::string& path, bool writable) {
  const int result = OpenExisting(path, writable ? kKcModeReadWrite : kKcModeReadOnly);
  if (result != kKcOk) return KorctlVerdict::Of(result);
  KorctlBlock probe{};
  if (Korctl40::Open(&probe, path.c_str(), kKcLevel, kKcModeReadOnly, kIdKeyDescription) != kKcOk)
    return CStoreOpener::Verdict::kSound;
  Korctl40::Close(&probe);
  Korctl40::Close(&block_);
  block_ = KorctlBlock{};
  return CStoreOpener::Verdict::kOtherKind;
}

// The shipped store, or an empty one where it cannot be copied.
bool CABPrintStore::MakeFresh(const std::string& path) {
  InstallStock(path, GetStockPath());
  if (OpenExisting(path, kKcModeReadWrite) == kKcOk) return true;
  block_ = KorctlBlock{};
  return Korctl40::Create(&block_, path.c_str(), kKcLevel, kKcModeReadWrite, nullptr) == kKcOk;
}

bool CABPrintStore::OffersPrintouts() {
  for (const std::string prefix : kPrintoutPrefixes) {
    std::vector<uint8_t> record;
    std::vector<std::string> keys;
    if (Get(prefix + kKeysInUseList, record, kPrintStoreMaxRecord) && CABKeyList::Parse(record, prefix, keys) &&
        !keys.empty())
      return true;
  }
  return false;
}

bool CABPrintStore::TakeStock() {
  const std::string stock = GetStockPath();
  if (!IsFile(stock)) return true;
  Korctl40::Close(&block_);
  const std::string path = GetPath();
  // A copy that fails leaves the file as it was.
  CABUtility::CopyFileRaw(stock, path);
  return OpenExisting(path, kKcModeReadWrite) == kKcOk;
}

bool CABPrintStore::Open() {
  if (useCount_ > 0) {
    ++useCount_;
    return true;
  }
  if (!OpenFile()) return false;
  useCount_ = 1;
  if (IsWritable() && !OffersPrintouts() && !TakeStock()) {
    useCount_ = 0;
    return false;
  }
  // Each opening from closed offers the previous version's settings once
  // they are found; the import's own record objects find the store open.
  CABPrintSettingsImport().Run();
  return true;
}

void CABPrintStore::Release() {
  if (useCount_ > 1) {
    --useCount_;
  } else if (useCount_ == 1) {
    // Closing drops a batch still open.
    useCount_ = 0;
    batchDepth_ = 0;
    batchCancelled_ = false;
    Korctl40::Close(&block_);
  }
}

PrintStoreKey CABPrintStore::MakeKey(const std::string& key) {
  PrintStoreKey buffer{};
  std::copy_n(key.begin(), std::min(key.size(), kKcTextKeyMax), buffer.begin());
  return buffer;
}

bool CABPrintStore::Put(const std::string& key, const void* data, size_t length) {
  if (!IsOpen() || length > kPrintStoreMaxRecord) return false;
  const PrintStoreKey k = MakeKey(key);
  return Korctl40::Replace(&block_, kPrintStoreKeyNumber, k.data(), 0, data, static_cast<int32_t>(length)) == kKcOk;
}

bool CABPrintStore::Get(const std::string& key, std::vector<uint8_t>& record, size_t maxLength) {
  if (!IsOpen() || maxLength >= kPrintStoreMaxRecord + 1) return false;
  const PrintStoreKey k = MakeKey(key);
  // One byte more than allowed tells a record that is too long.
  record.assign(maxLength + 1, 0);
  const int result = Korctl40::Read(&block_, kPrintStoreKeyNumber, k.data(), 0, record.data(),
                                    static_cast<int32_t>(record.size()));
  // The block is packed: its length is copied before it is compared.
  const int32_t length = block_.length;
  const size_t copied = result == kKcOk ? static_cast<size_t>(std::max<int32_t>(length, 0)) : 0;
  if (result != kKcOk || copied > maxLength) {
    record.clear();
    return false;
  }
  record.resize(copied);
  return true;
}

bool CABPrintStore::Delete(const std::string& key) {
  if (!IsOpen()) return false;
  const PrintStoreKey k = MakeKey(key);
  return Korctl40::Delete(&block_, kPrintStoreKeyNumber, k.data(), 0) == kKcOk;
}

bool CABPrintStore::BeginBatch() {
  if (!IsOpen()) return false;
  if (batchDepth_ == 0) {
    if (Korctl40::BeginBatch(&block_) != kKcOk) return false;
    batchCancelled_ = false;
  }
  ++batchDepth_;
  return true;
}

bool CABPrintStore::CommitBatch() { return EndBatch(true); }

void CABPrintStore::CancelBatch() { EndBatch(false); }

bool CABPrintStore::EndBatch(bool keep) {
  if (!IsOpen() || batchDepth_ == 0) return false;
  if (!keep) batchCancelled_ = true;
  if (--batchDepth_ > 0) return keep;
  if (batchCancelled_) {
    Korctl40::CancelBatch(&block_);
    return false;
  }
  return Korctl40::CommitBatch(&block_) == kKcOk;
}

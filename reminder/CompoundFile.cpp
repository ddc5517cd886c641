/*
 * Reads and writes compound files through libgsf, with a map of stream names to bytes in between.
 * A caller takes the object from Lock, fills the map with Load, changes it with Write and Remove,
 * and makes the changes last with Commit. Until Commit, edits touch memory alone. Load may be left
 * out, in which case Commit writes just what was put into the map.
 */
#include "reminder/CompoundFile.h"

#include <fcntl.h>
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/durable/DurableFile.h"

namespace {

// No stream of the reminder file comes near this; a larger one is damage.
constexpr gsf_off_t kMaxStreamSize = 64 * 1024 * 1024;

// The static local runs gsf_init once, even when several threads arrive together.
void InitGsf() {
  static const bool done = [] {
    gsf_init();
    return true;
  }();
  (void)done;
}

// Owns one GObject reference and gives it back at the end of the scope, so the early returns below
// leak nothing. A null object is allowed; copying is barred because it would release the reference
// twice.
template <typename T>
struct GObjectRef {
  T* object;
  explicit GObjectRef(T* o) : object(o) {}
  ~GObjectRef() {
    if (object) g_object_unref(object);
  }
  GObjectRef(const GObjectRef&) = delete;
  GObjectRef& operator=(const GObjectRef&) = delete;
};

bool ReadStream(GsfInput* input, CCompoundFile::Bytes& bytes) {
  const gsf_off_t size = gsf_input_size(input);
  // The size is checked before resize, so a damaged size cannot claim a huge block of memory.
  if (size < 0 || size > kMaxStreamSize) return false;
  bytes.resize(static_cast<std::size_t>(size));
  return size == 0 || gsf_input_read(input, bytes.size(), bytes.data()) != nullptr;
}

bool WriteStreams(GsfOutfile* outfile, const CCompoundFile::Streams& streams) {
  for (const auto& [name, bytes] : streams) {
    GObjectRef<GsfOutput> child(gsf_outfile_new_child(outfile, name.c_str(), FALSE));
    if (!child.object) return false;
    const bool written = bytes.empty() || gsf_output_write(child.object, bytes.size(), bytes.data());
    // The close comes first in the condition, so the child is closed even when its write failed.
    if (!gsf_output_close(child.object) || !written) return false;
  }
  return true;
}

// The whole compound file as bytes.
bool BuildImage(const CCompoundFile::Streams& streams, CCompoundFile::Bytes& image) {
  GObjectRef<GsfOutput> sink(gsf_output_memory_new());
  GObjectRef<GsfOutfile> outfile(gsf_outfile_msole_new(sink.object));
  if (!outfile.object) return false;
  const bool written = WriteStreams(outfile.object, streams);
  // Closing the outfile completes the image in the sink, so the bytes and their size are taken
  // afterwards. They are copied because the sink's buffer goes away with the sink.
  if (!gsf_output_close(GSF_OUTPUT(outfile.object)) || !written) return false;
  const guint8* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.object));
  const gsf_off_t size = gsf_output_size(sink.object);
  if (!data || size <= 0) return false;
  image.assign(data, data + size);
  return true;
}

}  // namespace

// Closing the descriptor gives up the flock; the lock file itself stays on disk.
CCompoundFile::~CCompoundFile() { ::close(lockFd_); }

std::unique_ptr<CCompoundFile> CCompoundFile::Lock(const std::string& path) {
  const std::string lockPath = path + ".lock";
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // In a folder that takes no new file nobody can write the reminder file:
  // the file itself, read only, is locked instead.
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  // LOCK_NB makes a held lock fail at once instead of waiting. The lock belongs to this one open,
  // so a second Lock of the same path fails within this process too.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<CCompoundFile>(new CCompoundFile(path, fd));
}

CCompoundFile::LoadResult CCompoundFile::ReadFile(const std::string& path, Streams& streams) {
  InitGsf();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return LoadResult::Missing;
  if (!std::filesystem::is_regular_file(path, ec)) return LoadResult::Unreadable;
  GObjectRef<GsfInput> input(gsf_input_stdio_new(path.c_str(), nullptr));
  if (!input.object) return LoadResult::Unreadable;
  GObjectRef<GsfInfile> infile(gsf_infile_msole_new(input.object, nullptr));
  if (!infile.object) return LoadResult::Unreadable;
  // Streams collect here and reach the caller after the last one was read, so a failure halfway
  // leaves the caller's map as it was.
  Streams read;
  const int count = gsf_infile_num_children(infile.object);
  for (int i = 0; i < count; ++i) {
    GObjectRef<GsfInput> child(gsf_infile_child_by_index(infile.object, i));
    const char* name = gsf_infile_name_by_index(infile.object, i);
    if (!child.object || !name) return LoadResult::Unreadable;
    // Storages inside the file are not the reminder program's; skip them.
    if (GSF_IS_INFILE(child.object) && gsf_infile_num_children(GSF_INFILE(child.object)) >= 0) continue;
    if (!ReadStream(child.object, read[name])) return LoadResult::Unreadable;
  }
  streams = std::move(read);
  return LoadResult::Loaded;
}

CCompoundFile::LoadResult CCompoundFile::Load() { return ReadFile(path_, streams_); }

// path_ keeps the old name, so a later Commit writes a new file there.
bool CCompoundFile::MoveFileTo(const std::string& newPath) { return CDurableFile::Rename(path_, newPath); }

bool CCompoundFile::Has(const std::string& name) const { return streams_.count(name) != 0; }

std::vector<std::string> CCompoundFile::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : streams_) names.push_back(name);
  return names;
}

// An empty stream gives an empty vector; nullopt means there is no such stream.
std::optional<CCompoundFile::Bytes> CCompoundFile::Read(const std::string& name) const {
  const auto found = streams_.find(name);
  if (found == streams_.end()) return std::nullopt;
  return found->second;
}

void CCompoundFile::Write(const std::string& name, Bytes bytes) { streams_[name] = std::move(bytes); }

void CCompoundFile::Remove(const std::string& name) { streams_.erase(name); }

// The image is finished in memory before the disk is touched, so a failure while building it
// leaves the file alone.
bool CCompoundFile::Commit() {
  InitGsf();
  Bytes image;
  return BuildImage(streams_, image) && CDurableFile::WriteWhole(path_, image.data(), image.size());
}

#pragma once

// How much room a volume has left. The backup asks before each piece; tests
// put their own answers in place of the system's.

#include <cstdint>
#include <optional>
#include <string>

class IVolumeSpace {
 public:
  virtual ~IVolumeSpace() = default;
  // Bytes free for the user on the volume that holds `path` (which need not
  // exist yet); empty when the system cannot tell.
  virtual std::optional<uint64_t> FreeBytes(const std::string& path) = 0;
};

// The system's answer (statvfs).
class CVolumeSpace : public IVolumeSpace {
 public:
  std::optional<uint64_t> FreeBytes(const std::string& path) override;

  // Where the volume of `path` is asked about: the folder that holds it
  // ("." for a bare name).
  static std::string GetPathRoot(const std::string& path);
};

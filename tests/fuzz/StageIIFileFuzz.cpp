// A CASS Stage II test file as the certification run reads it, on any bytes:
// every record is read whole or not at all, and rewritten in place.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTarget.h"
#include "tests/verify/ScriptedAms.h"
#include "tests/verify/StageIIFixture.h"
#include "verify/engine/CertificationRun.h"
#include "verify/engine/VerifyJob.h"

namespace {

// Never reports a cancel, so a run ends only through what it finds in the file.
class QuietStatus : public CCertificationRun::Status {
 public:
  void Pump() override {}
  bool IsCancelled() override { return false; }
  void Advance() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The process id in the name keeps fuzzers running side by side out of each other's files.
  const std::string stem =
      (std::filesystem::temp_directory_path() / ("kv-stage2-fuzz-" + std::to_string(::getpid()))).string();
  // The stream is a temporary: it is destroyed at the end of this statement, which flushes and
  // closes the file before the run opens it.
  std::ofstream(stem + ".dat", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  ScriptedAms::Reset();
  // The same match is given for each call, so the outcome varies with the input bytes alone.
  ScriptedAms::answer = [](AmsParamBlock& block) { ScriptedAms::Match(block, "12 MAIN ST", "12345", "1002"); };
  CVerifyJob job(ScriptedAms::Calls());
  QuietStatus status;
  CCertificationRun(job, status).Run(stem + ".dat", stem + ".txt", 1);
  ::unlink((stem + ".dat").c_str());
  ::unlink((stem + ".txt").c_str());
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  std::string file = StageIIFixture::Header();
  for (size_t n = 0; n < StageIIFixture::Records().size(); ++n)
    file += StageIIFixture::RecordBytes(static_cast<int>(n), StageIIFixture::Records()[n]);
  // Besides the whole file, the seeds hold its first 600 bytes and a header with no records after
  // it.
  return {file, file.substr(0, 600), StageIIFixture::Header()};
}

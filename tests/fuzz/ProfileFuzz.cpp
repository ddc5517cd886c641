// The settings profile as found on disk: any file is read without fault.

#include <fstream>
#include <string>

#include "platform/Profile.h"
#include "tests/fuzz/FuzzHome.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzHome home;
  // The first Get serves only to learn the path. The Reset after it drops that instance, so the
  // Get below has to read the bytes written in between.
  Profile::Reset();
  const std::string path = Profile::Get().Path();
  Profile::Reset();
  {
    // The inner block closes the stream, so the bytes are on disk before the profile is loaded.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Profile& profile = Profile::Get();
  profile.GetString("Settings", "Font", "");
  profile.GetInt("Settings", "Toolbar", 0);
  profile.HasSection("Recent File List");
  profile.WriteInt("Settings", "Runs", 1);
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  // The second seed has an unclosed section name, a line with neither key nor value, and a number
  // too large for 64 bits.
  return {"[Settings]\nFont=Arial\nToolbar=1\n[Recent File List]\nFile1=/home/u/a.AB2\n",
          "[Settings\nFont\n=\n[[x]]\nToolbar=99999999999999999999\n", "\\\n\\\\[a]\nb=\"c"};
}

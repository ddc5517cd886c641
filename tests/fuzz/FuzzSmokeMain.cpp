// The smoke run of one fuzz target, for the test suite: every seed, then
// mutations of them (bytes changed, cut, repeated, spliced) for a few
// seconds, all from a fixed random sequence so that a failure repeats.
// With --write-seeds <folder> it writes the seeds as a starting corpus for a
// longer libFuzzer run instead.
//
// Usage: <target> [--seconds N] [--write-seeds FOLDER]

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "tests/fuzz/FuzzTarget.h"

namespace {

void Run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

// The kinds of change one mutation makes.
enum Mutation { kChangeByte, kFlipBit, kCutShort, kRepeatRun, kExtremeNumber, kSplice, kMutationCount };

std::string Mutated(const std::vector<std::string>& seeds, std::mt19937& random) {
  std::string input = seeds[random() % seeds.size()];
  const int edits = 1 + static_cast<int>(random() % 8);
  for (int e = 0; e < edits; ++e) {
    const size_t at = input.empty() ? 0 : random() % input.size();
    switch (static_cast<Mutation>(random() % kMutationCount)) {
      case kChangeByte:
        if (!input.empty()) input[at] = static_cast<char>(random());
        break;
      case kFlipBit:
        if (!input.empty()) input[at] = static_cast<char>(input[at] ^ (1 << (random() % 8)));
        break;
      case kCutShort:
        input.resize(at);
        break;
      case kRepeatRun:
        input.insert(at, input.substr(at, random() % 64));
        break;
      case kExtremeNumber:
        if (input.size() >= at + 4) std::memset(&input[at], random() % 2 ? 0xFF : 0x7F, 4);
        break;
      default: {  // kSplice: spliced with another seed
        const std::string& other = seeds[random() % seeds.size()];
        input = input.substr(0, at) + other.substr(std::min(at / 2, other.size()));
        break;
      }
    }
  }
  return input;
}

bool WriteSeeds(const std::vector<std::string>& seeds, const std::string& folder) {
  for (size_t i = 0; i < seeds.size(); ++i) {
    std::ofstream out(folder + "/seed-" + std::to_string(i), std::ios::binary);
    out << seeds[i];
    if (!out) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 3;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
    if (std::strcmp(argv[i], "--write-seeds") == 0) return WriteSeeds(FuzzSeeds(), argv[i + 1]) ? 0 : 1;
  }
  const std::vector<std::string> seeds = FuzzSeeds();
  for (const std::string& seed : seeds) Run(seed);
  std::mt19937 random(20261214);
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  long runs = 0;
  while (!seeds.empty() && std::chrono::steady_clock::now() < until) {
    Run(Mutated(seeds, random));
    ++runs;
  }
  std::cout << seeds.size() << " seeds and " << runs << " mutations ran\n";
  return 0;
}

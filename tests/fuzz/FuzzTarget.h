#pragma once

// What each fuzz target defines: the libFuzzer entry point, and the inputs
// its short smoke run in the test suite starts from (and which seed a longer
// libFuzzer run's corpus).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

std::vector<std::string> FuzzSeeds();

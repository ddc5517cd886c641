#pragma once

// A postal library with scripted answers for the verification engine's tests:
// the status, open result, date and days it gives, and an answer function
// that fills each inquiry's block; it keeps every block asked and counts the
// calls.

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "verify/ams/Ams.h"
#include "verify/ams/AmsFields.h"
#include "verify/engine/AmsCalls.h"

struct ScriptedAms {
  inline static int status = kAmsReady;
  inline static int openResult = kAmsReady;
  inline static int days = 100;
  inline static std::string date = "251101";
  inline static std::function<void(AmsParamBlock&)> answer;
  inline static std::vector<AmsParamBlock> asked;
  inline static int opens = 0, closes = 0, aborts = 0;

  static void Reset() {
    status = openResult = kAmsReady;
    days = 100;
    date = "251101";
    answer = nullptr;
    asked.clear();
    opens = closes = aborts = 0;
  }

  // A matched answer: delivery line, city, state, ZIP code, add-on, delivery
  // point and route.
  static void Match(AmsParamBlock& block, const char* line, const char* zip5, const char* addon) {
    block.returnCode = kAmsExactMatch;
    AmsFields::Write(block.deliveryLine, line);
    AmsFields::Write(block.nameOut, AmsFields::Read(block.name));
    AmsFields::Write(block.cityOut, "ANYTOWN");
    AmsFields::Write(block.stateOut, "NY");
    AmsFields::Write(block.zip5, zip5);
    AmsFields::Write(block.addon, addon);
    AmsFields::Write(block.deliveryPoint, *addon ? "129" : "");
    AmsFields::Write(block.carrierRoute, "C001");
  }
  static void Footnotes(AmsParamBlock& block, const char* letters) {
    for (const char* letter = letters; *letter; ++letter) block.footnotes[*letter - 'A'] = *letter;
  }

  static AmsCalls Calls() {
    return {[] { return status; },
            [] {
              ++opens;
              return openResult;
            },
            [] {
              ++closes;
              return 0;
            },
            [] {
              ++aborts;
              return 0;
            },
            [](AmsParamBlock* block) {
              if (answer) answer(*block);
              asked.push_back(*block);
              return 0;
            },
            [](char* buffer) {
              std::memset(buffer, 0, 8);
              std::memcpy(buffer, date.data(), std::min<size_t>(date.size(), 8));
              return 0;
            },
            [] { return days; }};
  }
};
